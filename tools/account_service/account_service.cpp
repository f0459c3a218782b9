/*
 * Answers account requests from memory: a sign-in yields signed tokens, an upload must present
 * one, and avatars are served at the size asked for. Answer picks a handler by method and path,
 * and refusals are built by Coded or NotFound. Requests may run on several threads at once: the
 * accounts, the secret and the default pictures stay fixed after construction, m_uploadedMutex
 * guards the uploads, and the clock offset is atomic. The secret is drawn at construction, so a
 * token from another instance fails the signature check.
 */
#include "account_service/account_service.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace atlas {
namespace {

using Json = nlohmann::json;

constexpr int kSuccess = 200, kRefused = 400, kNotFound = 404;
constexpr int kLargestSide = 2048, kRefreshTokenSeconds = 30 * 24 * 3600;

// Throws when OpenSSL's generator fails, rather than hand out the zero bytes that the string
// starts with; the signing secret comes from here.
std::string RandomBytes(int count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1) {
        throw std::runtime_error("there is no source of random numbers");
    }
    return bytes;
}

// The time taken does not show where the first difference lies. The sizes go first because
// CRYPTO_memcmp reads the same number of bytes from both.
bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Invalid UTF-8 is replaced by U+FFFD; the library's default would throw.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Refusals too go out with a success status: the app reads the body of no other.
ServedReply Coded(int code, std::string_view msg, const Json& data = nullptr) {
    return {.body = Dump({{"code", code}, {"msg", msg}, {"data", data}})};
}

ServedReply NotFound() {
    return {.status = kNotFound, .body = Coded(kNotFound, "not found").body};
}

// Each side is settled by itself, without keeping the proportions: a 200 by 100 picture asked for
// with w=50 and no h comes out 50 by 100. A side that is missing or no number falls back to the
// picture's own, and w=0 becomes 1.
ServedReply AtAskedSize(const std::string& file, const ServedRequest& request) {
    const engine::Picture picture = engine::DecodePicture(file).value();
    const auto side = [&](const char* field, int own) {
        return std::clamp(engine::ParseInt(request.Query(field)).value_or(own), 1, kLargestSide);
    };
    const int w = side("w", picture.width), h = side("h", picture.height);
    const bool as_it_is = w == picture.width && h == picture.height;
    return {.body = as_it_is ? file : engine::EncodePng(engine::Resized(picture, w, h)),
            .type = "image/png"};
}

/// The content of the form field "files"; empty when there is none.
std::string UploadedFile(const ServedRequest& request) {
    const std::string boundary = engine::Split(request.Header("content-type"), "boundary=").back();
    // The first boundary of a body has no line break before it, so one is put there to let the
    // same separator match them all. The break before a boundary belongs to the separator and so
    // does not end up in the file's bytes.
    for (const std::string& part : engine::Split("\r\n" + request.body, "\r\n--" + boundary)) {
        const std::size_t head = part.find("\r\n\r\n");
        if (head != part.npos && engine::Contains(part.substr(0, head), "name=\"files\"")) {
            return part.substr(head + 4);
        }
    }
    return {};
}

}  // namespace

// "1:Ann:a:b" gives the phone 1, the name Ann and the password a:b, as the pieces from the third
// on are joined again.
AccountService::Account AccountService::Account::Parse(std::string_view text) {
    const std::vector<std::string> pieces = engine::Split(text, ":");
    if (pieces.size() < 3 || pieces[0].empty()) {
        throw std::runtime_error("an account is written PHONE:NAME:PASSWORD");
    }
    return {pieces[0], pieces[1], engine::Join({pieces.begin() + 2, pieces.end()}, ":")};
}

AccountService::AccountService(std::vector<Account> accounts, int token_seconds)
    : m_accounts(std::move(accounts)), m_tokenSeconds(token_seconds), m_secret(RandomBytes(32)) {
    const engine::Path folder = engine::Folders::Current().package / "account_service";
    if (!std::filesystem::is_directory(folder)) {
        throw engine::FileError(folder, "the default avatars are missing; scripts/run makes them");
    }
    for (const engine::Path file : std::filesystem::directory_iterator(folder)) {
        // Read whole and once, so that requests need no disk; the map's order makes List give the
        // names sorted.
        m_defaults[file.filename()] = engine::ReadFile(file);
    }
}

ServedReply AccountService::Answer(const ServedRequest& request) {
    const auto is = [&](const char* method, const char* route) {
        return request.method == method && request.path == std::string(kPrefix) + route;
    };
    if (is("GET", "/user/login")) return Login(request);
    if (is("GET", "/Avatar/list")) return List(request);
    if (is("GET", "/Avatar/down_default")) return DefaultAvatar(request);
    if (is("GET", "/Avatar/down_direct")) return UserAvatar(request);
    if (is("POST", "/Avatar/upload")) return Upload(request);
    return NotFound();
}

ServedReply AccountService::Login(const ServedRequest& request) const {
    const auto account = std::ranges::find(m_accounts, request.Query("phone"), &Account::phone);
    // An unknown phone and a wrong password get the same reply, which does not tell them apart.
    if (account == m_accounts.end() || !SameSecret(account->password, request.Query("pwd"))) {
        return Coded(kRefused, "wrong phone number or password");
    }
    // The account at offset 2 is user 3; IssueToken takes the 1 off again to find the name.
    const int user = static_cast<int>(account - m_accounts.begin()) + 1;
    return Coded(kSuccess, "signed in",
                 {{"access_token", IssueToken(user, "access", m_tokenSeconds)},
                  {"refresh_token", IssueToken(user, "refresh", kRefreshTokenSeconds)}});
}

ServedReply AccountService::List(const ServedRequest& request) const {
    // Without a count all names are listed; zero or less gives an empty list.
    const int count = engine::ParseInt(request.Query("count")).value_or(std::ssize(m_defaults));
    std::vector<std::string> names;
    for (const auto& [name, file] : m_defaults) {
        if (std::ssize(names) < count) names.push_back(name);
    }
    return Coded(kSuccess, "listed", names);
}

ServedReply AccountService::DefaultAvatar(const ServedRequest& request) const {
    const auto found = m_defaults.find(request.Query("file"));
    return found == m_defaults.end() ? NotFound() : AtAskedSize(found->second, request);
}

ServedReply AccountService::UserAvatar(const ServedRequest& request) {
    // Held through the resizing too, because the found entry is read there and an upload could
    // replace it.
    const std::lock_guard lock(m_uploadedMutex);
    const auto found = m_uploaded.find(engine::ParseInt(request.Query("user")).value_or(0));
    return found == m_uploaded.end() ? NotFound() : AtAskedSize(found->second, request);
}

ServedReply AccountService::Upload(const ServedRequest& request) {
    const std::vector<std::string> token = engine::Split(request.Header("authorization"), ".");
    // The header must hold the bare token, since a prefix such as "Bearer " would become part of
    // the signed text. The claims are parsed only after the signature matches.
    if (token.size() != 3 || !SameSecret(token[2], Signature(token[0] + "." + token[1]))) {
        return Coded(kRefused, "SignatureInvalidException");
    }
    const Json claims = Json::parse(engine::DecodeBase64Url(token[1]).value());
    // A token holds from nbf up to, but not including, exp: issued at 1000 for 3600 s, it passes
    // at 4599 and is refused at 4600.
    if (Now() < claims.at("nbf").get<std::int64_t>())
        return Coded(kRefused, "BeforeValidException");
    if (Now() >= claims.at("exp").get<std::int64_t>()) return Coded(kRefused, "ExpiredException");
    const int user = claims.at("sub");
    // The audience keeps refresh tokens out. A missing user parameter is an empty optional, which
    // equals no id.
    if (claims.at("aud") != "access" || engine::ParseInt(request.Query("user")) != user) {
        return Coded(kRefused, "the token is not this user's access token");
    }
    const std::optional<engine::Picture> picture =
        engine::DecodePicture(UploadedFile(request), kLargestSide);
    if (!picture) return Coded(kRefused, "the field \"files\" holds no picture");

    const std::lock_guard lock(m_uploadedMutex);
    // Stored as PNG whatever came in, because AtAskedSize labels its replies image/png.
    m_uploaded[user] = engine::EncodePng(*picture);
    return Coded(kSuccess, "uploaded");
}

std::int64_t AccountService::Now() const {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) + m_secondsAhead;
}

std::string AccountService::IssueToken(int user, const char* audience, std::int64_t seconds) const {
    const Json header{{"typ", "JWT"}, {"alg", "HS256"}};
    const Json claims{{"iss", "atlas-account-service"},
                      {"aud", audience},
                      {"jti", engine::EncodeBase64Url(RandomBytes(9))},
                      {"sub", user},
                      {"name", m_accounts[user - 1].name},
                      {"iat", Now()},
                      {"nbf", Now()},
                      {"exp", Now() + seconds}};
    const std::string text =
        engine::EncodeBase64Url(Dump(header)) + "." + engine::EncodeBase64Url(Dump(claims));
    return text + "." + Signature(text);
}

std::string AccountService::Signature(std::string_view text) const {
    return engine::EncodeBase64Url(engine::HmacSha256(m_secret, text));
}

}  // namespace atlas
