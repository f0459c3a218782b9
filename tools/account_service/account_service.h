#pragma once

#include <atomic>
#include <mutex>

#include "account_service/loopback_server.h"
#include "engine/media/picture.h"

namespace atlas {

/// A stand-in for the account web service, for tests and for trying the feature: sign-in, a user's
/// avatar, the list and the pictures of the default ones, and the upload. It keeps nothing on disk,
/// and its tokens are good for this one run.
class AccountService {
public:
    /// The path that every route begins with, and so the end of the app's "server" setting.
    static constexpr char kPrefix[] = "/thinkphp/public/api";
    static constexpr int kTokenSeconds = 3600;

    struct Account {
        std::string phone, name, password;

        /// From "PHONE:NAME:PASSWORD"; the password may hold colons. Throws for anything else.
        static Account Parse(std::string_view text);
    };

    /// The accounts get the ids 1, 2 and so on. The default avatars come from the package.
    explicit AccountService(std::vector<Account> accounts, int token_seconds = kTokenSeconds);

    /// From any thread.
    ServedReply Answer(const ServedRequest& request);
    /// Sets its clock ahead, or back.
    void PassTime(int seconds) { m_secondsAhead += seconds; }

private:
    ServedReply Login(const ServedRequest& request) const;
    ServedReply List(const ServedRequest& request) const;
    ServedReply DefaultAvatar(const ServedRequest& request) const;
    ServedReply UserAvatar(const ServedRequest& request);
    ServedReply Upload(const ServedRequest& request);

    std::int64_t Now() const;
    std::string IssueToken(int user, const char* audience, std::int64_t seconds) const;
    std::string Signature(std::string_view text) const;

    const std::vector<Account> m_accounts;
    const int m_tokenSeconds;
    const std::string m_secret;
    /// Files by their names, and by their users.
    std::map<std::string, std::string> m_defaults;
    std::map<int, std::string> m_uploaded;
    std::mutex m_uploadedMutex;
    std::atomic<int> m_secondsAhead = 0;
};

}  // namespace atlas
