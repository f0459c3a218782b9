#include "account/avatars/content_sprite.h"
#include "account/ui/avatar_scroll_view.h"
#include "account_test.h"
#include "engine/core/system/process.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/ui_system.h"
#include "shell/ui/ui_tips.h"
#include "support/journey.h"

namespace atlas {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Users::User;

// The order of the bases matters. Bases are constructed as they are listed, so the service must
// come first for BaseUrl() to have an address to give to Journey.
class AccountJourney : public StandInService, public Journey {
protected:
    AccountJourney() : Journey({}, {.server = BaseUrl()}) { Settle(*app); }

    // Leaves the own panel open, which OpenPicker relies on. A failed ASSERT in a helper ends only
    // the helper, so the calling test goes on and may fail again further down.
    void SignIn() {
        app->Tap("AvatarButton");
        SubmitLogin(*app);
        ASSERT_TRUE(app->Shows("PanelMe"));
    }
    // Needs the own panel on screen, as SignIn leaves it, or as a tap on the avatar button opens
    // it for a signed-in user.
    void OpenPicker() {
        app->Tap("side");
        Settle(*app);
        ASSERT_TRUE(app->Shows("AvatarPicker"));
    }
    /// Gives the chosen picture.
    engine::Picture Choose(const std::string& item) {
        // The picture has to be read before the taps, because "yes" closes the picker and its
        // items go with it.
        engine::Picture chosen = PictureOf(item + "/Mat/Face");
        app->Tap(item);
        app->Tap("yes");
        Settle(*app);
        return chosen;
    }
    engine::Picture PictureOf(std::string_view name) const {
        return app->Find(name).GetComponent<engine::Image>()->GetSprite()->Pixels();
    }
    bool ButtonIsFree() const {
        return app->Find("AvatarButton").GetComponent<engine::Button>()->Usable();
    }
    static engine::Picture DefaultPicture() {
        return Content::ContentFactory::Sprites().DefaultAvator(0)->Pixels();
    }
    // Counts by component type, since two open pickers hold objects of the same names.
    static std::size_t Pickers() {
        return engine::SceneObject::FindAllOfType<AvatorUI::AvatarScrollView>().size();
    }
};

TEST_F(AccountJourney, TheDialogsHideTheTipsOfTheControlsBeneath) {
    engine::SceneObject& tip = Utility::ShowUITip2(
        {"提示", app->Find("HelpButton"), Utility::CORNER_LEFT_TOP, 60, 2, true}, true);
    // Runs frames before looking, so that the tip has had time to follow the dialog that was just
    // opened or closed.
    const auto hidden = [&] {
        app->Frames();
        return tip.GetComponent<engine::CanvasGroup>()->Alpha() == 0;
    };
    EXPECT_FALSE(hidden());
    app->Tap("AvatarButton");
    EXPECT_TRUE(hidden()) << "the login form";
    app->Tap("LoginClose");
    EXPECT_FALSE(hidden());
    SignIn();
    EXPECT_TRUE(hidden()) << "the own panel";
    OpenPicker();
    EXPECT_TRUE(hidden()) << "the picker";
    // "no" closes the picker but leaves the panel beneath it, and "Undo" then closes the panel.
    // Both must be gone before the tip is expected back.
    app->Tap("no");
    app->Tap("Undo");
    EXPECT_FALSE(hidden());
}

TEST_F(AccountJourney, ANewUserSignsInAndLeavesNoSecretBehind) {
    app->Tap("AvatarButton");
    EXPECT_FALSE(ButtonIsFree());
    // The newline carries the typing on from the phone number to the password field.
    app->Type(std::string(kPhone) + "\nwrong");
    app->Tap("LoginButton");
    Settle(*app);
    EXPECT_THAT(app->TextOf("LoginNote"), HasSubstr("登录失败"));
    EXPECT_FALSE(User::Current().IsLogined());

    app->Tap("pwd");
    app->PressKey(engine::Key::End);
    // "wrong" has five letters, so five Backspaces from the end empty the field before the right
    // password is typed.
    for (int i = 0; i < 5; ++i) app->PressKey(engine::Key::Backspace);
    app->Type(kPassword);
    EXPECT_THAT(app->Dump(), Not(HasSubstr(kPassword)));
    app->Tap("LoginButton");
    Settle(*app);
    EXPECT_FALSE(app->Shows("PanelLogin"));
    EXPECT_EQ(app->TextOf("UserName"), "李时珍");
    // An upload is made as well, so that the access token has been in use before the files are
    // searched.
    OpenPicker();
    Choose("Avatar0");

    // Of each token only the third part between dots, its signature, is searched for. The copies
    // are taken here because the app is gone by the time the files are read.
    const std::string secrets[] = {kPassword, "a+b%26c",
                                   "pwd=", engine::Split(*User::Current().AccessToken(), ".")[2],
                                   engine::Split(*User::Current().RefreshToken(), ".")[2]};
    // Closing the app first means that whatever it writes on its way out is searched too.
    app.reset();
    EXPECT_THAT(engine::ReadFile(data / "meridian-atlas.log"),
                HasSubstr("avatar upload: status 1"));
    for (const engine::Path file : std::filesystem::recursive_directory_iterator(data.Get())) {
        const std::string bytes = is_regular_file(file) ? engine::ReadFile(file) : "";
        for (const auto& secret : secrets)
            EXPECT_FALSE(engine::Contains(bytes, secret)) << file << secret;
    }
}

TEST_F(AccountJourney, AChosenAvatarIsShownCachedAndUploaded) {
    SignIn();
    OpenPicker();
    // The raw pixels serve as keys, so two items with the same picture would fall together and
    // leave fewer than ten entries.
    std::set<std::string> different;
    for (int i = 0; i < 10; ++i) {
        const engine::Picture picture = PictureOf(fmt::format("Avatar{}/Mat/Face", i));
        different.emplace(reinterpret_cast<const char*>(picture.pixels.data()),
                          picture.pixels.size());
    }
    EXPECT_EQ(different.size(), 10u);
    // A "yes" with nothing chosen must do nothing. The single upload counted further down proves
    // that none was sent here.
    app->Tap("yes");
    app->Tap("no");
    EXPECT_FALSE(app->Shows("AvatarPicker"));

    OpenPicker();
    const auto ring = [&](const char* item) {
        return engine::Pixel::From(app->Find(item).GetComponent<engine::Image>()->GetColor());
    };
    app->Tap("Avatar2");
    app->Tap("Avatar9");
    EXPECT_EQ(ring("Avatar9"), (engine::Pixel{202, 219, 76, 255}));
    // Avatar3 was never tapped, so an equal ring shows that choosing Avatar9 took the mark off
    // Avatar2.
    EXPECT_EQ(ring("Avatar2"), ring("Avatar3"));
    const engine::Picture chosen = Choose("Avatar9");

    EXPECT_FALSE(app->Shows("AvatarPicker") || app->Shows("PanelMe"));
    EXPECT_TRUE(ButtonIsFree());
    EXPECT_TRUE(engine::ReadPicture(CachedAvatar(1, 500)) == chosen);
    // The smaller copies are scaled, so they are compared at one point in the same proportion: 60
    // of 100 and 30 of 50 both correspond to 300 of 500, as 30 of 100 and 15 of 50 do to 150.
    EXPECT_EQ(engine::ReadPicture(CachedAvatar(1, 100)).At(60, 30), chosen.At(300, 150));
    EXPECT_EQ(PictureOf("AvatarButton").At(30, 15), chosen.At(300, 150));
    EXPECT_TRUE(PictureOf("AvatarButton") == engine::ReadPicture(CachedAvatar(1, 50)));

    ASSERT_EQ(server.Requests("/upload").size(), 1u);
    const ServedRequest upload = server.Requests("/upload")[0];
    EXPECT_EQ(upload.method + " " + upload.target,
              "POST /thinkphp/public/api/Avatar/upload?user=1&call=0");
    EXPECT_EQ(upload.Header("authorization"), User::Current().AccessToken());
    // The header holds two equals signs, one for the charset and one for the boundary, so the last
    // piece of the split is the boundary.
    const std::string type = upload.Header("content-type"),
                      boundary = engine::Split(type, "=").back();
    EXPECT_THAT(type,
                ::testing::MatchesRegex("multipart/form-data;charset=utf-8;boundary=[0-9A-F]{15}"));
    // The boundary is a hexadecimal count of 100-nanosecond ticks since the year one. Divided by
    // 10,000,000 it gives seconds, and less 62,135,596,800 it gives seconds since 1970. It follows
    // the local clock, so it may differ from time() by the zone's offset; 15 hours is more than
    // any zone has.
    constexpr std::int64_t kYearOneTo1970 = 62'135'596'800, kFarthestZone = 15 * 3600;
    EXPECT_NEAR(std::stoll(boundary, nullptr, 16) / 10'000'000 - kYearOneTo1970, std::time(nullptr),
                kFarthestZone);
    // Compared byte for byte, down to the line breaks. EXPECT_TRUE on the comparison keeps a
    // failure from printing the whole binary picture.
    EXPECT_TRUE(upload.body == "\r\n--" + boundary +
                                   "\r\nContent-Disposition:form-data;name=\"files\";"
                                   "filename=\"avator_1_500_500.png\"\r\n"
                                   "Content-Type:application/octet-stream\r\n\r\n" +
                                   engine::ReadFile(CachedAvatar(1, 500)) + "\r\n--" + boundary +
                                   "--\r\n");

    // The next run is signed out, and without its cache gets the avatar from the service.
    std::filesystem::remove_all(data / "cache/image");
    Restart();
    EXPECT_TRUE(PictureOf("AvatarButton") == DefaultPicture());
    SignIn();
    EXPECT_TRUE(PictureOf("side/Mat/Face") == chosen);
    EXPECT_EQ(PictureOf("AvatarButton").width, 50);
}

TEST_F(AccountJourney, ExpiredUploadsShareOneFormAndRunAgainAfterIt) {
    SignIn();
    // Moves the service's clock on by a token's full life, so the app still counts as signed in
    // while the service refuses its token.
    service.PassTime(AccountService::kTokenSeconds);
    OpenPicker();
    Choose("Avatar1");
    auto& sprites = Content::ContentFactory::Sprites();
    // A second upload is started without the picker, while the first one's form is open. Both have
    // to end up behind the same form.
    sprites.UpdateAvatorSprite(1, sprites.DefaultAvator(1));
    Settle(*app);
    EXPECT_EQ(app->Find("UserCanvas").ChildCount(), 1);
    EXPECT_THAT(app->TextOf("LoginNote"), HasSubstr("已过期"));

    // Capturing starts only now, so that the count covers just the uploads that run after the new
    // login.
    const engine::LogCapture log;
    SubmitLogin(*app);
    EXPECT_EQ(log.Count("avatar upload: status 1"), 2);
    // Two uploads succeeded, so only one of the three requests was refused: the second upload
    // waited for the form instead of being sent with the expired token.
    EXPECT_EQ(server.Requests("/upload").size(), 3u);
    EXPECT_EQ(app->Find("UserCanvas").ChildCount(), 0);

    // Whoever signs in at such a form is the one that the button then stands for.
    service.PassTime(AccountService::kTokenSeconds);
    sprites.UpdateAvatorSprite(1, sprites.DefaultAvator(1));
    Settle(*app);
    // The waiting upload belongs to user 1, but the token is now the other user's, and so it ends
    // with -2.
    SubmitLogin(*app, kOtherPhone, kOtherPassword);
    EXPECT_TRUE(log.Contains("avatar upload: status -2"));
    app->Tap("AvatarButton");
    EXPECT_EQ(app->TextOf("UserName"), "华佗");
}

TEST_F(AccountJourney, BothOfTwoPickersWorkAndSoDoesTheButtonOfAReloadedScene) {
    SignIn();
    // With the list held back, the second tap falls before the first picker has come, which is how
    // two of them get to open.
    server.Hold("/list");
    app->Tap("side");
    app->Tap("side");
    server.Release();
    Settle(*app);
    // Each "yes" must close one picker and leave the other usable, so the first pass finds two and
    // the second finds one.
    for (const std::size_t open : {2, 1}) {
        ASSERT_EQ(Pickers(), open);
        app->Tap(fmt::format("Avatar{}", open));
        app->Tap("yes");
    }
    Settle(*app);
    EXPECT_EQ(server.Requests("/upload").size(), 2u);

    const engine::Ref<engine::SceneObject> old_button = app->Find("AvatarButton");
    engine::Scenes::Load(kMainScene);
    app->Frames(3);
    // The reference turns false once its object is destroyed. This makes sure that the checks
    // below see the new scene's button.
    ASSERT_FALSE(old_button);
    EXPECT_TRUE(PictureOf("AvatarButton") == engine::ReadPicture(CachedAvatar(1, 50)));
    app->Tap("AvatarButton");
    EXPECT_TRUE(app->Shows("PanelMe"));
}

TEST_F(AccountJourney, AFailingServiceNeverHoldsTheUserOrTheApp) {
    server.Hold("");
    app->Tap("AvatarButton");
    app->Type(fmt::format("{}\n{}\n", kPhone, kPassword));
    // The form is closed while the login is still unanswered. The reply that comes after Release
    // must not sign the user in.
    app->Tap("LoginClose");
    server.Release();
    Settle(*app);
    EXPECT_FALSE(User::Current().IsLogined());

    SignIn();
    // A broken list must still open the picker, with a note in place of the pictures.
    server.Intercept("/list", {.body = "garbage garbage", .cut_short = true});
    OpenPicker();
    EXPECT_TRUE(app->Shows("NoAvatars"));
    app->Tap("no");

    // A picker that comes after its panel was closed is no longer wanted.
    server.Behave();
    server.Hold("/list");
    app->Tap("side");
    app->Tap("Undo");
    server.Release();
    Settle(*app);
    EXPECT_EQ(app->Find("UserCanvas").ChildCount(), 0);
    EXPECT_TRUE(ButtonIsFree());

    app->Tap("AvatarButton");
    OpenPicker();
    server.Hold("");
    app->Tap("Avatar4");
    app->Tap("yes");
    // Waits until the service has the upload, so that the app is closed with a request truly under
    // way.
    ASSERT_TRUE(app->WaitUntil([&] { return !server.Requests("/upload").empty(); }));
    const engine::LogCapture log;
    // The reply is still held back here, so closing has to give the request up rather than wait
    // for it.
    app.reset();
    EXPECT_TRUE(log.Contains("the app is closing"));
}

TEST_F(AccountJourney, AnAvatarThatCannotBeSavedIsReportedAndNotUploaded) {
    SignIn();
    OpenPicker();
    // A plain file in the folder's place makes saving fail whatever rights the tests run with.
    engine::WriteFileAtomically(data / "cache/image", "a file where the folder should be");
    const engine::LogCapture log;
    Choose("Avatar0");
    EXPECT_THAT(app->Dump(), HasSubstr("头像未能保存"));
    EXPECT_TRUE(server.Requests("/upload").empty());
    EXPECT_TRUE(ButtonIsFree());
}

TEST_F(AccountJourney, AFailedUploadIsTold) {
    SignIn();
    server.Intercept("/upload", {.status = 500});
    OpenPicker();
    Choose("Avatar0");
    Settle(*app);
    EXPECT_THAT(app->Dump(), HasSubstr("头像未能上传"));
    // One request only: a refused upload is reported and not tried again.
    EXPECT_EQ(server.Requests("/upload").size(), 1u);
}

using OfflineJourney = Journey;

TEST_F(OfflineJourney, TheFormSaysThatThereIsNoServiceAndCloses) {
    // Once upright and once wide. Each pass closes the form, so the next one opens it anew at the
    // other size.
    for (const engine::IVec2 size : {engine::IVec2(720, 1280), engine::IVec2(1280, 800)}) {
        app->Resize(size);
        app->Tap("AvatarButton");
        app->Tap("LoginButton");
        Settle(*app);
        EXPECT_THAT(app->TextOf("LoginNote"), HasSubstr("尚未设置账号服务"));
        app->Tap("LoginClose");
        EXPECT_FALSE(app->Shows("PanelLogin"));
    }
}

TEST(StandInProgram, PrintsItsAddressAndHasNoAccountOfItsOwn) {
    // The service's program is looked for beside the running test binary, so the working directory
    // does not matter.
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("atlas-account-service");
    const auto run = [&](const char* script) {
        // After a script, `bash -c` takes the next argument as $0, which is how the scripts name
        // the program.
        return engine::RunProcess({"bash", "-c", script, program}, 60);
    };
    EXPECT_THAT(run("$0 2>&1").output, HasSubstr("PHONE:NAME:PASSWORD"));

    // `exec` puts the program in the place of the coprocess's shell, so $! is its own process and
    // `kill` reaches it. Port 0 lets the system pick a free port, and `read` waits until the
    // address is printed. `wait` passes on the program's exit code: 0 means that it ended by
    // itself on the signal, where a plain death by SIGTERM would give 143.
    const engine::ProcessResult served =
        run("coproc { exec $0 --port 0 1:a:b; }; id=$!; read url <&$COPROC; echo $url; kill $id; "
            "wait $id");
    EXPECT_THAT(served.output,
                ::testing::MatchesRegex("http://127.0.0.1:[0-9]+/thinkphp/public/api\n"));
    EXPECT_EQ(served.exit_code, 0);
}

}  // namespace
}  // namespace atlas
