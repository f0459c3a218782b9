#include <latch>

#include "account/authority/unique_login.h"
#include "account/ui/panel_login.h"
#include "account_test.h"

namespace atlas {
namespace {

using namespace Authority;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Users::User;

class AuthorisedCalls : public AccountTest {
protected:
    void Execute(const AuthorityContext::BlockFunc& work) {
        // The callback shares ownership of the list, so a result that comes after the fixture has
        // gone still has somewhere to be written.
        AuthorityFactory::Instance().CreateAuthorityContext()->Execute(
            work, [into = shared_results](int result) { into->push_back(result); });
    }
    /// A call that comes to `status` with the token of now, and to the user's id with any later.
    void ExecuteRefused(int status) {
        // The version is read here and not inside the work, so the second run can tell that the
        // token has changed: refused at version 0, the call returns the user's id at version 1.
        Execute([status, stale = User::Current().AccessTokenVersion()](const Token& token) {
            return token.version == stale ? status : token.userID;
        });
    }
    static std::size_t Forms() {
        return engine::SceneObject::FindAllOfType<LoginUI::PanelLogin>().size();
    }

    std::shared_ptr<std::vector<int>> shared_results = std::make_shared<std::vector<int>>();
    // Refers into the list above, which therefore has to be declared first.
    std::vector<int>& results = *shared_results;
};
using SigningIn = AccountTest;

TEST_F(AuthorisedCalls, AllWaitForOneFormAndRunAgainAsWhoeverSignedIn) {
    for (const int status : {-9, -7, -6}) {
        SCOPED_TRACE(status);
        results.clear();
        ExecuteRefused(status);
        ExecuteRefused(status);
        Settle(app);
        // This work refuses no token, yet it has to wait as well while the form is open, which is
        // why the results are still empty below.
        Execute([](const Token& token) { return token.userID; });
        Settle(app);
        EXPECT_EQ(Forms(), 1u);
        EXPECT_THAT(results, IsEmpty());

        // The middle round moves from user 1 to user 2 and the last one moves back, so a call that
        // ran with the earlier user's token would show the wrong id.
        const int user = status == -7 ? 2 : 1;
        user == 2 ? SubmitLogin(app, kOtherPhone, kOtherPassword) : SubmitLogin(app);
        EXPECT_THAT(results, ElementsAre(user, user, user));
        EXPECT_EQ(Forms(), 0u);
        EXPECT_FALSE(UniqueLoginMutualRefresh::PeekInstance());
    }
    EXPECT_EQ(AuthorityFacade::LoginCount(), 4);
}

TEST_F(AuthorisedCalls, OneThatASignInOvertookRunsAgainWithoutAForm) {
    // Holds back the first answer until the second token is set. It is shared because the work on
    // the worker may outlast the test's own scope.
    const auto written = std::make_shared<std::latch>(1);
    User::Current().SetAccessToken("same");
    Execute([written](const Token& token) {
        written->wait();
        return token.version == 1 ? STATUS::ERR_NEED_LOGIN : STATUS::SUCCESS;
    });
    // The text is the same as before, so nothing but the version, now 2 and no longer 1, shows
    // that there was a new sign-in.
    User::Current().SetAccessToken("same");
    written->count_down();
    Settle(app);
    EXPECT_THAT(results, ElementsAre(STATUS::SUCCESS));
    EXPECT_EQ(Forms(), 0u);
}

TEST_F(AuthorisedCalls, WhatSigningInCannotHelpReachesTheCaller) {
    ExecuteRefused(STATUS::ERR_SERVER_REFUSE);
    Settle(app);
    // An exception in the work must not escape from the worker; it reaches the caller as
    // ERR_FAILED.
    Execute([](const Token&) -> int { throw engine::FileError("a.png", "is gone"); });
    Settle(app);
    EXPECT_THAT(results, ElementsAre(STATUS::ERR_SERVER_REFUSE, STATUS::ERR_FAILED));
    EXPECT_EQ(Forms(), 0u);
}

TEST_F(AuthorisedCalls, AFormThatGoesEndsTheWaitingCallsAndBlocksNoLaterOne) {
    // The order counts: the second ending destroys the canvas for good, and the third relies on
    // that.
    const std::function<void()> endings[] = {
        [&] { app.Tap("LoginClose"); },
        [&] { engine::Destroy(canvas); },
        // By now there is nowhere to open one.
        [] {},
    };
    for (const auto& end : endings) {
        results.clear();
        ExecuteRefused(STATUS::ERR_SERVER_REFRESH_TOKEN);
        ExecuteRefused(STATUS::ERR_SERVER_RELOGIN);
        Settle(app);
        end();
        Settle(app);
        Execute([](const Token&) { return STATUS::SUCCESS; });
        Settle(app);
        // Both waiting calls end with -9, whichever status refused them. The 1 is the later call's
        // SUCCESS, which shows that no wait was left behind.
        EXPECT_THAT(results, ElementsAre(-9, -9, 1));
        EXPECT_EQ(Forms(), 0u);
    }
}

TEST_F(SigningIn, AFailedTryChangesNothingAndLogsNoneOfTheReply) {
    // Has the three parts of a web token and a payload that names user 7, so in the reply below it
    // is the code 401 that has to stop the sign-in.
    const std::string token = "h." + engine::EncodeBase64Url(R"({"sub":7})") + ".secret";
    // In turn: no data, data that is no object, tokens that cannot be read, a refusal that carries
    // a readable token, a server error, bytes that are not UTF-8, and a body that breaks off.
    const ServedReply replies[] = {
        {.body = R"({"code":200,"msg":"secret"})"},
        {.body = R"({"code":200,"data":"secret"})"},
        {.body = R"({"code":200,"data":{"access_token":"secret","refresh_token":"secret"}})"},
        {.body = R"({"code":401,"data":{"access_token":")" + token + "\"}}"},
        {.status = 500, .body = "no route for pwd=secret"},
        {.body = "\xff secret"},
        {.body = "secret secret", .cut_short = true},
    };
    const engine::LogCapture log;
    OpenForm();
    for (const ServedReply& reply : replies) {
        server.Intercept("/login", reply);
        // The password is the same word that the replies contain, so the one search of the log
        // below covers both.
        SubmitLogin(app, kPhone, "secret");
        const User& user = User::Current();
        EXPECT_EQ(std::tuple(user.userID, user.name, user.AccessTokenVersion(),
                             user.RefreshTokenVersion()),
                  std::tuple(0, "Me", 0, 0))
            << reply.body;
        // The note must have moved on from the text shown during a sign-in, or the form would seem
        // to be still at work.
        EXPECT_NE(app.TextOf("LoginNote"), "正在登录…") << reply.body;
    }
    EXPECT_FALSE(log.Contains("secret"));

    server.Behave();
    SubmitLogin(app, kOtherPhone, kOtherPassword);
    // Characters with a meaning in a query have to be escaped, such as the plus sign as %2B and
    // the equals sign as %3D; a bare plus stands for a space.
    EXPECT_EQ(server.Requests().back().target,
              "/thinkphp/public/api/user/login?phone=%2B86+139&pwd=%E5%AF%86%E7%A0%81%3D%3F%23");
    EXPECT_TRUE(log.Contains("user: id :2; name : 华佗"));
    EXPECT_NE(User::Current().AccessToken(), User::Current().RefreshToken());
}

TEST_F(SigningIn, NeitherThePasswordNorATokenFollowsARedirectToAnotherServer) {
    // Another service that knows the same user, and would sign them in.
    StandInService elsewhere;
    const auto to_elsewhere = [&](const ServedRequest& request) {
        // Keeps the whole target, so a client that followed the redirect would hand over the query
        // with the phone and the password.
        const std::string there = elsewhere.server.Url() + request.target;
        return ServedReply{.status = 302, .headers = {{"Location", there}}};
    };
    server.Intercept("/login", to_elsewhere);
    OpenForm();
    SubmitLogin(app);
    EXPECT_EQ(User::Current().userID, 0);
    EXPECT_EQ(app.TextOf("LoginNote"), "无法连接账号服务，请稍后再试");

    server.Behave();
    SubmitLogin(app);
    ASSERT_EQ(User::Current().userID, 1);
    // The same trap for a request that carries a token, which takes a real sign-in first.
    server.Intercept("/upload", to_elsewhere);
    const engine::TemporaryFolder folder;
    engine::WritePng(folder / "a.png", engine::Picture(4, 4, kRed));
    const Token token = User::Current().GetAccessToken();
    EXPECT_EQ(APIFactory::GetContentLoader().UploadAvatar(token.userID, folder / "a.png", token),
              STATUS::ERR_FAILED);
    EXPECT_THAT(elsewhere.server.Requests(), IsEmpty());
}

TEST_F(SigningIn, AFormIsFilledInFromTheSettingsAndSignsInOnceHoweverOftenItIsSent) {
    Config::Override(AuthorityFactory::kDebugPhone, kPhone);
    Config::Override(AuthorityFactory::kDebugPassword, kPassword);
    const auto facade = AuthorityFactory::Instance().CreateAuthority();
    std::string heard;
    facade->OnCurrentUserAnthorited.Add([&] { heard += "user "; });
    facade->OnAuthonriedPost.Add([&] { heard += "post "; });
    facade->OnAbandoned.Add([&] { heard += "abandoned "; });
    facade->AuthorityByLogin();
    // Asking again while the form is open must not add a second one; the canvas keeps a single
    // child.
    facade->AuthorityByLogin();
    EXPECT_EQ(canvas->ChildCount(), 1);

    // No frame passes between the clicks, so the first reply cannot close the form before the
    // others are sent.
    for (int i = 0; i < 3; ++i) app.Find("LoginButton").GetComponent<engine::Button>()->Click();
    // So that all three replies are there for the same frame.
    while (engine::Workers::Busy()) engine::Workers::Deliver();
    Settle(app);
    // Each event is heard once, the post before the user, and the version of 1 shows that just one
    // of the replies was taken.
    EXPECT_EQ(heard, "post user ");
    EXPECT_EQ(User::Current().AccessTokenVersion(), 1);
}

TEST_F(SigningIn, TheStandInTakesOnlyItsOwnTokensWithinTheirTime) {
    SignIn();
    const engine::TemporaryFolder folder;
    engine::WritePng(folder / "a.png", engine::Picture(4, 4, kRed));
    const auto upload = [&](const Token& token) {
        return APIFactory::GetContentLoader().UploadAvatar(token.userID, folder / "a.png", token);
    };
    const Token token = User::Current().GetAccessToken();
    EXPECT_EQ(upload(token), STATUS::SUCCESS);
    // Changed text is refused outright. The right text with a different last field, and the
    // refresh token in place of the access token, come to ERR_FAILED instead.
    EXPECT_EQ(upload({*token.token + "x", 1, 1}), STATUS::ERR_SERVER_REFUSE);
    EXPECT_EQ(upload({token.token, 1, 2}), STATUS::ERR_FAILED);
    EXPECT_EQ(upload(User::Current().GetRefreshToken()), STATUS::ERR_FAILED);
    service.PassTime(AccountService::kTokenSeconds);
    EXPECT_EQ(upload(token), STATUS::ERR_SERVER_REFRESH_TOKEN);
    // One lifetime forward and two back leave the clock one lifetime before the sign-in, so the
    // token now seems to come from the future. That asks for a new login and not for a refresh.
    service.PassTime(-2 * AccountService::kTokenSeconds);
    EXPECT_EQ(upload(token), STATUS::ERR_SERVER_RELOGIN);
}

}  // namespace
}  // namespace atlas
