#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/lifetime/ref.h"

namespace atlas::engine {

namespace detail {

/// What makes two delegates the same, and whether one can still be called.
struct Callee {
    const void* object = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    std::shared_ptr<Life> life;

    bool Dead() const { return life && !life->target; }
    bool Same(const Callee& other) const {
        return this == &other || (object && object == other.object && life == other.life &&
                                  std::memcmp(method, other.method, sizeof method) == 0);
    }
};

}  // namespace detail

template <class Signature>
class Delegate;

/// A callback that can be compared. Made from (object, method) or a plain function, it equals any
/// other made from the same; made from a closure, it equals only its own copies.
///
///     {this, &Dial::OnTick}       weak: dead once `this` is destroyed
///     {strategy, &Loop::OnEnd}    from a shared_ptr: keeps the object alive
///     {this, [this] { ... }}      a closure that dies with `this`
///     [] { ... }                  a closure that never dies: capture `Ref`s, not pointers
///
/// Instantiating a tree leaves the delegates in the copy empty.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F callable)
        : m_target(std::make_shared<Target>()) {
        if constexpr (std::is_pointer_v<F>) m_target->object = reinterpret_cast<void*>(callable);
        m_target->call = std::move(callable);
    }

    template <class F>
    requires(!std::is_member_pointer_v<F> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(const Tracked* owner, F callable)
        : Delegate(std::move(callable)) {
        m_target->life = owner->Life();
    }

    /// An object that is not `Tracked` has to withdraw its delegates before it ends.
    template <class T, class M, class C>
    Delegate(T* object, M C::*method) {
        Bind<C>(object, method);
        m_target->call = [self = static_cast<C*>(object), method](Args... args) -> R {
            return static_cast<R>((self->*method)(std::forward<Args>(args)...));
        };
    }
    template <class T, class M, class C>
    Delegate(const Ref<T>& object, M C::*method) : Delegate(&*object, method) {}
    template <class T, class M, class C>
    Delegate(std::shared_ptr<T> object, M C::*method) {
        Bind<C>(object.get(), method);
        m_target->call = [object = std::move(object), method](Args... args) -> R {
            return static_cast<R>((object.get()->*method)(std::forward<Args>(args)...));
        };
    }

    Delegate(const Delegate& other) : m_target(detail::g_copyingTree ? nullptr : other.m_target) {
        if (detail::g_copyingTree && other) ++detail::g_droppedHandlers;
    }
    Delegate(Delegate&&) noexcept = default;
    Delegate& operator=(const Delegate&) = default;
    Delegate& operator=(Delegate&&) noexcept = default;

    /// False when empty or dead.
    explicit operator bool() const { return m_target && !m_target->Dead(); }

    /// Calling an empty delegate throws. A dead one does nothing, or throws if it owes a result.
    R operator()(Args... args) const {
        if (!m_target) throw std::bad_function_call();
        if (m_target->Dead()) {
            if constexpr (std::is_void_v<R>) return;
            throw std::bad_function_call();
        }
        // The callback may overwrite or destroy the delegate that it was called through.
        const auto held = m_target;
        return held->call(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.m_target && b.m_target ? a.m_target->Same(*b.m_target) : a.m_target == b.m_target;
    }

private:
    struct Target : detail::Callee {
        std::function<R(Args...)> call;
    };

    template <class C, class T, class Method>
    void Bind(T* object, Method method) {
        static_assert(sizeof method == sizeof Target::method);
        if (!object) detail::ThrowEmptyRef(typeid(T*));
        m_target = std::make_shared<Target>();
        m_target->object = static_cast<const C*>(object);
        std::memcpy(m_target->method, &method, sizeof method);
        if constexpr (std::is_polymorphic_v<T>) {
            if (const Tracked* tracked = AsTracked(object)) m_target->life = tracked->Life();
        }
    }

    std::shared_ptr<Target> m_target;
};

using Action = Delegate<void()>;

/// An ordered list of handlers. Handlers may add, remove, fire again or destroy the event's owner.
/// A copy of an event has no handlers.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event& other) {
        if (detail::g_copyingTree && !other.Empty()) ++detail::g_droppedHandlers;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(const Event&) = delete;
    Event& operator=(Event&&) noexcept = default;

    /// Appends, even if an equal handler is there already. An empty handler is ignored.
    void Add(Handler handler) {
        std::erase_if(m_handlers, [](const Handler& h) { return !h; });
        if (handler) m_handlers.push_back(std::move(handler));
    }
    /// Takes out the last equal handler, if there is one.
    void Remove(const Handler& handler) {
        for (auto at = m_handlers.end(); at != m_handlers.begin();) {
            if (*--at != handler) continue;
            const Handler held = std::move(*at);
            m_handlers.erase(at);
            return;
        }
    }
    template <class Object, class F>
    void Add(Object&& object, F&& callable) {
        Add(Handler(std::forward<Object>(object), std::forward<F>(callable)));
    }
    template <class Object, class M, class C>
    void Remove(Object&& object, M C::*method) {
        Remove(Handler(std::forward<Object>(object), method));
    }
    void Clear() { const auto held = std::move(m_handlers); }

    /// Whether no living handler is listening.
    bool Empty() const {
        for (const Handler& handler : m_handlers) {
            if (handler) return false;
        }
        return true;
    }

    /// Calls, in order, the handlers that are present now and still alive at their turn. What one
    /// throws ends the round and reaches the caller.
    void Fire(Args... args) const {
        const std::vector<Handler> round = m_handlers;
        for (const Handler& handler : round) handler(args...);
    }

private:
    std::vector<Handler> m_handlers;
};

/// Whether `ForEachEvent` adds a listener or takes it out.
enum class Listening { Add, Remove };

/// Adds `listener` to, or takes it out of, each event, given in turn with the listener's method
/// that it calls. A hub of events lists its events once, in one function, for both:
///
///     void Hub::Listen(engine::Listening how, Listener& listener) {
///         engine::ForEachEvent(how, &listener, m_shown, &Listener::OnShown,
///                              m_hidden, &Listener::OnHidden);
///     }
template <class Listener>
void ForEachEvent(Listening, Listener*) {}

template <class Listener, class E, class M, class... Rest>
void ForEachEvent(Listening how, Listener* listener, E& event, M method, Rest&&... rest) {
    if (how == Listening::Add) {
        event.Add(listener, method);
    } else {
        event.Remove(listener, method);
    }
    ForEachEvent(how, listener, std::forward<Rest>(rest)...);
}

}  // namespace atlas::engine
