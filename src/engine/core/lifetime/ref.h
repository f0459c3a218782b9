#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/log.h"

namespace atlas::engine {

class Tracked;

namespace detail {

/// Outlives its target, so that handles can tell that the target has gone.
struct Life {
    Tracked* target = nullptr;
    /// While a tree of objects is being copied: the life of the target's copy.
    std::shared_ptr<Life> twin;
};

inline thread_local bool g_copyingTree = false;
/// How many live handlers copies have dropped so far, so that a copy of a template can tell.
inline thread_local int g_droppedHandlers = 0;

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);
[[noreturn]] void ThrowUntracked(const std::type_info& type);

}  // namespace detail

/// The base of anything that a `Ref` can point at and that a `Delegate` can outlive: scene objects,
/// components, and any plain class that listens to events or is installed as a service.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked& other);
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    /// False once destroyed. A scene object's or component's memory lasts until the end of that
    /// frame, so a method may ask this after calling out.
    bool Alive() const { return m_life->target != nullptr; }
    const std::shared_ptr<detail::Life>& Life() const { return m_life; }

protected:
    /// Empties every handle to this object.
    void Expire() { m_life->target = nullptr; }

private:
    std::shared_ptr<detail::Life> m_life;
};

/// The tracked object that `pointer` is a part of, if it is one.
template <class T>
const Tracked* AsTracked(const T* pointer) {
    if constexpr (std::is_convertible_v<const T*, const Tracked*>) {
        return pointer;
    } else {
        return dynamic_cast<const Tracked*>(pointer);
    }
}

/// A weak handle: empty once its target is destroyed, and following it then throws. `T` is a
/// `Tracked` class or any interface that one implements, and may be incomplete where the handle is
/// only stored. When a tree is instantiated, handles into it are re-aimed at the copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target) return;
        const Tracked* tracked = AsTracked(target);
        if (!tracked) detail::ThrowUntracked(typeid(*target));
        m_life = tracked->Life();
        m_offset = reinterpret_cast<const char*>(target) - reinterpret_cast<const char*>(tracked);
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    Ref(const Ref& other)
        : m_life(detail::g_copyingTree && other.m_life && other.m_life->twin ? other.m_life->twin
                                                                             : other.m_life),
          m_offset(other.m_offset) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref& other) { return *this = Ref(other); }
    Ref& operator=(Ref&&) noexcept = default;

    /// Null when empty. Do not keep it beyond the call.
    T* Get() const {
        if (!*this) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(m_life->target) + m_offset);
    }
    T* operator->() const {
        if (!*this) detail::ThrowEmptyRef(typeid(T*));
        return Get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return m_life && m_life->target; }

    /// The same target as a `U`; empty if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    std::shared_ptr<detail::Life> m_life;
    std::ptrdiff_t m_offset = 0;
};

/// Names, weakly, something that goes on by itself (a routine, a tween): dropping the handle does
/// not stop it. The copy in an instantiated tree names nothing.
template <class State>
class WeakHandle {
public:
    WeakHandle() = default;
    explicit WeakHandle(std::weak_ptr<State> state) : m_state(std::move(state)) {}
    WeakHandle(const WeakHandle& other) {
        if (!detail::g_copyingTree) m_state = other.m_state;
    }
    WeakHandle& operator=(const WeakHandle&) = default;

protected:
    /// Null once it has ended.
    std::shared_ptr<State> Lock() const { return m_state.lock(); }

private:
    std::weak_ptr<State> m_state;
};

}  // namespace atlas::engine
