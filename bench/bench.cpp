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
    return {times[count / 2], times[count * 99 / 100], processor};
}

Timing MeasureFrames(Driver& driver, int count, const std::function<void()>& before) {
    return Measure(count, [&] {
        if (before) before();
        driver.Frames(1, Drawing::Always);
        FinishRendering();
    });
}

double ResidentMegabytes() {
    const auto pages = ParseInt64(Split(ReadFile("/proc/self/statm"), " ").at(1));
    return pages.value() * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Scenario::Scenario(std::string name, std::function<Result()> run)
    : name(std::move(name)), run(std::move(run)) {
    All().push_back(this);
}

std::vector<const Scenario*>& Scenario::All() {
    static std::vector<const Scenario*> all;
    return all;
}

Result MeasureFloor() {
    constexpr int kFrames = 120;
    constexpr float kWholeFigureDistance = 21;

    Driver driver;
    SceneObject& eye = SceneObject::Create("Camera");
    eye.AddComponent<Camera>(CameraSettings{.clear = ClearMode::SolidColor});
    eye.SetPosition({0, 0, -kWholeFigureDistance});
    SceneObject& skin = SceneObject::Create("Skin");
    skin.AddComponent<MeshRenderer>(Resources::Require<Mesh>("models/floor"),
                                    Material::Create("lit"));
    const Timing timing =
        MeasureFrames(driver, kFrames, [&] { skin.Rotate(Euler(0, 360.0f / kFrames, 0)); });
    return {timing, FrameStats().draw_calls};
}

}  // namespace atlas::bench
