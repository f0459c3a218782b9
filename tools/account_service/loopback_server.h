#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/net/encoding.h"

namespace atlas {

struct ServedRequest {
    std::string method;
    /// The path and the query, as they were sent.
    std::string target;
    /// Decoded.
    std::string path;
    std::map<std::string, std::string> query;
    /// Under their names in lower case.
    std::map<std::string, std::string> headers;
    /// Byte for byte, even a form's.
    std::string body;

    /// Empty when there is none.
    std::string Query(const std::string& name) const;
    std::string Header(const std::string& name) const;
};

struct ServedReply {
    int status = 200;
    std::string body;
    std::string type = "application/json";
    engine::Fields headers;
    /// Ends the connection halfway through the body, as a failing service would.
    bool cut_short = false;
};

/// An HTTP server on 127.0.0.1, for as long as the object lives.
class LoopbackServer {
public:
    /// Is called on the server's threads, several at a time.
    using Handler = std::function<ServedReply(const ServedRequest&)>;

    /// Port 0 is any free one. Throws if it cannot listen.
    explicit LoopbackServer(const Handler& handler, int port = 0);
    /// Waits for the handlers that are running.
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT".
    const std::string& Url() const { return m_url; }

private:
    class Listener;

    std::unique_ptr<Listener> m_listener;
    std::string m_url;
};

}  // namespace atlas
