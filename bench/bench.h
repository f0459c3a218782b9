#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/driver.h"

namespace atlas::bench {

/// Milliseconds for one repetition.
struct Timing {
    double median = 0, p99 = 0;
    /// The mean processor time of all threads, which other load on the machine disturbs less.
    double processor = 0;
};

/// Times `count` calls of `step`, after a few that warm things up. `untimed` runs after each
/// call, outside the clock.
Timing Measure(int count, const std::function<void()>& step, int warm_up = 5,
               const std::function<void()>& untimed = {});
/// The same for drawn frames, each waited for. `before` runs ahead of each, and is timed with it.
Timing MeasureFrames(engine::Driver& driver, int count, const std::function<void()>& before = {});

/// The process's resident memory now, in megabytes.
double ResidentMegabytes();

struct Result {
    Timing timing;
    int draw_calls = 0;
    /// What the ratio is taken to; the floor if there is none.
    std::optional<Timing> reference;
    /// Anything else that was measured, for the reader.
    std::string note;
    /// How far the resident memory grew over the part that it watched, in megabytes, where it
    /// watches one.
    std::optional<double> growth_mb;
};

/// Define one as a constant to enrol a scenario. It makes its own driver, at the default size.
struct Scenario {
    Scenario(std::string name, std::function<Result()> run);

    static std::vector<const Scenario*>& All();

    std::string name;
    std::function<Result()> run;
};

/// The bare skin alone, whole in view, with the plain lit shader.
Result MeasureFloor();

}  // namespace atlas::bench
