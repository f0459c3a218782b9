#include "engine/runtime/runtime.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/async/workers.h"
#include "engine/core/system/preferences.h"
#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/pointer/keyboard.h"
#include "engine/pointer/pointers.h"
#include "engine/render/frame.h"
#include "engine/render/materials/texture.h"
#include "engine/runtime/application.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace atlas::engine {
namespace {

constexpr int kSmallestSide = 64, kLargestSide = 8192;

void RequireWritable(const Path& folder) {
    try {
        std::filesystem::create_directories(folder);
        if (::access(folder.c_str(), W_OK | X_OK) == 0) return;
    } catch (const std::filesystem::filesystem_error& e) {
        throw FileError(folder, "the data folder cannot be made: " + e.code().message());
    }
    throw FileError(folder, "the data folder cannot be written to");
}

void TakeInput() {
    Keyboard::Process();
    Pointers::Process();
    Guarded(UiSystem::DispatchEvents);
    Physics::ReportContacts();
}

}  // namespace

std::optional<IVec2> ParseSize(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::vector<std::string> sides = Split(text, "x");
    const IVec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw std::runtime_error(
            fmt::format("\"{}\" is no size: write WxH, each side from {} to {}", text,
                        kSmallestSide, kLargestSide));
    }
    return size;
}

Runtime::Runtime(const RuntimeOptions& options) : m_display(options.display) {
    const Folders& folders = options.folders;
    if (!std::filesystem::is_directory(folders.package / "shaders")) {
        throw FileError(folders.package, "the app's content is missing; scripts/run makes it");
    }
    for (const Path& folder : {folders.data, folders.config, folders.state})
        RequireWritable(folder);
    Folders::SetCurrent(folders);
    OpenLog(folders.state / "meridian-atlas.log", options.verbose);
    // Drafts of the settings and the preferences that a stopped run left.
    for (const Path& folder : {folders.config, folders.data}) ClearDrafts(folder);
    Preferences::Open(folders.config / "preferences.json");
    for (const std::string& path : options.first_pictures) Resources::Prefetch<Texture>(path);
    try {
        m_window = std::make_unique<Window>(options.title, options.size, options.display);
        StartRendering();
    } catch (...) {
        // Those workers read the folders, which do not outlast a failed start.
        Workers::Stop();
        throw;
    }
}

Runtime::~Runtime() {
    Guarded([] { Application::Quitting().Fire(); });
    World::Shutdown();
    StopRendering();
    m_window.reset();
    CloseLog();
}

void Runtime::Run() {
    using Time = std::chrono::steady_clock;
    using Span = std::chrono::duration<double>;
    Time::time_point last = Time::now();
    while (!Application::QuitRequested()) {
        const Time::time_point now = Time::now();
        const RunSettings settings = Application::Settings();
        if (!m_window->Minimised()) {
            Step(Span(now - last).count());
        } else if (settings.run_in_background) {
            Step(Span(now - last).count(), Drawing::IfObserved);
        } else {
            m_window->Poll();
        }
        last = now;
        // A little short of the period: where the swap waits for the display, that sets the pace.
        std::this_thread::sleep_until(now + Span(0.99 / std::max(settings.target_frame_rate, 1)));
    }
}

void Runtime::Step(double seconds, Drawing drawing) {
    m_window->Poll();
    const auto draw = [drawing] {
        drawing == Drawing::Always || FrameIsObserved() ? RenderFrame() : SkipFrame();
    };
    World::RunFrame(seconds, {TakeInput, UiSystem::UpdateLayout, draw});
    if (m_display == Display::Desktop && drawing == Drawing::Always) {
        PresentFrame();
        m_window->Swap();
    }
}

}  // namespace atlas::engine
