#include "account/web/www_authority.h"

#include "engine/core/async/workers.h"
#include "engine/net/http.h"

namespace atlas {
namespace {

constexpr std::size_t kLargestReply = 64 << 10;

// The service wants the password in the address and answers with tokens, and an error page may
// quote either. So neither the address nor any of the reply's text is logged.
Routine SignIn(std::string url, WWWAuthority::LoginCallBack func) {
    const Future<HttpReply> pending =
        Workers::Run([url] { return Fetch({.url = url, .largest_reply = kLargestReply}); });
    const HttpReply reply = co_await pending;
    if (!reply.Ok()) {
        LogError("sign-in: {}", reply.error);
        func(std::nullopt);
        co_return;
    }
    const APIBackLogin back = APIBackLogin::Parse(reply.body);
    LogInfo("sign-in: code {}", back.code);
    func(back);
}

}  // namespace

bool WWWAuthority::HasService() const {
    return IsWebUrl(m_url);
}

void WWWAuthority::Login(const std::string& phone, const std::string& pwd, LoginCallBack func,
                         Component& host) const {
    const std::string query = FormEncode({{"phone", phone}, {"pwd", pwd}});
    host.StartRoutine(SignIn(m_url + METHOD_LOGIN + "?" + query, std::move(func)));
}

}  // namespace atlas
