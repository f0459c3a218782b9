#pragma once

#include <condition_variable>
#include <set>

#include "account_service/account_service.h"

namespace atlas {

/// A loopback server that remembers its requests and can be made to misbehave. A route is the end
/// of a path; the empty one is every path.
class WatchedServer {
public:
    using Handler = LoopbackServer::Handler;

    explicit WatchedServer(Handler usual = [](const ServedRequest&) { return ServedReply{}; })
        : m_usual(std::move(usual)) {}
    ~WatchedServer() { Release(); }

    const std::string& Url() const { return m_server.Url(); }

    void Intercept(const std::string& route, Handler handler) {
        const std::lock_guard lock(m_mutex);
        m_intercepted[route] = std::move(handler);
    }
    void Intercept(const std::string& route, const ServedReply& reply) {
        Intercept(route, [reply](const ServedRequest&) { return reply; });
    }
    void Behave() {
        const std::lock_guard lock(m_mutex);
        m_intercepted.clear();
    }

    /// Keeps back the replies of a route until `Release`.
    void Hold(const std::string& route) {
        const std::lock_guard lock(m_mutex);
        m_held = route;
    }
    void Release() {
        const std::lock_guard lock(m_mutex);
        m_held.reset();
        m_released.notify_all();
    }

    std::vector<ServedRequest> Requests(const std::string& route = {}) const {
        const std::lock_guard lock(m_mutex);
        std::vector<ServedRequest> found = m_requests;
        std::erase_if(found, [&](const ServedRequest& r) { return !r.path.ends_with(route); });
        return found;
    }

private:
    ServedReply Serve(const ServedRequest& request) {
        std::unique_lock lock(m_mutex);
        Handler handler = m_usual;
        for (const auto& [route, instead] : m_intercepted) {
            if (request.path.ends_with(route)) handler = instead;
        }
        lock.unlock();
        ServedReply reply = handler(request);
        lock.lock();
        m_requests.push_back(request);
        m_released.wait(lock, [&] { return !m_held || !request.path.ends_with(*m_held); });
        return reply;
    }

    Handler m_usual;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::map<std::string, Handler> m_intercepted;
    std::optional<std::string> m_held;
    std::vector<ServedRequest> m_requests;
    LoopbackServer m_server{std::bind_front(&WatchedServer::Serve, this)};
};

/// The stand-in account service with two users, as a base of fixtures: the first one, so that it is
/// up before the app and still there when the app ends.
struct StandInService {
    static constexpr char kPhone[] = "13800000001", kPassword[] = "a b&c";
    static constexpr char kOtherPhone[] = "+86 139", kOtherPassword[] = "密码=?#";

    std::string BaseUrl() const { return server.Url() + AccountService::kPrefix; }

    AccountService service{{{kPhone, "李时珍", kPassword}, {kOtherPhone, "华佗", kOtherPassword}}};
    WatchedServer server{std::bind_front(&AccountService::Answer, &service)};
};

}  // namespace atlas
