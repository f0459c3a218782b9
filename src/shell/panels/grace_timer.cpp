#include "shell/panels/grace_timer.h"

#include "engine/core/clock.h"

namespace atlas {
namespace {

/// Less than this, in seconds, is rounding and no reason to wait again.
constexpr double kSlack = 1e-3;

}  // namespace

void GraceTimer::Start(float seconds, Action done) {
    if (!Pending()) m_routine = StartDetached(Timer(this, seconds, std::move(done)));
    Extend(seconds);
}

void GraceTimer::Extend(float seconds) {
    m_elasped_time = Clock::PreciseNow() + seconds;
}

Routine GraceTimer::Timer(Ref<GraceTimer> self, double interval, Action done) {
    for (;;) {
        co_await Seconds{interval};
        if (!self) co_return;
        interval = self->m_elasped_time - Clock::PreciseNow();
        if (interval < kSlack) break;
        LogError("re schedule Timer");
    }
    self->m_routine = RoutineHandle();
    done();
}

}  // namespace atlas
