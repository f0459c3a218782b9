/*
 * Builds both web clients from one configured address and keeps them in a single object, whose end
 * also sets the upload count back to 0.
 */
#include "account/web/api_factory.h"

#include <atomic>

#include "shell/services/config.h"

namespace atlas {
namespace {

/// No `Static`, since workers count it; it ends with the clients all the same.
std::atomic<int> g_uploads = 0;

std::string BaseUrl() {
    // The clients' paths begin with a slash of their own, so a setting that ends in two slashes
    // loses both.
    std::string url = Config::Get(Config::kServer);
    while (url.ends_with('/')) url.pop_back();
    return url;
}

struct Clients {
    ~Clients() { g_uploads = 0; }

    WWWContent content{BaseUrl()};
    WWWAuthority authority{BaseUrl() + "/user/"};
};
engine::Static<Clients> g_clients;

}  // namespace

const WWWContent& APIFactory::GetContentLoader() {
    return g_clients->content;
}

const WWWAuthority& APIFactory::GetAuthority() {
    return g_clients->authority;
}

void APIFactory::DebugAttachParam(std::string_view api, engine::Fields& query) {
    if (api != "_UploadAvator") return;
    // Taking the number and raising it is one atomic step, so two workers never get the same one.
    const int call = g_uploads++;
    query.emplace_back("call", std::to_string(call));
    engine::LogWarning("{}: call {}", api, call);
}

}  // namespace atlas
