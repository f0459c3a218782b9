#include "account/web/www_authority.h"

#include "engine/core/async/workers.h"
#include "engine/net/http.h"

namespace atlas {
namespace {

constexpr std::size_t kLargestReply = 64 << 10;

// The service wants the password in the address and answers with tokens, and an error page may
// quote either. So neither the address nor any of the reply's text is logged, and a redirect to
// another server fails the sign-in rather than take the password there.
engine::Routine SignIn(std::string url, WWWAuthority::LoginCallBack func) {
    const engine::Future<engine::HttpReply> pending = engine::Workers::Run([url] {
        return engine::Fetch({.url = url,
                              .redirects = engine::HttpRequest::Redirects::SameServer,
                              .largest_reply = kLargestReply});
    });
    const engine::HttpReply reply = co_await pending;
    if (!reply.Ok()) {
        engine::LogError("sign-in: {}", reply.error);
        func(std::nullopt);
        co_return;
    }
    const APIBackLogin back = APIBackLogin::Parse(reply.body);
    engine::LogInfo("sign-in: code {}", back.code);
    func(back);
}

}  // namespace

bool WWWAuthority::HasService() const {
    return engine::IsWebUrl(m_url);
}

void WWWAuthority::Login(const std::string& phone, const std::string& pwd, LoginCallBack func,
                         engine::Component& host) const {
    const std::string query = engine::FormEncode({{"phone", phone}, {"pwd", pwd}});
    host.StartRoutine(SignIn(m_url + METHOD_LOGIN + "?" + query, std::move(func)));
}

}  // namespace atlas
