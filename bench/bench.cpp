/*
 * Times repeated work and holds the list of enrolled scenarios. A step first runs a few times
 * unmeasured, then the given number of times under both a wall clock and the process's processor
 * clock. Timing frames is the same loop around one drawn and finished frame, and the floor uses
 * that to time a lone turning model.
 */
#include "bench.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/scene/resources.h"

namespace atlas::bench {

Timing Measure(int count, const std::function<void()>& step, int warm_up,
               const std::function<void()>& untimed) {
    for (int i = 0; i < warm_up; ++i) {
        step();
        if (untimed) untimed();
    }
    std::vector<double> times;
    std::clock_t processor_ticks = 0;
    for (int i = 0; i < count; ++i) {
        const std::clock_t processor_start = std::clock();
        const auto start = std::chrono::steady_clock::now();
        step();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        processor_ticks += std::clock() - processor_start;
        times.push_back(took.count());
        if (untimed) untimed();
    }
    const double processor = 1000.0 * processor_ticks / CLOCKS_PER_SEC / count;
    std::ranges::sort(times);
    // The sorted times are indexed directly, so `count` must be at least 1. With 120 times the
    // median is index 60 and p99 is index 118; with a single one both are index 0.
    return {times[count / 2], times[count * 99 / 100], processor};
}

Timing MeasureFrames(engine::Driver& driver, int count, const std::function<void()>& before) {
    return Measure(count, [&] {
        if (before) before();
        driver.Frames(1, engine::Drawing::Always);
        // Waiting inside the step puts the rendering itself on the clock, not just its submission.
        engine::FinishRendering();
    });
}

double ResidentMegabytes() {
    // The second field of statm is the resident size, counted in pages.
    const auto pages =
        engine::ParseInt64(engine::Split(engine::ReadFile("/proc/self/statm"), " ").at(1));
    return pages.value() * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Scenario::Scenario(std::string name, std::function<Result()> run)
    : name(std::move(name)), run(std::move(run)) {
    All().push_back(this);
}

std::vector<const Scenario*>& Scenario::All() {
    // Built on first use, because scenarios enrol from static constructors in several files, whose
    // order is not fixed.
    static std::vector<const Scenario*> all;
    return all;
}

Result MeasureFloor() {
    constexpr int kFrames = 120;
    constexpr float kWholeFigureDistance = 21;

    engine::Driver driver;
    engine::SceneObject& eye = engine::SceneObject::Create("Camera");
    eye.AddComponent<engine::Camera>(
        engine::CameraSettings{.clear = engine::ClearMode::SolidColor});
    eye.SetPosition({0, 0, -kWholeFigureDistance});
    engine::SceneObject& skin = engine::SceneObject::Create("Skin");
    skin.AddComponent<engine::MeshRenderer>(
        engine::Resources::Require<engine::Mesh>("models/floor"), engine::Material::Create("lit"));
    const Timing timing =
        MeasureFrames(driver, kFrames, [&] { skin.Rotate(engine::Euler(0, 360.0f / kFrames, 0)); });
    return {timing, engine::FrameStats().draw_calls};
}

}  // namespace atlas::bench
