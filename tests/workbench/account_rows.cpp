#include "engine/core/async/workers.h"
#include "engine/render/materials/texture.h"
#include "engine/ui/canvas/image.h"
#include "shell/services/config.h"
#include "support/stand_in_service.h"
#include "support/world_test.h"
#include "workbench/account/object_store.h"
#include "workbench/account/testjson.h"
#include "workbench/scene_table.h"

namespace atlas::workbench {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr char kKey[] = "0123456789abcdef", kIv[] = "fedcba9876543210";
/// "太渊" under those two, by the openssl command.
constexpr char kEncrypted[] = "JSUs+uQJH8Sn5+wKRJIePw==";
constexpr char kKeyId[] = "the-key-id", kSecret[] = "the-secret";

/// Up from a row's preparation until the app has ended.
engine::Static<WatchedServer> g_server;

engine::Path TrialFile() {
    return engine::Folders::Current().data / "private-folder/trial.gif";
}

void PrepareWebTrials() {
    engine::WriteFileAtomically(TrialFile(), std::string("GIF\0bytes", 9));
    const engine::Fields settings{{"server", g_server->Url()},
                                  {"trial_key", kKey},
                                  {"trial_iv", kIv},
                                  {"trial_endpoint", g_server->Url()},
                                  {"trial_region", "north-1"},
                                  {"trial_bucket", "atlas"},
                                  {"trial_access_key_id", kKeyId},
                                  {"trial_secret_key", kSecret},
                                  {"trial_upload_file", TrialFile()},
                                  {"trial_avatar_file", TrialFile()}};
    for (const auto& [key, value] : settings) Config::Override(key, value);
}

void CheckWebTrials(SceneRun& run) {
    const auto outcome_of = [&](const char* button) {
        run.app.Tap(button);
        EXPECT_TRUE(run.app.WaitUntil([] { return !engine::Workers::Busy(); }));
        return run.app.TextOf("Outcome");
    };
    EXPECT_TRUE(run.log.Contains("testjson"));
    run.app.Tap("CipherField");
    run.app.Type("太渊");
    run.app.Tap("Encrypt");
    EXPECT_EQ(run.app.TextOf("CipherField"), kEncrypted);
    run.app.Tap("Decrypt");
    EXPECT_EQ(run.app.TextOf("CipherField"), "太渊");

    EXPECT_THAT(outcome_of("ToStore"), HasSubstr("stored: 200"));
    EXPECT_TRUE(run.log.Contains("progress = 100%"));
    const ServedRequest put = g_server->Requests().at(0);
    EXPECT_EQ(put.method + " " + put.path, "PUT /atlas/avatar/1.gif");
    EXPECT_EQ(put.body, engine::ReadFile(TrialFile()));
    EXPECT_THAT(put.Query("X-Amz-Credential"), ::testing::StartsWith(kKeyId));

    g_server->Intercept("/upload", ServedReply{.body = "thanks"});
    EXPECT_THAT(outcome_of("ToService"),
                ::testing::MatchesRegex(fmt::format(
                    "OnloadResult worker thread:[0-9]+, thanks OnloadResult thread:{}", gettid())));
    const ServedRequest post = g_server->Requests().at(1);
    EXPECT_EQ(post.method + " " + post.target, "POST /Avatar/upload");
    EXPECT_FALSE(post.headers.contains("authorization"));
    EXPECT_THAT(post.body, HasSubstr(engine::ReadFile(TrialFile())));
    run.Shot();

    g_server->Intercept("",
                        ServedReply{.status = 403, .body = fmt::format("no such key: {}", kKeyId)});
    EXPECT_EQ(outcome_of("ToStore"), "failed: HTTP status 403");
    std::filesystem::remove(TrialFile());
    EXPECT_THAT(outcome_of("ToStore"), HasSubstr("trial_upload_file"));
    EXPECT_THAT(outcome_of("ToService"), HasSubstr(", error "));
    for (const char* secret : {kKey, kIv, kKeyId, kSecret, "private-folder", "X-Amz"}) {
        EXPECT_FALSE(run.log.Contains(secret)) << secret;
    }
}

void PrepareAvatarImage() {
    Config::Override(Config::kServer, g_server->Url());
    g_server->Intercept("", [](const ServedRequest& request) -> ServedReply {
        if (request.Query("user") != "2") return {.status = 404};
        return {.body = engine::EncodePng(engine::Picture(50, 50, {255, 0, 0, 255}))};
    });
}

void CheckAvatarImage(SceneRun& run) {
    const auto sprite = [&](const char* name) {
        return run.app.Find(name).GetComponent<engine::Image>()->GetSprite();
    };
    ASSERT_TRUE(run.app.WaitUntil([&] { return sprite("Avatar1") && sprite("Avatar2"); }));
    EXPECT_EQ(run.ColorAt(run.app.Locate("Avatar2")), engine::Color(1, 0, 0, 1));
    EXPECT_NE(run.ColorAt(run.app.Locate("Avatar1")), engine::Color(1, 0, 0, 1));
}

const SceneRows kRows{
    {"web-trials", CheckWebTrials, PrepareWebTrials},
    {"avatar-image", CheckAvatarImage, PrepareAvatarImage},
};

using TrialCipher = WorldTest;

TEST_F(TrialCipher, PadsToWholeBlocksAndNamesWhatIsWrong) {
    EXPECT_THAT([] { testjson::EncryptString("a"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("trial_key")));
    Config::Override(testjson::Key, kKey);
    Config::Override(testjson::IV, kIv);
    for (const auto& [bytes, characters] : {std::pair{1, 24u}, {15, 24u}, {16, 44u}}) {
        const std::string text(bytes, 'x'), encrypted = testjson::EncryptString(text);
        EXPECT_EQ(encrypted.size(), characters);
        EXPECT_EQ(testjson::DecryptString(encrypted), text);
    }
    EXPECT_THAT([] { testjson::EncryptString(""); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("plainText")));
    EXPECT_THAT([] { testjson::DecryptString(""); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("cipherText")));
    EXPECT_THROW(testjson::DecryptString("no base64"), std::invalid_argument);
    EXPECT_THROW(testjson::DecryptString("AAAA"), std::runtime_error);
    Config::Override(testjson::Key, kIv);
    EXPECT_THROW(testjson::DecryptString(kEncrypted), std::runtime_error);
}

TEST(ObjectStore, SignsForTenMinutesAndOnlyForASafeEndpoint) {
    using namespace std::chrono;
    const auto now = sys_days(2024y / January / 2) + 3h + 4min + 5s;
    ObjectStore store{"https://store.example.org", "north-1", "atlas", "key-id", "secret"};
    EXPECT_EQ(store.SignedPutUrl("avatar/1 a.gif", now),
              "https://store.example.org/atlas/avatar/1%20a.gif?X-Amz-Algorithm=AWS4-HMAC-SHA256"
              "&X-Amz-Credential=key-id%2F20240102%2Fnorth-1%2Fs3%2Faws4_request"
              "&X-Amz-Date=20240102T030405Z&X-Amz-Expires=600&X-Amz-SignedHeaders=host"
              "&X-Amz-Signature=a00b0ef241c798a5d25bdf8fb1e8bbbd306a90acd3d164e5ac8b5f8bc0e0c853");
    for (const char* endpoint : {"", "http://store.example.org", "ftp://127.0.0.1"}) {
        store.endpoint = endpoint;
        EXPECT_THROW(store.SignedPutUrl("a", now), std::runtime_error) << endpoint;
    }
}

}  // namespace
}  // namespace atlas::workbench
