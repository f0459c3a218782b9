#include "shell/panels/grace_timer.h"

#include "engine/core/clock.h"

namespace atlas {
namespace {

/// Less than this, in seconds, is rounding and no reason to wait again.
constexpr double kSlack = 1e-3;

}  // namespace

void GraceTimer::Start(float seconds, engine::Action done) {
    if (!Pending()) m_routine = engine::StartDetached(Timer(this, seconds, std::move(done)));
    Extend(seconds);
}

void GraceTimer::Extend(float seconds) {
    m_elasped_time = engine::Clock::PreciseNow() + seconds;
}

engine::Routine GraceTimer::Timer(engine::Ref<GraceTimer> self, double interval,
                                  engine::Action done) {
    for (;;) {
        co_await engine::Seconds{interval};
        if (!self) co_return;
        interval = self->m_elasped_time - engine::Clock::PreciseNow();
        if (interval < kSlack) break;
        engine::LogError("re schedule Timer");
    }
    self->m_routine = engine::RoutineHandle();
    done();
}

}  // namespace atlas
