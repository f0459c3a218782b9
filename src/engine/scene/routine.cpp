#include "engine/scene/routine.h"

#include "engine/core/clock.h"
#include "engine/core/lifetime/statics.h"
#include "engine/core/redraw.h"

namespace atlas::engine {
namespace detail {

/// A started routine with the chain of tasks that it is awaiting.
struct Fiber {
    Routine root;
    const Component* owner = nullptr;
    std::coroutine_handle<> resume_at;
    Wait wait;
    double due = 0;
    std::int64_t parked_frame = 0;
    std::int64_t parked_ending = 0;
    bool running = false;
    bool ended = false;

    void Begin() {
        resume_at = root.m_handle;
        Resume();
    }
    void Resume();
    void Stop();
};

namespace {

/// Forgives the rounding in a sum of frame steps.
constexpr double kTimeSlack = 1e-6;

struct Scheduler {
    std::vector<std::shared_ptr<Fiber>> fibers;
    Fiber* current = nullptr;
    /// How many end-of-frame rounds have begun.
    std::int64_t endings = 0;
};
Static<Scheduler> g_scheduler;

bool IsDue(const Fiber& fiber) {
    const bool later = Clock::Frame() > fiber.parked_frame;
    switch (fiber.wait.kind) {
        case Wait::Kind::NextFrame: return later;
        case Wait::Kind::GameTime: return later && Clock::PreciseNow() + kTimeSlack >= fiber.due;
        case Wait::Kind::RealTime: return later && Clock::Real() + kTimeSlack >= fiber.due;
        case Wait::Kind::Condition: return later && fiber.wait.ready();
        case Wait::Kind::Result: return fiber.wait.ready();
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

/// Resumes, in order of starting, the routines that `due` picks, and tells whether there were any.
template <class F>
bool ResumeWhere(F due) {
    bool any = false;
    for (std::size_t i = 0; i < g_scheduler->fibers.size(); ++i) {
        const auto fiber = g_scheduler->fibers[i];
        try {
            // Asking whether it is due runs its wait's condition, which may stop it.
            if (fiber->ended || fiber->running || !due(*fiber) || fiber->ended) continue;
        } catch (...) {
            ReportCallbackFailure();
            fiber->Stop();
            continue;
        }
        any = true;
        // One that waited for the next frame, or for a condition, is often only looking: it tells
        // of its changes as anything else does. One that a timer or a result wakes has something
        // to do.
        const Wait::Kind kind = fiber->wait.kind;
        if (kind == Wait::Kind::GameTime || kind == Wait::Kind::RealTime ||
            kind == Wait::Kind::Result) {
            Redraw::Request();
        }
        fiber->Resume();
    }
    std::erase_if(g_scheduler->fibers, [](const auto& fiber) { return fiber->ended; });
    return any;
}

RoutineHandle Start(const Component* owner, Routine routine) {
    const auto fiber = std::make_shared<Fiber>();
    fiber->root = std::move(routine);
    fiber->owner = owner;
    g_scheduler->fibers.push_back(fiber);
    fiber->Begin();
    return RoutineHandle(fiber);
}

Routine CallAfterRealSeconds(double seconds, Action action) {
    co_await RealSeconds{seconds};
    action();
}

}  // namespace

void Fiber::Resume() {
    Fiber* const outer = std::exchange(g_scheduler->current, this);
    running = true;
    resume_at.resume();
    running = false;
    g_scheduler->current = outer;
    const bool done = root.m_handle.done();
    if (done) Guarded([this] { root.await_resume(); });
    if (done || ended) Stop();
}

void Fiber::Stop() {
    ended = true;
    if (!running) root = {};
}

void Suspend(std::coroutine_handle<> where, Wait wait) {
    Fiber& fiber = *g_scheduler->current;
    fiber.resume_at = where;
    fiber.due = wait.seconds;
    if (wait.kind == Wait::Kind::GameTime) fiber.due += Clock::PreciseNow();
    if (wait.kind == Wait::Kind::RealTime) fiber.due += Clock::Real();
    fiber.wait = std::move(wait);
    fiber.parked_frame = Clock::Frame();
    fiber.parked_ending = g_scheduler->endings;
}

RoutineHandle StartOwned(const Component& owner, Routine routine) {
    return Start(&owner, std::move(routine));
}

void StopOwned(const Component& owner) {
    for (std::size_t i = 0; i < g_scheduler->fibers.size(); ++i) {
        if (g_scheduler->fibers[i]->owner == &owner) g_scheduler->fibers[i]->Stop();
    }
}

void ResumeRoutines() {
    ResumeWhere(IsDue);
    // A result passes up a whole chain of waiting routines within the frame.
    while (
        ResumeWhere([](const Fiber& f) { return f.wait.kind == Wait::Kind::Result && IsDue(f); })) {
    }
}

void ResumeEndOfFrameRoutines() {
    const std::int64_t round = ++g_scheduler->endings;
    ResumeWhere([round](const Fiber& fiber) {
        return fiber.wait.kind == Wait::Kind::EndOfFrame && fiber.parked_ending < round;
    });
}

std::optional<double> SecondsUntilDue() {
    std::optional<double> soonest;
    for (const auto& fiber : g_scheduler->fibers) {
        if (fiber->ended || fiber->running) continue;
        double left = 0;
        switch (fiber->wait.kind) {
            case Wait::Kind::GameTime: left = fiber->due - Clock::PreciseNow(); break;
            case Wait::Kind::RealTime: left = fiber->due - Clock::Real(); break;
            case Wait::Kind::Result: continue;
            default: return 0;
        }
        left = std::max(left, 0.0);
        soonest = std::min(soonest.value_or(left), left);
    }
    return soonest;
}

void StopAllRoutines() {
    for (std::size_t i = 0; i < g_scheduler->fibers.size(); ++i) g_scheduler->fibers[i]->Stop();
    g_scheduler->fibers.clear();
}

}  // namespace detail

bool RoutineHandle::Running() const {
    const auto fiber = Lock();
    return fiber && !fiber->ended;
}

void RoutineHandle::Stop() const {
    if (const auto fiber = Lock()) fiber->Stop();
}

RoutineHandle StartDetached(Routine routine) {
    return detail::Start(nullptr, std::move(routine));
}

RoutineHandle AfterRealSeconds(double seconds, Action action) {
    return StartDetached(detail::CallAfterRealSeconds(seconds, std::move(action)));
}

}  // namespace atlas::engine
