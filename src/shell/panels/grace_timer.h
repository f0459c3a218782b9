#pragma once

#include "engine/scene/routine.h"

namespace atlas {

/// Calls back once the user has been quiet for a while, in game time. It runs on while the panel
/// that holds it is switched off, and ends with it.
class GraceTimer : public engine::Tracked {
public:
    bool Pending() const { return m_routine.Running(); }
    /// Calls `done` in `seconds`. While a call is pending, only postpones that one.
    void Start(float seconds, engine::Action done);
    /// Postpones a pending call.
    void Extend(float seconds);

private:
    static engine::Routine Timer(engine::Ref<GraceTimer> self, double interval,
                                 engine::Action done);

    /// The game time at which the call is due.
    double m_elasped_time = 0;
    engine::RoutineHandle m_routine;
};

}  // namespace atlas
