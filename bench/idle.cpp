#include <ctime>

#include "app/app.h"
#include "bench.h"
#include "engine/core/clock.h"
#include "engine/core/system/files.h"
#include "engine/core/text.h"
#include "engine/render/frame.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_system.h"
#include "shell/ui/ui_tips.h"

namespace atlas::bench {
namespace {

constexpr double kPhaseSeconds = 10;
/// The main scene's first moments, while its covers are installed and its pictures decoded, are
/// no part of keeping still.
constexpr double kSettleSeconds = 1;
/// Frames that a tap holds the button down, as a quick click would.
constexpr int kHeldFrames = 3;

/// Processor time of the whole process, every thread of the graphics driver included.
double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

struct Phase {
    const char* name;
    /// Of one core.
    double share = 0;
    double frames_per_second = 0;
};

struct Sample {
    double real = engine::Clock::Real(), processor = ProcessorSeconds();
    std::int64_t frames = engine::FramesDrawn();

    Phase To(const char* name) const {
        const Sample end;
        const double seconds = end.real - real;
        return {name, (end.processor - processor) / seconds, double(end.frames - frames) / seconds};
    }
};

bool TipsShow() {
    return !engine::SceneObject::FindAllOfType<Utility::TipBubble>().empty();
}

/// Where a press reaches the first active object of that name in the UI.
std::optional<engine::Vec2> Reach(std::string_view name) {
    std::optional<engine::Vec2> point;
    for (const engine::Ref<engine::SceneObject>& root : engine::SceneObject::Roots()) {
        root->Visit([&](engine::SceneObject& object) {
            if (!point && object.Active() && object.Name() == name) {
                point = engine::UiSystem::ReachablePoint(object);
            }
            return object.Active() && !point;
        });
    }
    return point;
}

engine::Routine Press(std::string name) {
    const std::optional<engine::Vec2> point = Reach(name);
    if (!point) throw std::runtime_error(fmt::format("{} cannot be reached", name));
    engine::Pointers::Feed(
        {engine::PointerInput::Kind::Down, *point, engine::Pointer::kMouse, engine::Clock::Real()});
    for (int i = 0; i < kHeldFrames; ++i) co_await engine::NextFrame{};
    engine::Pointers::Feed(
        {engine::PointerInput::Kind::Up, *point, engine::Pointer::kMouse, engine::Clock::Real()});
    co_await engine::NextFrame{};
}

/// A routine that a timer wakes has its frame drawn. Phases begin once that frame is, so that the
/// script's own frames are left out.
engine::Task<> Drawn() {
    co_await engine::EndOfFrame{};
}

/// Each wait is long and for time alone, so that the script itself asks for next to no frames.
engine::Routine Script(std::vector<Phase>& phases) {
    try {
        co_await engine::Until([] { return engine::Scenes::ActiveName() == kMainScene; });
        co_await engine::RealSeconds{kSettleSeconds};
        if (!TipsShow()) throw std::runtime_error("no first-use tip shows on the main scene");
        co_await Drawn();
        const Sample tips;
        co_await engine::RealSeconds{kPhaseSeconds};
        phases.push_back(tips.To("tips"));
        while (TipsShow()) co_await engine::RealSeconds{1};
        co_await Drawn();
        const Sample alone;
        co_await engine::RealSeconds{kPhaseSeconds};
        phases.push_back(alone.To("alone"));

        co_await Press("HelpButton");
        if (!engine::SceneObject::Find("HelpPane"))
            throw std::runtime_error("the help did not open");
        co_await engine::RealSeconds{kSettleSeconds};
        co_await Drawn();
        const Sample help;
        co_await engine::RealSeconds{kPhaseSeconds};
        phases.push_back(help.To("help"));
    } catch (const std::exception& error) {
        engine::LogError("the idle scenario failed: {}", error.what());
        engine::ReportCallbackFailure();
    }
    engine::Application::Quit();
}

/// The app's own frame loop in a real window of the offscreen driver, on a fresh data folder, so
/// that the first-use tips show: the share of one core that the process takes while they show,
/// then left alone on the main screen once they have gone, then with the help open. The ratio
/// is the share while alone, taken against one whole core.
const Scenario kIdle("idle", [] {
    std::vector<Phase> phases;
    {
        const engine::TemporaryFolder data;
        engine::Runtime runtime({.display = engine::Display::Offscreen,
                                 .folders = engine::Folders::Under(data.Get()),
                                 .first_pictures = LoadingPictures()});
        InstallApp({});
        engine::StartDetached(Script(phases));
        runtime.Run();
    }
    if (phases.size() != 3) throw std::runtime_error("the idle scenario did not finish");
    std::vector<std::string> parts;
    parts.reserve(phases.size());
    for (const Phase& phase : phases) {
        parts.push_back(fmt::format("{} {:.1f} % of a core, {:.1f} frames/s", phase.name,
                                    100 * phase.share, phase.frames_per_second));
    }
    const Phase& alone = phases[1];
    // A second of processor time for each second of real time is one whole core.
    constexpr double kCore = 1000;
    return Result{
        .timing = {.median = kCore * alone.share,
                   .p99 = kCore * std::max({phases[0].share, alone.share, phases[2].share}),
                   .processor = kCore * alone.share},
        .reference = Timing{kCore, kCore, kCore},
        .note = engine::Join(parts, "; ")};
});

}  // namespace
}  // namespace atlas::bench
