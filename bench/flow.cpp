#include "bench.h"
#include "drive/app_driver.h"
#include "engine/render/frame.h"

namespace atlas::bench {
namespace {

constexpr int kMinutes = 10, kFramesEachSample = 6;
/// Samples lie this far apart in game time, so that they cover both orbits and every stage of the
/// trails.
constexpr float kSampleSeconds = 10;
/// By then every line has run and been drawn once.
constexpr int kWarmUpSamples = 12;

/// The whole cycle, with all organs, the transparent skin, the dial and both cameras.
Result Cycle() {
    AppDriver app({.clock = engine::TimeOfDay{3, 30}});
    app.Ready();
    app.Tap("DialButton");
    app.Tap("DialInner");

    std::vector<Timing> samples;
    int draw_calls = 0;
    double first_memory = 0;
    for (int i = -kWarmUpSamples; i < kMinutes * 60 / kSampleSeconds; ++i) {
        if (i == 0) first_memory = ResidentMegabytes();
        app.Wait(kSampleSeconds);
        const Timing timing = MeasureFrames(app, kFramesEachSample);
        if (i >= 0) samples.push_back(timing);
        draw_calls = std::max(draw_calls, engine::FrameStats().draw_calls);
    }

    std::ranges::sort(samples, {}, &Timing::median);
    Timing whole{.median = samples[samples.size() / 2].median};
    for (const Timing& sample : samples) {
        whole.p99 = std::max(whole.p99, sample.p99);
        whole.processor += sample.processor / samples.size();
    }
    return {.timing = whole,
            .draw_calls = draw_calls,
            .note = fmt::format("memory over {} minutes", kMinutes),
            .growth_mb = ResidentMegabytes() - first_memory};
}

const Scenario kCycle("cycle", Cycle);

}  // namespace
}  // namespace atlas::bench
