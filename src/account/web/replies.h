#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the account service answers. Reading never fails: a field that is missing or of another
/// type is 0 or empty, and so is every field of a text that is no JSON object.
namespace atlas {

class WWWBack {
public:
    static constexpr int kSuccess = 200, kRefused = 400;
    static constexpr char ERR_SIGNATUREINVALID[] = "SignatureInvalidException";
    static constexpr char ERR_BEFOREVALID[] = "BeforeValidException";
    static constexpr char ERR_EXPIRED[] = "ExpiredException";

    struct APIBack {
        int code = 0;
        std::string msg;

        static APIBack Parse(std::string_view reply);
    };

    /// Whether the reply is a token error; only then is `status` written.
    static bool ParseAuthority(std::string_view reply, int& status);
};

struct TokenData {
    std::string refresh_token, access_token;
};

struct APIBackLogin : WWWBack::APIBack {
    TokenData data;

    static APIBackLogin Parse(std::string_view reply);
};

struct DefaultAvtorJson {
    /// File names.
    std::vector<std::string> data;

    static DefaultAvtorJson Parse(std::string_view reply);
};

/// The claims of an access token that the app uses. Its times and its signature are for the service
/// to check.
struct JwtToken {
    /// The user's id.
    int sub = 0;
    std::string name;

    /// None unless it is three parts of printable ASCII with a payload that names a user.
    static std::optional<JwtToken> Parse(std::string_view token);
};

}  // namespace atlas
