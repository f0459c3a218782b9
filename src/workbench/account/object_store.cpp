/*
 * Makes an address with which one object can be PUT without further credentials. The settings are
 * checked first; then path, time and query form the request text, whose hash is signed with a key
 * derived from the secret. The same path and query strings go into the signed text and the
 * address, and have to stay identical in both.
 */
#include "workbench/account/object_store.h"

#include <fmt/chrono.h>
#include <openssl/sha.h>

#include "engine/core/text.h"
#include "engine/net/http.h"

namespace atlas::workbench {
namespace {

constexpr char kAlgorithm[] = "AWS4-HMAC-SHA256";

std::string Hex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string Sha256(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return {std::begin(digest), std::end(digest)};
}

}  // namespace

std::string ObjectStore::SignedPutUrl(std::string_view key,
                                      std::chrono::system_clock::time_point now) const {
    for (const std::string* field : {&endpoint, &region, &bucket, &access_key_id, &secret_key}) {
        if (field->empty()) throw std::runtime_error("the object store's settings are not all set");
    }
    const std::optional<engine::UrlParts> url = engine::ParseUrl(endpoint);
    if (!url || (url->scheme != "https" && !url->loopback)) {
        throw std::runtime_error("the object store's endpoint has to be an https address");
    }

    // Each piece of the key is encoded on its own, so its slashes stay separators: bucket `b` and
    // key `x/y z` add `/b/x/y%20z` to the endpoint.
    std::string path =
        url->path + (url->path.ends_with('/') ? "" : "/") + engine::PercentEncode(bucket);
    for (const std::string& piece : engine::Split(key, "/"))
        path += "/" + engine::PercentEncode(piece);

    const std::string time =
        fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(now)));
    const std::vector<std::string> scope_parts{engine::Split(time, "T")[0], region, "s3",
                                               "aws4_request"};
    const std::string scope = engine::Join(scope_parts, "/");
    // In the order of their names, which is the order that is signed.
    const std::string query = fmt::format(
        "X-Amz-Algorithm={}&X-Amz-Credential={}&X-Amz-Date={}&X-Amz-Expires={}"
        "&X-Amz-SignedHeaders=host",
        kAlgorithm, engine::PercentEncode(access_key_id + "/" + scope), time, kCredentialSeconds);
    // The empty entry ends the list of headers. Host is the one header signed and the body is left
    // out, so a caller may add a content type and need not hash the file.
    const std::string request = engine::Join(
        {"PUT", path, query, "host:" + url->host, "", "host", "UNSIGNED-PAYLOAD"}, "\n");

    std::string signing_key = "AWS4" + secret_key;
    // Four rounds, each keyed with the result of the one before, bind the key to the day, region
    // and service.
    for (const std::string& part : scope_parts) signing_key = engine::HmacSha256(signing_key, part);
    const std::string signature = engine::HmacSha256(
        signing_key, engine::Join({kAlgorithm, time, scope, Hex(Sha256(request))}, "\n"));
    return fmt::format("{}://{}{}?{}&X-Amz-Signature={}", url->scheme, url->host, path, query,
                       Hex(signature));
}

}  // namespace atlas::workbench
