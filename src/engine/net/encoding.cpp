/*
 * Turns bytes into text for use in requests, and back: percent and form encoding, Base64 in its
 * plain and URL forms, and an HMAC over SHA-256. The form encoding is built on the percent
 * encoding, and the URL form of Base64 on the plain one.
 */
#include "engine/net/encoding.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include "engine/core/text.h"

namespace atlas::engine {
namespace {

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsLetterOrDigit(c) || Contains("-._~", {&c, 1})) {
            encoded += c;
        } else {
            // Without the cast, a byte above 127 could be formatted as a negative number; 0xE9 has
            // to give "%E9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string FormEncode(const Fields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        pairs.push_back(PercentEncode(name) + "=" + PercentEncode(value));
    }
    // A "+" in the data is already "%2B" and a "%" is "%25", so each "%20" left here stands for a
    // real space.
    return ReplaceAll(Join(pairs, "&"), "%20", "+");
}

std::string EncodeBase64(std::string_view bytes) {
    // The extra byte is for the terminating zero that OpenSSL writes. Four bytes need 8 characters
    // and so a buffer of 9, which is then cut to the returned 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    // For empty text, or nothing but "=", the search gives `npos`, and adding 1 wraps it to 0, so
    // there are no digits.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const std::size_t fill = text.size() - digits.size();
    const auto is_digit = [](char c) { return IsLetterOrDigit(c) || c == '+' || c == '/'; };
    // Checked here because OpenSSL's decoder skips white space around the text. An "=" in the
    // middle fails as well, since it is no digit.
    if (text.size() % 4 != 0 || fill > 2 || !std::ranges::all_of(digits, is_digit)) {
        return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    if (!text.empty()) EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
    // The decoder turns each "=" into zero bits and still counts three bytes a group: "TQ==" gives
    // three bytes, of which two are cut.
    bytes.resize(bytes.size() - fill);
    return bytes;
}

std::string EncodeBase64Url(std::string_view bytes) {
    std::string text = EncodeBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::optional<std::string> DecodeBase64Url(std::string_view text) {
    std::string plain(text);
    std::ranges::replace(plain, '-', '+');
    std::ranges::replace(plain, '_', '/');
    // Fills up to a multiple of four: 6 characters get two "=", 8 get none. With 5 it adds three,
    // which `DecodeBase64` refuses.
    plain.append((4 - plain.size() % 4) % 4, '=');
    return DecodeBase64(plain);
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), In(message), message.size(),
              Out(digest), nullptr)) {
        throw std::runtime_error("the message could not be signed");
    }
    return digest;
}

}  // namespace atlas::engine
