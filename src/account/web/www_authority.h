#pragma once

#include "account/web/replies.h"
#include "engine/scene/scene_object.h"

namespace atlas {

/// The client for signing in.
class WWWAuthority {
public:
    static constexpr char METHOD_LOGIN[] = "login";
    /// None after a failure in transport.
    using LoginCallBack = engine::Delegate<void(const std::optional<APIBackLogin>&)>;

    /// `url` ends with a slash.
    explicit WWWAuthority(std::string url) : m_url(std::move(url)) {}

    /// Whether there is a service to ask.
    bool HasService() const;
    /// Runs as a routine of `host`, and so never calls back once that is gone or inactive.
    void Login(const std::string& phone, const std::string& pwd, LoginCallBack func,
               engine::Component& host) const;

private:
    std::string m_url;
};

}  // namespace atlas
