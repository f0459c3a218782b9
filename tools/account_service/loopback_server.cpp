#include "account_service/loopback_server.h"

#include <httplib.h>

#include "engine/core/text.h"

namespace atlas {
namespace {

constexpr char kHost[] = "127.0.0.1";
/// A picker asks for ten pictures at once.
constexpr int kConnections = 32;
constexpr std::size_t kLargestRequest = 64 << 20;
constexpr char kTypeHeader[] = "Content-Type", kParkedTypeHeader[] = "Parked-Content-Type";

std::string ValueOf(const std::map<std::string, std::string>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

/// The library takes a form apart by itself and refuses one that begins with a line break, as ours
/// does. Without the type it hands the body over as it came.
void ParkContentType(httplib::Request& request) {
    if (auto type = request.headers.extract(kTypeHeader)) {
        type.key() = kParkedTypeHeader;
        request.headers.insert(std::move(type));
    }
}

ServedRequest Read(const httplib::Request& request) {
    ServedRequest read{.method = request.method,
                       .target = request.target,
                       .path = request.path,
                       .query = {request.params.begin(), request.params.end()},
                       .body = request.body};
    for (const auto& [name, value] : request.headers) {
        read.headers[engine::ToLowerAscii(name == kParkedTypeHeader ? kTypeHeader : name)] = value;
    }
    return read;
}

void Write(const ServedReply& reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (!reply.cut_short) return response.set_content(reply.body, reply.type);
    response.set_content_provider(
        reply.body.size(), reply.type,
        [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        });
}

}  // namespace

std::string ServedRequest::Query(const std::string& name) const {
    return ValueOf(query, name);
}

std::string ServedRequest::Header(const std::string& name) const {
    return ValueOf(headers, name);
}

class LoopbackServer::Listener : public httplib::Server {
public:
    /// Gives the port.
    int Start(int port) {
        // The library's own options would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        const int bound = port == 0                   ? bind_to_any_port(kHost)
                          : bind_to_port(kHost, port) ? port
                                                      : 0;
        if (bound <= 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
        // It was built with a queue of five, and a connection beyond that waits a whole second.
        ::listen(svr_sock_, kConnections);
        m_thread = std::jthread([this] { listen_after_bind(); });
        // Until then it could not be stopped.
        while (!is_running()) std::this_thread::yield();
        return bound;
    }
    ~Listener() override { stop(); }

private:
    std::jthread m_thread;
};

LoopbackServer::LoopbackServer(const Handler& handler, int port)
    : m_listener(std::make_unique<Listener>()) {
    const auto serve = [handler](const httplib::Request& request, httplib::Response& response) {
        Write(handler(Read(request)), response);
    };
    m_listener->Get(".*", serve).Post(".*", serve).Put(".*", serve);
    m_listener->set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
        ParkContentType(const_cast<httplib::Request&>(request));
        return httplib::Server::HandlerResponse::Unhandled;
    });
    m_listener->set_payload_max_length(kLargestRequest);
    m_listener->set_keep_alive_max_count(1);
    m_listener->new_task_queue = [] {
        return std::make_unique<httplib::ThreadPool>(kConnections).release();
    };
    m_url = fmt::format("http://{}:{}", kHost, m_listener->Start(port));
}

LoopbackServer::~LoopbackServer() = default;

}  // namespace atlas
