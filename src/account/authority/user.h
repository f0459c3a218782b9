#pragma once

#include <optional>
#include <string>

namespace atlas::Authority {

/// A token as it was at one moment, with the user that it belonged to. This is all that a worker
/// gets to see of the user.
struct Token {
    std::optional<std::string> token;
    int version = 0;
    int userID = 0;
};

}  // namespace atlas::Authority

namespace atlas::Users {

/// Who is signed in. It lives in memory only, and there is no signing out. Main thread only.
class User {
public:
    /// At first nobody: id 0, named "Me". Assign to it to replace it.
    static User& Current();

    User(int userID, std::string name) : userID(userID), name(std::move(name)) {}

    bool IsLogined() const { return userID != 0; }

    const std::optional<std::string>& AccessToken() const { return m_accessToken; }
    const std::optional<std::string>& RefreshToken() const { return m_refreshToken; }
    /// Each write makes a new version, even of the same text.
    void SetAccessToken(std::string token);
    void SetRefreshToken(std::string token);
    int AccessTokenVersion() const { return m_accessVersion; }
    int RefreshTokenVersion() const { return m_refreshVersion; }
    Authority::Token GetAccessToken() const { return {m_accessToken, m_accessVersion, userID}; }
    Authority::Token GetRefreshToken() const { return {m_refreshToken, m_refreshVersion, userID}; }

    /// Logs the id and the name.
    void print() const;

    int userID;
    std::string name;

private:
    std::optional<std::string> m_accessToken, m_refreshToken;
    int m_accessVersion = 0, m_refreshVersion = 0;
};

}  // namespace atlas::Users
