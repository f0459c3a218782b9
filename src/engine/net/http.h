#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/net/encoding.h"

namespace atlas::engine {

struct HttpRequest {
    enum class Method { Get, Post, Put };

    /// http or https; the server's certificate is verified.
    std::string url;
    Method method = Method::Get;
    /// An "authorization" among them follows no redirect to another host, port or scheme.
    Fields headers;
    std::string body;
    enum class Redirects {
        /// A redirect is the reply.
        None,
        /// Only to the same scheme, host and port; a redirect elsewhere is a failed call, and
        /// nothing is sent there. For requests that carry a secret, in the address or a header.
        SameServer,
        /// Anywhere, but never from https to http.
        Any,
    };
    Redirects redirects = Redirects::Any;
    /// For the whole exchange.
    double time_limit_seconds = 20;
    /// In bytes; a longer body is a failure.
    std::size_t largest_reply = 1 << 20;
    /// Hears, on the calling thread, each time more of the body has gone out.
    std::function<void(std::uint64_t sent, std::uint64_t total)> progress;
};

struct HttpReply {
    /// 0 unless a whole reply came.
    int status = 0;
    std::string body;
    /// Empty for a whole reply with a status in the 200s. It holds nothing of the request, so it
    /// is fit for the log.
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// Sends the request and waits for the reply; in the app that is a job for a worker, which gives up
/// when the app wants to exit. Nothing of the network is set up before the first call.
HttpReply Fetch(const HttpRequest& request);

/// Whether it begins with "http://" or "https://".
bool IsWebUrl(std::string_view url);

struct UrlParts {
    /// In lower case.
    std::string scheme;
    /// With the port, unless that is the scheme's own.
    std::string host;
    std::string path;
    /// Whether the host is this machine.
    bool loopback = false;
};

/// None for anything but a well-formed http or https address.
std::optional<UrlParts> ParseUrl(const std::string& url);

}  // namespace atlas::engine
