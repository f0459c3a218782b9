#pragma once

#include <cassert>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/redraw.h"

namespace atlas::engine {

/// A result that comes later. Copies share it. It is completed and read on the main thread only;
/// a routine waits for it with `co_await`.
template <class T = void>
class Future {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool Done() const { return m_state->value || m_state->error; }

    /// The value of a finished future, or what it failed with, thrown.
    T Get() const {
        assert(Done());
        if (m_state->error) std::rethrow_exception(m_state->error);
        if constexpr (!std::is_void_v<T>) return *m_state->value;
    }

    /// Calls back once it is done: at once if it already is.
    void Then(std::function<void(const Future&)> callback) const {
        if (Done()) return callback(*this);
        m_state->callbacks.push_back(std::move(callback));
    }

    /// The first outcome stands; later ones are ignored.
    void Complete(Value value = {}) const {
        if (Done()) return;
        m_state->value.emplace(std::move(value));
        Notify();
    }
    void Fail(std::exception_ptr error) const {
        if (Done()) return;
        m_state->error = std::move(error);
        Notify();
    }

private:
    struct State {
        std::optional<Value> value;
        std::exception_ptr error;
        std::vector<std::function<void(const Future&)>> callbacks;
    };

    void Notify() const {
        // Routines that wait for it go on in the next frame, which must come.
        Redraw::Request();
        const Future held = *this;
        const auto callbacks = std::move(m_state->callbacks);
        for (const auto& callback : callbacks) Guarded([&] { callback(held); });
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace atlas::engine
