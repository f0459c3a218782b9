#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/async/future.h"
#include "engine/core/lifetime/event.h"

/// Work that takes time, written top to bottom. A routine is a coroutine that does nothing until it
/// is started (`Component::StartRoutine`, `Spawn`) or awaited by another; it then runs at once up
/// to its first wait. Stopping it unwinds its locals, and those of the routines it is awaiting.
///
/// Pass arguments by value, and never make a capturing lambda a coroutine. GCC 12 destroys a lambda
/// or braced aggregate twice when it is written inside a `co_await` expression: unless it holds
/// only pointers and numbers, give it a name on a line of its own first.
namespace atlas::engine {

class Component;

namespace detail {

struct Fiber;

struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition, Result };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> ready;
};

/// Parks the running routine, to go on at `where`.
void Suspend(std::coroutine_handle<> where, Wait wait);

template <Wait::Kind kKind>
struct TimedWait {
    double seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> where) const { Suspend(where, {kKind, seconds}); }
    void await_resume() const {}
};

template <class T>
struct TaskResult {
    std::optional<T> value;
    void return_value(T result) { value.emplace(std::move(result)); }
};
template <>
struct TaskResult<void> {
    void return_void() {}
};

}  // namespace detail

/// `co_await NextFrame{}` goes on after the next frame's updates.
using NextFrame = detail::TimedWait<detail::Wait::Kind::NextFrame>;
/// Goes on once this frame is drawn; from such a routine, once the next one is.
using EndOfFrame = detail::TimedWait<detail::Wait::Kind::EndOfFrame>;
/// `co_await Seconds{2}`: of game time, and at least until the next frame.
using Seconds = detail::TimedWait<detail::Wait::Kind::GameTime>;
using RealSeconds = detail::TimedWait<detail::Wait::Kind::RealTime>;

/// Goes on when the condition holds: at once if it does, else it is asked once a frame.
class Until {
public:
    explicit Until(std::function<bool()> condition) : m_condition(std::move(condition)) {}

    bool await_ready() const { return m_condition(); }
    void await_suspend(std::coroutine_handle<> where) const {
        detail::Suspend(where,
                        {detail::Wait::Kind::Condition, 0, [this] { return m_condition(); }});
    }
    void await_resume() const {}

private:
    std::function<bool()> m_condition;
};

/// A routine that gives a `T`. Awaiting it runs it as part of the awaiting routine, and hands over
/// what it returns or throws.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        std::coroutine_handle<> caller;
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        auto final_suspend() noexcept {
            struct ToCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(Handle done) noexcept {
                    const auto next = done.promise().caller;
                    return next ? next : std::noop_coroutine();
                }
            };
            return ToCaller{};
        }
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Task() {
        if (m_handle) m_handle.destroy();
    }

    bool await_ready() const {
        // Run from here, so that a long loop over tasks that never wait does not pile up stack.
        m_handle.resume();
        return m_handle.done();
    }
    void await_suspend(std::coroutine_handle<> caller) const { m_handle.promise().caller = caller; }
    T await_resume() const {
        if (m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(*m_handle.promise().value);
    }

private:
    friend struct detail::Fiber;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

using Routine = Task<void>;

namespace detail {

template <class T>
class FutureWait {
public:
    explicit FutureWait(Future<T> future) : m_future(std::move(future)) {}

    bool await_ready() const { return m_future.Done(); }
    void await_suspend(std::coroutine_handle<> where) const {
        Suspend(where, {Wait::Kind::Result, 0, [this] { return m_future.Done(); }});
    }
    T await_resume() const { return m_future.Get(); }

private:
    Future<T> m_future;
};

}  // namespace detail

/// Goes on at once if the future is done, else among the routines of the frame that finds it so.
template <class T>
detail::FutureWait<T> operator co_await(const Future<T>& future) {
    return detail::FutureWait<T>(future);
}

/// Names a started routine or delayed call.
class RoutineHandle : public WeakHandle<detail::Fiber> {
public:
    using WeakHandle::WeakHandle;

    bool Running() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;
};

/// Starts a routine that no component owns: it outlives scenes, so it holds `Ref`s, not `this`.
/// What it throws is reported as a failed callback.
RoutineHandle StartDetached(Routine routine);

/// Calls back after `seconds` of real time, whatever becomes of the scene.
RoutineHandle AfterRealSeconds(double seconds, Action action);

namespace detail {

template <class T>
Routine Fulfil(Task<T> task, Future<T> future) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            future.Complete();
        } else {
            T value = co_await task;
            future.Complete(std::move(value));
        }
    } catch (...) {
        future.Fail(std::current_exception());
    }
}

RoutineHandle StartOwned(const Component& owner, Routine routine);
void StopOwned(const Component& owner);
void ResumeRoutines();
void ResumeEndOfFrameRoutines();
void StopAllRoutines();
/// How long the routines can do without frames: 0 while one waits for a frame or a condition,
/// else until the first wait for time runs out; none if all wait for results or nothing.
std::optional<double> SecondsUntilDue();

}  // namespace detail

/// Starts a task now, owned by nobody; any number of routines can await its outcome.
template <class T>
Future<T> Spawn(Task<T> task) {
    Future<T> future;
    StartDetached(detail::Fulfil(std::move(task), future));
    return future;
}

}  // namespace atlas::engine
