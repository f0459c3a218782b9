/*
 * Checks the account code's calls one by one: what a token's payload yields, who may change whose
 * data, how replies turn into status codes, and which request each call sends. An upload with a
 * token returns its status directly. The other calls answer through callbacks, so those tests let
 * the app settle before they look. Prepared replies stand in for a service that refuses, breaks
 * off or sends nonsense.
 */
#include <utility>

#include "account_test.h"
#include "engine/core/text.h"

namespace atlas {
namespace {

using Authority::AuthorityValidator;
using ::testing::ElementsAre;
using Web = AccountTest;

// Only the middle part is real. The outer two are plain words, so a token that parses here shows
// that Parse does not check the signature.
std::string TokenWith(std::string_view payload) {
    return "head." + engine::EncodeBase64Url(payload) + ".signature";
}

TEST(JwtToken, ReadsAPayloadOfAnyLengthAndRefusesWhatNamesNobody) {
    // The payloads are 28, 29 and 30 bytes long, so the last Base64 group has two, three and four
    // characters. The question marks and tildes fall where they encode to "_" and "-", the two
    // characters in which Base64url differs from plain Base64.
    for (const char* name : {"华佗???", "华佗???~", "华佗???~~"}) {
        const auto claims =
            JwtToken::Parse(TokenWith(fmt::format(R"({{"sub":7,"name":"{}"}})", name)));
        ASSERT_TRUE(claims) << name;
        EXPECT_EQ(claims->sub, 7);
        EXPECT_EQ(claims->name, name);
    }
    const std::string good = TokenWith(R"({"sub":7})");
    // Some of these fail for less visible reasons. The line break would start a new header if the
    // token were sent in one. 4294967303 is 2^32 + 7 and would pass for user 7 if cut to 32 bits.
    // The 30000 open brackets would exhaust the stack of a parser that recurses without a limit.
    for (const std::string& bad :
         {std::string(), good.substr(0, good.rfind('.')), good + "\r\nHost: x",
          std::string("a.*.c"), TokenWith("[7]"), TokenWith("{"), TokenWith(R"({"sub":0})"),
          TokenWith(R"({"sub":"x"})"), TokenWith(R"({"sub":4294967303})"),
          TokenWith(std::string(30000, '['))}) {
        EXPECT_FALSE(JwtToken::Parse(bad)) << bad.substr(0, 60);
    }
}

// The first argument is the owner of the data and the second the signed-in user, with 0 for
// nobody. Being the owner is not enough: a third argument of 3 or 0 still gives -5.
TEST(AuthorityValidator, OnlyASignedInUserChangesTheirOwnData) {
    EXPECT_EQ(AuthorityValidator::Validate(7, 7, 1), 1);
    EXPECT_EQ(AuthorityValidator::Validate(5, 0, 1), -9);
    EXPECT_EQ(AuthorityValidator::Validate(5, 6, 2), -2);
    EXPECT_EQ(AuthorityValidator::Validate(5, 5, 3), -5);
    EXPECT_EQ(AuthorityValidator::Validate(5, 5, 0), -5);
}

TEST_F(Web, OnlyAnUploadThatTheServiceAcceptsIsASuccess) {
    const engine::TemporaryFolder folder;
    engine::WriteFileAtomically(folder / "a.png", "picture");
    const auto upload = [&](int user, int token_user) {
        return APIFactory::GetContentLoader().UploadAvatar(user, folder / "a.png",
                                                           {"t.o.k", 1, token_user});
    };
    EXPECT_EQ(upload(7, 0), STATUS::ERR_NEED_LOGIN);
    EXPECT_EQ(upload(7, 8), STATUS::ERR_ONLY_SELF);
    // Both refusals above are decided before anything is sent.
    EXPECT_TRUE(server.Requests().empty());

    // Success takes three things together: a good HTTP status, a complete body and code 200 inside
    // it. The token errors are told apart by `msg`, but only under code 400; the same message
    // under code 500 is a plain -1.
    const std::pair<ServedReply, int> cases[] = {
        {{.body = R"({"code":200})"}, 1},
        {{.body = R"({"code":400,"msg":"ExpiredException"})"}, -6},
        {{.body = R"({"code":400,"msg":"BeforeValidException"})"}, -7},
        {{.body = R"({"code":400,"msg":"SignatureInvalidException"})"}, -8},
        {{.body = R"({"code":400,"msg":"too large"})"}, -1},
        {{.body = R"({"code":500,"msg":"ExpiredException"})"}, -1},
        {{.status = 500, .body = R"({"code":200})"}, -1},
        {{.body = R"({"code":200})", .cut_short = true}, -1},
        {{.body = "<html>"}, -1},
    };
    // The call number goes up with every request sent, failed ones included, so the nine cases
    // carry 0 to 8.
    for (int call = 0; const auto& [reply, status] : cases) {
        server.Intercept("/upload", reply);
        EXPECT_EQ(upload(7, 7), status) << reply.body;
        EXPECT_EQ(server.Requests().back().target,
                  fmt::format("/thinkphp/public/api/Avatar/upload?user=7&call={}", call++));
    }
}

TEST_F(Web, AnUploadWithoutATokenLogsItsReplyAndCallsBack) {
    const engine::TemporaryFolder folder;
    engine::WriteFileAtomically(folder / "a\"\r\nb.png", "picture");
    const engine::LogCapture log;
    int calls = 0;
    // Unescaped, the quote and the line break in the name would end the part's header early. In
    // the body they have to appear as %22, %0D and %0A.
    APIFactory::GetContentLoader().UploadImage(3, folder / "a\"\r\nb.png", [&] { ++calls; });
    Settle(app);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("SignatureInvalidException"));
    EXPECT_FALSE(server.Requests().at(0).headers.contains("authorization"));
    EXPECT_THAT(server.Requests().at(0).body, ::testing::HasSubstr("filename=\"a%22%0D%0Ab.png\""));
}

TEST_F(Web, APictureComesAtTheAskedSizeOrNotAtAll) {
    // The picture cut to 60 bytes keeps the PNG signature (8 bytes) and the header chunk (25), so
    // its size can be read although its pixels cannot.
    const std::pair<ServedReply, bool> cases[] = {
        {PngReply(120, 80, kRed), true},
        {PngReply(WWWContent::kLargestSide + 1, 1, kRed), false},
        {{.body = PngReply(50, 50, kRed).body, .cut_short = true}, false},
        {{.body = PngReply(50, 50, kRed).body.substr(0, 60)}, false},
        {{.status = 404, .body = PngReply(50, 50, kRed).body}, false},
        {{.body = std::string(17 << 20, 'x')}, false},
    };
    for (const auto& [reply, arrives] : cases) {
        server.Intercept("", reply);
        std::vector<std::shared_ptr<engine::Texture>> got;
        APIFactory::GetContentLoader().LoadAvator(
            "a b&w=1#.png", 50, 40, [&](auto texture) { got.push_back(texture); }, host);
        Settle(app);
        // The callback is called for a failure too, with a null texture; at(0) throws if it was
        // not called at all.
        ASSERT_EQ(bool(got.at(0)), arrives);
        if (arrives) {
            EXPECT_EQ(got[0]->Pixels(), engine::Picture(50, 40, kRed));
        }
    }
    // The space, "&", "=" and "#" are escaped, so that the name stays one parameter and does not
    // change the size asked for.
    EXPECT_EQ(server.Requests().at(0).target,
              "/thinkphp/public/api/Avatar/down_default?file=a+b%26w%3D1%23.png&w=50&h=40");
}

TEST_F(Web, AListIsCutToTheAskedCount) {
    using Names = std::optional<std::vector<std::string>>;
    const auto list = [&](const ServedReply& reply) {
        server.Intercept("/list", reply);
        // Starts with a value that no case expects, so a callback that never comes cannot pass for
        // an empty list.
        Names got{{"never called"}};
        APIFactory::GetContentLoader().LoadAvatorList(
            2, [&](const Names& names) { got = names; }, host);
        Settle(app);
        return got;
    };
    EXPECT_THAT(list({.body = R"({"code":1,"data":["a","b","c"]})"}).value(),
                ElementsAre("a", "b"));
    // An entry that is no string is skipped. An unreadable body gives an empty list, while a
    // failed request gives no list at all.
    EXPECT_THAT(list({.body = R"({"data":[5,"a"]})"}).value(), ElementsAre("a"));
    EXPECT_THAT(list({.body = "garbage"}).value(), ElementsAre());
    EXPECT_EQ(list({.status = 500}), std::nullopt);
    EXPECT_EQ(server.Requests().at(0).target, "/thinkphp/public/api/Avatar/list?count=2");
}

}  // namespace
}  // namespace atlas
