#include <chrono>
#include <thread>

#include "bench.h"
#include "drive/app_driver.h"
#include "engine/render/frame.h"
#include "engine/scene/scenes.h"

namespace atlas::bench {
namespace {

constexpr int kStarts = 5;
/// The loading bar rises by one percent a frame, so it cannot be full sooner.
constexpr int kBarFrames = 100;
constexpr double kFrameRate = 60;

/// From nothing to the first frame drawn and finished, and the draw calls of that frame. Ending
/// the driver is no part of a start: it waits for the jobs that the first frame set going.
std::pair<Timing, int> FirstFrame(const std::function<std::unique_ptr<Driver>()>& start) {
    int draw_calls = 0;
    std::unique_ptr<Driver> driver;
    const Timing timing = Measure(
        kStarts,
        [&] {
            driver = start();
            driver->Frames(1, Drawing::Always);
            FinishRendering();
            draw_calls = FrameStats().draw_calls;
        },
        1, [&] { driver.reset(); });
    return {timing, draw_calls};
}

/// Seconds from the first frame to the first of the main scene, with frames drawn at the app's
/// rate or as fast as they come, and how many frames that took.
std::pair<double, int> MainSceneAtFrameRate() {
    using Time = std::chrono::steady_clock;
    AppDriver app;
    const Time::time_point start = Time::now();
    int frames = 0;
    while (Scenes::ActiveName() != kMainScene) {
        app.Frames(1, Drawing::Always);
        FinishRendering();
        std::this_thread::sleep_until(start +
                                      ++frames * std::chrono::duration<double>(1 / kFrameRate));
    }
    app.Frames(1, Drawing::Always);
    FinishRendering();
    return {std::chrono::duration<double>(Time::now() - start).count(), frames + 1};
}

/// The app's first frame, the loading scene's, against a bare window and GL context's; then how
/// long the main scene takes to follow the full bar.
const Scenario kStart("start", [] {
    const Timing bare = FirstFrame([] { return std::make_unique<Driver>(); }).first;
    const auto [app, draw_calls] = FirstFrame([] { return std::make_unique<AppDriver>(); });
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
