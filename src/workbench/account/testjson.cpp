/*
 * Tries out two uploads and a text cipher. The uploads read their settings on the calling thread,
 * do the transfer on a worker and hand the resulting text back to the component, which logs it and
 * passes it on through `finished`. The cipher functions run at once in the caller: encryption goes
 * through `RunCipher` and then Base64, decryption the other way, and both throw on empty input.
 */
#include "workbench/account/testjson.h"

#include <openssl/evp.h>
#include <unistd.h>

#include "account/web/api_factory.h"
#include "engine/core/async/workers.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "shell/services/config.h"
#include "workbench/account/object_store.h"

namespace atlas::workbench {
namespace {

constexpr char kUploadFile[] = "trial_upload_file", kAvatarFile[] = "trial_avatar_file";
constexpr std::size_t kBlockBytes = 16;

/// At most two decimals, and no zero at either end that says nothing: "100", "12.5", ".25".
std::string Percent(std::uint64_t completed, std::uint64_t total) {
    std::string text = fmt::format("{:.2f}", completed * 100.0 / total);
    // The point stops the erasing, so "100.00" becomes "100." and then "100", while "0.25" ends as
    // ".25". Zero comes out empty.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text.starts_with('0') ? text.substr(1) : text;
}

/// In place of a `FileError`'s own text, which would put the setting's value into the log.
std::string Unreadable(const char* setting) {
    return fmt::format("the file that {} names cannot be read", setting);
}

std::string PutObject(const ObjectStore& store, const engine::Path& file) {
    // The address is signed right before its use, and the time limit equals its lifetime, so the
    // request gets no longer than the address is good for.
    const engine::HttpReply reply = engine::Fetch({
        .url = store.SignedPutUrl(testjson::kObjectKey, std::chrono::system_clock::now()),
        .method = engine::HttpRequest::Method::Put,
        .headers = {{"Content-Type", "application/octet-stream"}},
        .body = engine::ReadFile(file),
        .redirects = engine::HttpRequest::Redirects::None,
        .time_limit_seconds = ObjectStore::kCredentialSeconds,
        .progress = [](auto sent,
                       auto total) { engine::LogInfo("progress = {}%", Percent(sent, total)); },
    });
    // Without the body: a store's refusal quotes the key id and the signature.
    if (!reply.Ok()) throw std::runtime_error(reply.error);
    // Trimmed, since an empty body would leave a space at the end.
    return std::string(engine::Trim(
        fmt::format("{} stored: {} {}", testjson::kObjectKey, reply.status, reply.body)));
}

std::string CipherSetting(const char* name) {
    std::string value = Config::Get(name);
    // AES-128 takes a key of 16 bytes, and CBC an IV of one block, also 16. The error names the
    // setting but not its value.
    if (value.size() == kBlockBytes && std::ranges::all_of(value, isascii)) return value;
    throw std::runtime_error(fmt::format("the setting {} has to be 16 ASCII characters", name));
}

enum class Direction { Decrypt, Encrypt };

std::string RunCipher(Direction direction, std::string_view input) {
    const auto bytes = [](std::string_view text) {
        return reinterpret_cast<const unsigned char*>(text.data());
    };
    const std::string key = CipherSetting(testjson::Key), iv = CipherSetting(testjson::IV);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one block more than the input is enough: 20 bytes become 32,
    // in a buffer of 36.
    std::vector<unsigned char> output(input.size() + kBlockBytes);
    int body = 0, tail = 0;
    // The first call to fail ends the chain. When 20 bytes are encrypted, the update writes 16 and
    // the final call puts the padded rest, 16 more, right behind them. When decrypting, the final
    // call also checks the padding, which is where a wrong key mostly shows.
    if (!cipher ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, bytes(key), bytes(iv),
                           direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(cipher.get(), output.data(), &body, bytes(input), int(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail)) {
        throw std::runtime_error("the text is damaged, or was made with another key");
    }
    return {output.begin(), output.begin() + body + tail};
}

}  // namespace

void testjson::CloudUploadAsync() {
    const ObjectStore store{Config::Get("trial_endpoint"), Config::Get("trial_region"),
                            Config::Get("trial_bucket"), Config::Get("trial_access_key_id"),
                            Config::Get("trial_secret_key")};
    engine::LogInfo("object store: PUT {}", kObjectKey);
    // The worker gets its own copies of the store and the path, so it needs neither this component
    // nor the settings.
    const auto work = [store, file = engine::Path(Config::Get(kUploadFile))]() -> std::string {
        // Failures become text too, so they are reported the same way as a success. The narrower
        // catch has to stand first.
        try {
            return PutObject(store, file);
        } catch (const engine::FileError&) {
            return "failed: " + Unreadable(kUploadFile);
        } catch (const std::exception& error) {
            return fmt::format("failed: {}", error.what());
        }
    };
    engine::Workers::Run(work).Then(
        [self = engine::Ref(this)](const engine::Future<std::string>& result) {
            // The component may have been destroyed while the worker ran.
            if (self) self->OnCloudResult(result.Get());
        });
}

void testjson::OnCloudResult(const std::string& text) {
    engine::LogInfo("object store: {}", text);
    finished.Fire(text);
}

void testjson::testRefresh(const std::string&) {
    const auto work = [url = APIFactory::GetContentLoader().UPLOAD_AVATAR_URL,
                       file = engine::Path(Config::Get(kAvatarFile))] {
        // This thread id is the worker's; `OnloadResult` adds that of the thread which takes the
        // result, so the two can be compared.
        return fmt::format(" worker thread:{}, {}", ::gettid(), UploadImage(url, file));
    };
    engine::Workers::Run(work).Then(
        [self = engine::Ref(this)](const engine::Future<std::string>& state) {
            if (self) self->OnloadResult(state.Get());
        });
}

void testjson::OnloadResult(const std::string& state) {
    const std::string text =
        fmt::format("OnloadResult{} OnloadResult thread:{}", state, ::gettid());
    engine::LogInfo("{}", text);
    finished.Fire(text);
}

std::string testjson::UploadImage(const std::string& uploadUrl, const engine::Path& imgPath) {
    try {
        // A file that cannot be read yields the text "error"; other exceptions leave this method.
        return WWWContent::PostFile(uploadUrl, imgPath, std::nullopt);
    } catch (const engine::FileError&) {
        engine::LogError("{}", Unreadable(kAvatarFile));
        return "error";
    }
}

std::string testjson::EncryptString(std::string_view plainText) {
    if (plainText.empty()) throw std::invalid_argument("plainText is empty");
    // Cipher bytes are not printable text, hence Base64: 5 ASCII characters become 16 bytes and
    // then 24 characters.
    return engine::EncodeBase64(RunCipher(Direction::Encrypt, plainText));
}

std::string testjson::DecryptString(std::string_view cipherStr) {
    // Trimmed, so that a space or line break pasted along with the text does not matter.
    const std::optional<std::string> cipherText = engine::DecodeBase64(engine::Trim(cipherStr));
    if (!cipherText) throw std::invalid_argument("cipherStr is not Base64");
    if (cipherText->empty()) throw std::invalid_argument("cipherText is empty");
    // There and back, which mends bytes that are no UTF-8.
    return engine::ToUtf8(engine::ToUtf16(RunCipher(Direction::Decrypt, *cipherText)));
}

}  // namespace atlas::workbench
