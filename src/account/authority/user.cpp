#include "account/authority/user.h"

#include "engine/core/lifetime/statics.h"

namespace atlas::Users {

User& User::Current() {
    static engine::Static<std::optional<User>> current;
    if (!*current) current->emplace(0, "Me");
    return **current;
}

void User::SetAccessToken(std::string token) {
    m_accessToken = std::move(token);
    ++m_accessVersion;
}

void User::SetRefreshToken(std::string token) {
    m_refreshToken = std::move(token);
    ++m_refreshVersion;
}

void User::print() const {
    engine::LogInfo("user: id :{}; name : {}", userID, name);
}

}  // namespace atlas::Users
