#pragma once

#include <cstdint>

#include "engine/core/log.h"

namespace atlas::engine {

/// Local time.
struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;
};

/// The app's three clocks, in seconds. Main thread only.
class Clock {
public:
    static constexpr float kLongestStep = 0.1f;

    /// Game time since the start: constant within a frame, and it skips what a stall took.
    static float Now();
    static double PreciseNow();
    /// This frame's step of game time.
    static float Delta();
    static std::int64_t Frame();
    /// Real time since the start; it runs on within a frame unless it is simulated.
    static double Real();
    static TimeOfDay OfDay();

    /// Begins a frame that comes `seconds` after the last. Of those, the app `rested` so long with
    /// nothing to do (see `Redraw`): that time counts in full, as the frames that it left out
    /// would have, and the rest is this frame's step.
    static void Advance(double seconds, double rested = 0);
    /// From now on real time is the sum of the frames' steps.
    static void SimulateRealTime();
    /// Sets the time of day, which then runs on with real time.
    static void SetTimeOfDay(TimeOfDay time);
};

}  // namespace atlas::engine
