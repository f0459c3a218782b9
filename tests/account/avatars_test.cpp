#include "account/avatars/content_sprite.h"
#include "account/avatars/default_avatar_provider.h"
#include "account/ui/avatar_action.h"
#include "account/ui/ui_factory.h"
#include "account_test.h"

namespace atlas {
namespace {

using ::testing::ElementsAre;

class Avatars : public AccountTest {
protected:
    engine::Sprite Get(int user, int side) {
        engine::Sprite got;
        // The callback writes to a local variable, so Settle must run before the return; the
        // sprite stays empty if no answer comes.
        sprites.GetAvatorSprite(
            user, side, side, [&](const engine::Sprite& sprite) { got = sprite; }, host);
        Settle(app);
        return got;
    }
    static engine::Sprite Big(engine::Pixel fill) {
        return std::make_shared<engine::Texture>(engine::Picture(500, 500, fill));
    }
    AvatorUI::AvatarAction& NewButton() {
        return *AvatorUI::Factory::UIFactory::Instance()
                    .CreateAvatorSmall(*canvas)
                    .GetComponent<AvatorUI::AvatarAction>();
    }

    Content::ContentSprite& sprites = Content::ContentFactory::Sprites();
};

TEST_F(Avatars, EachSizeIsDownloadedOnceAndAFailureIsNotCached) {
    // With no picture to be had the caller still gets the default avatar, but no file is written,
    // so the next call asks the server again.
    EXPECT_EQ(Get(7, 50), sprites.DefaultAvator(7));
    EXPECT_FALSE(exists(CachedAvatar(7, 50)));

    // The reply is 64 by 64 whatever was asked for, so the sizes checked below come from scaling
    // on this side.
    server.Intercept("/down_direct", PngReply(64, 64, kRed));
    for (const int side : {500, 50, 50})
        EXPECT_EQ(Get(7, side)->Pixels(), engine::Picture(side, side, kRed));
    // The failed try, the 500 and the first 50 make three; the second 50 came from the cache.
    ASSERT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(server.Requests()[2].target,
              "/thinkphp/public/api/Avatar/down_direct?user=7&w=50&h=50");

    // From here on blue means a new download and red means the cached file. The call without cache
    // has to return blue and leave the red file as it is.
    server.Intercept("/down_direct", PngReply(50, 50, kBlue));
    engine::Sprite fresh;
    sprites.GetAvatorSpriteNoCache(
        7, 50, 50, [&](const engine::Sprite& sprite) { fresh = sprite; }, host);
    Settle(app);
    EXPECT_EQ(fresh->Pixels().At(0, 0), kBlue);
    EXPECT_EQ(engine::ReadPicture(CachedAvatar(7, 50)).At(0, 0), kRed);

    // A file that cannot be read counts as missing: the image ends up blue, which is what the
    // server now sends.
    engine::WriteFileAtomically(CachedAvatar(7, 50), "damaged");
    auto& image = engine::ui::Builder(*canvas).Image("Picture").Get<engine::Image>();
    image.Object().AddComponent<AvatorUI::AvatarImage>().userID = 7;
    Settle(app);
    EXPECT_EQ(image.GetSprite()->Pixels(), engine::Picture(50, 50, kBlue));
}

TEST_F(Avatars, ADownloadIsShownEvenIfTheCacheCannotTakeIt) {
    // A plain file takes the place of the folder, so nothing can be stored beneath it.
    engine::WriteFileAtomically(engine::Folders::Current().cache / "image",
                                "a file where the folder should be");
    server.Intercept("/down_direct", PngReply(50, 50, kRed));
    EXPECT_EQ(Get(7, 50)->Pixels().At(0, 0), kRed);
}

TEST_F(Avatars, ANewOneReachesEveryProxyButOnlyOnesOwnIsUploaded) {
    std::vector<int> heard;
    const auto kept = sprites.CreateProxy(), dropped = sprites.CreateProxy();
    kept->AddListener([&](int user, const engine::Sprite&) { heard.push_back(user); });
    dropped->AddListener([](int, const engine::Sprite&) { ADD_FAILURE(); });
    sprites.AddListener([&](int user, const engine::Sprite&) { heard.push_back(100 + user); });
    sprites.RemoveListenerProxy(dropped);

    // Nobody is signed in yet, so this change is announced for user 0 but has no account to go to.
    sprites.UpdateAvatorSprite(0, Big(kRed));
    SignIn();
    // User 1 is signed in by now, so a picture for user 7 is kept and announced, but not uploaded.
    sprites.UpdateAvatorSprite(7, Big(kRed));
    for (const int side : {50, 100, 500})
        EXPECT_EQ(Get(7, side)->Pixels(), engine::Picture(side, side, kRed));
    // The direct listener adds 100 and is heard before the proxy's: 100 and 0 for the first
    // change, 107 and 7 for the second.
    EXPECT_THAT(heard, ElementsAre(100, 0, 107, 7));
    // All requests were logins, so there was neither an upload nor a download; the three sizes
    // were made from the big picture.
    EXPECT_EQ(server.Requests().size(), server.Requests("/login").size());
}

TEST_F(Avatars, ALateDownloadOverwritesNoNewerAvatar) {
    server.Intercept("/down_direct", PngReply(50, 50, kRed));
    // The red reply is held until the blue picture is in place, which makes the download the older
    // of the two although it arrives last.
    server.Hold("/down_direct");
    engine::Sprite got;
    sprites.GetAvatorSprite(
        7, 50, 50, [&](const engine::Sprite& sprite) { got = sprite; }, host);
    // This one asks for user 8, whose picture will come after it has gone over to user 7.
    AvatorUI::AvatarAction& button = NewButton();
    UserLogic::AvatarSpriteObserver observer(button, 8, 50);

    sprites.UpdateAvatorSprite(7, Big(kBlue));
    observer.switchTo(7);
    server.Release();
    Settle(app);
    EXPECT_EQ(engine::ReadPicture(CachedAvatar(7, 50)), engine::Picture(50, 50, kBlue));
    // Even the caller that asked before the change gets the newer picture, and not the red one
    // that its own request brought.
    EXPECT_EQ(got->Pixels(), engine::Picture(50, 50, kBlue));
    EXPECT_EQ(button.GetSprite()->Pixels(), engine::Picture(50, 50, kBlue));
}

TEST_F(Avatars, AButtonThatWasHiddenDuringItsDownloadCatchesUp) {
    server.Intercept("/down_direct", PngReply(50, 50, kRed));
    AvatorUI::AvatarAction& button = NewButton();
    const UserLogic::AvatarSpriteObserver observer(button, 8, 50);
    // No frame has run since the request was made, so the button is already hidden when the
    // picture arrives.
    canvas->SetActive(false);
    Settle(app);
    canvas->SetActive(true);
    Settle(app);
    EXPECT_EQ(button.GetSprite()->Pixels(), engine::Picture(50, 50, kRed));
}

TEST_F(Avatars, TheProviderIsReadyOnceWithWhateverArrived) {
    struct Case {
        ServedReply list;
        int pictures, stand_ins;
    };
    // Four names give three pictures, because three are asked for. A missing file still counts as
    // a picture and is filled by the default avatar, while a list that is empty or cannot be read
    // gives none.
    const Case cases[] = {
        {{.body = R"({"data":["koi.png","tea.png","moon.png","plum.png"]})"}, 3, 0},
        {{.body = R"({"data":["koi.png","missing.png"]})"}, 2, 1},
        {{.body = R"({"data":[]})"}, 0, 0},
        {{.body = "garbage"}, 0, 0},
        {{.status = 500}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.body);
        server.Intercept("/list", c.list);
        const auto provider = std::make_shared<DefaultAvatarProvider>(host);
        std::vector<int> ready_with, plain_calls;
        // Each call adds an entry, so the single element expected below also proves that the
        // listener was called once.
        provider->AddReadylistener([&] { ready_with.push_back(provider->Count()); });
        provider->Get(3);
        sprites.GetDefaultAvatorSprites(
            3, 20, 20, [&](const engine::Sprite& sprite) { plain_calls.push_back(bool(sprite)); },
            host);
        Settle(app);

        EXPECT_THAT(ready_with, ElementsAre(c.pictures));
        int stand_ins = 0;
        for (int i = 0; i < provider->Count(); ++i) {
            EXPECT_EQ(provider->GetSprite(i)->Size(), engine::IVec2(500));
            stand_ins += provider->GetSprite(i) == sprites.DefaultAvator(0);
        }
        EXPECT_EQ(stand_ins, c.stand_ins);
        // The plain call reports once per picture, each time with a sprite: two pictures give {1,
        // 1}, and an empty or unreadable list gives no call. A failed request gives one call with
        // an empty sprite, hence {0}.
        EXPECT_EQ(plain_calls, c.list.status == 200 ? std::vector(c.pictures, 1) : std::vector{0});
    }
}

}  // namespace
}  // namespace atlas
