#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "bench.h"
#include "drive/app_driver.h"
#include "engine/render/frame.h"
#include "engine/scene/scenes.h"

namespace atlas::bench {
namespace {

/// Of each kind, taken in turns so that both meet the same load on a shared machine.
constexpr int kStarts = 9;
/// The loading bar rises by one percent a frame, so it cannot be full sooner.
constexpr int kBarFrames = 100;
constexpr double kFrameRate = 60;

/// From nothing to the first frame drawn and finished, and the draw calls of that frame. Ending
/// the driver is no part of a start: it waits for the jobs that the first frame set going.
struct FirstFrame {
    explicit FirstFrame(std::function<std::unique_ptr<engine::Driver>()> start)
        : start(std::move(start)) {}

    /// Times one start; the driver ends outside the clock.
    void Once(bool counted = true) {
        const Timing one = Measure(
            1,
            [this] {
                driver = start();
                driver->Frames(1, engine::Drawing::Always);
                engine::FinishRendering();
                draw_calls = engine::FrameStats().draw_calls;
            },
            0, [this] { driver.reset(); });
        if (!counted) return;
        times.push_back(one.median);
        processor_sum += one.processor;
    }

    Timing Timed() {
        std::ranges::sort(times);
        return {times[times.size() / 2], times.back(), processor_sum / double(times.size())};
    }

    std::function<std::unique_ptr<engine::Driver>()> start;
    std::unique_ptr<engine::Driver> driver;
    int draw_calls = 0;
    std::vector<double> times;
    double processor_sum = 0;
};

/// The bare window's first frames and the app's, one of each in turn, after one of each to warm up.
std::pair<Timing, Timing> FirstFrames(FirstFrame& bare, FirstFrame& app) {
    bare.Once(false);
    app.Once(false);
    for (int i = 0; i < kStarts; ++i) {
        bare.Once();
        app.Once();
    }
    return {bare.Timed(), app.Timed()};
}

/// Seconds from the first frame to the first of the main scene, with frames drawn at the app's
/// rate or as fast as they come, and how many frames that took.
std::pair<double, int> MainSceneAtFrameRate() {
    using Time = std::chrono::steady_clock;
    AppDriver app;
    const Time::time_point start = Time::now();
    int frames = 0;
    while (engine::Scenes::ActiveName() != kMainScene) {
        app.Frames(1, engine::Drawing::Always);
        engine::FinishRendering();
        std::this_thread::sleep_until(start +
                                      ++frames * std::chrono::duration<double>(1 / kFrameRate));
    }
    app.Frames(1, engine::Drawing::Always);
    engine::FinishRendering();
    return {std::chrono::duration<double>(Time::now() - start).count(), frames + 1};
}

/// The app's first frame, the loading scene's, against a bare window and GL context's; then how
/// long the main scene takes to follow the full bar.
const Scenario kStart("start", [] {
    FirstFrame bare_start([] { return std::make_unique<engine::Driver>(); });
    FirstFrame app_start([] { return std::make_unique<AppDriver>(); });
    const auto [bare, app] = FirstFrames(bare_start, app_start);
    const int draw_calls = app_start.draw_calls;
    const auto [seconds, frames] = MainSceneAtFrameRate();
    const double late = seconds - kBarFrames / kFrameRate;
    return Result{.timing = app,
                  .draw_calls = draw_calls,
                  .reference = bare,
                  .note = fmt::format("main scene after {:.2f} s, {} frames: {:.2f} s after the "
                                      "bar's 100; a bare window's first frame {:.0f} ms",
                                      seconds, frames, late, bare.median)};
});

}  // namespace
}  // namespace atlas::bench
