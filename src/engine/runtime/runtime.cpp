/*
 * Brings the app up in a fixed order, turns passing time into frames and takes everything down
 * again. The constructor prepares folders, log and preferences before the window, and the window
 * before rendering. `Run` measures the time between frames and hands it to `Step`, which polls the
 * window, runs the world with input, layout and drawing as its stages, and presents the result.
 * What `Step` returns decides whether the loop goes on at the frame rate or rests in the window
 * until something is due.
 */
#include "engine/runtime/runtime.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/async/workers.h"
#include "engine/core/redraw.h"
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

// Making the folder succeeds without a word when it already exists, so the permissions are asked
// for separately. A folder needs the execute bit as well as the write bit before files can be
// created in it.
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
    // "810x1080" gives 810 and 1080. A piece that is no number becomes 0, which the range check
    // turns down. For "810" front and back are the same piece, so only the count of sides catches
    // it.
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
    // Comes before the prefetch below, whose workers read the folders.
    Folders::SetCurrent(folders);
    OpenLog(folders.state / "meridian-atlas.log", options.verbose);
    // Drafts of the settings and the preferences that a stopped run left.
    for (const Path& folder : {folders.config, folders.data}) ClearDrafts(folder);
    Preferences::Open(folders.config / "preferences.json");
    for (const std::string& path : options.first_pictures) Resources::Prefetch<Texture>(path);
    try {
        m_window = std::make_unique<Window>(options.title, options.size, options.display);
        StartRendering();
        Redraw::Request();
    } catch (...) {
        // Those workers read the folders, which do not outlast a failed start.
        Workers::Stop();
        throw;
    }
}

// The window goes after rendering has stopped, since it owns the OpenGL context. It is reset by
// hand because a member would otherwise outlive the body, and so the log.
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
    m_running = true;
    Time::time_point last = Time::now();
    double rested = 0;
    while (!Application::QuitRequested()) {
        const Time::time_point now = Time::now();
        const RunSettings settings = Application::Settings();
        // From the start of the last frame to the start of this one, rest included: a frame of 4
        // ms and a rest of 2 s give 2.004, of which `rested` is 2.
        const double seconds = Span(now - last).count();
        // A frame with a change is followed by one more, whose updates may answer it: what
        // started or was switched on in it, say, has not had its first.
        std::optional<double> due = 0;
        if (!m_window->Minimised()) {
            if (!Step(seconds, Drawing::IfChanged, rested)) due = World::SecondsUntilDue();
        } else if (settings.run_in_background) {
            if (!Step(seconds, Drawing::IfObserved, rested)) due = World::SecondsUntilDue();
        } else {
            // The world stands still here. `due` stays 0, so the loop keeps polling at the frame
            // rate, and as `last` moves on too, the time spent minimised is not made up later.
            m_window->Poll();
        }
        last = now;
        rested = 0;
        // Counted from the start of the frame, so its own work is part of the period: at 60 frames
        // a second it sleeps until 16.5 ms after `now`, and not at all after a longer frame. A
        // rate of 0 counts as 1.
        if (due == 0.0 || Application::QuitRequested()) {
            // A little short of the period: where the swap waits for the display, that sets the
            // pace.
            std::this_thread::sleep_until(now +
                                          Span(0.99 / std::max(settings.target_frame_rate, 1)));
            continue;
        }
        const Time::time_point resting = Time::now();
        m_window->Rest(due);
        rested = Span(Time::now() - resting).count();
    }
}

bool Runtime::Step(double seconds, Drawing drawing, double rested) {
    m_window->Poll();
    bool drawn = false, changed = false;
    // The changes are taken in every mode, even when nothing is drawn, because `Step` returns
    // them.
    const auto draw = [drawing, &drawn, &changed] {
        changed = TakeFrameChanges();
        drawn = drawing == Drawing::Always || (drawing == Drawing::IfChanged && changed) ||
                FrameIsObserved();
        drawn ? RenderFrame() : SkipFrame();
    };
    World::RunFrame(seconds, {TakeInput, UiSystem::UpdateLayout, draw}, rested);
    const bool shown = m_display == Display::Desktop || m_running;
    if (drawn && shown && drawing != Drawing::IfObserved) {
        PresentFrame();
        m_window->Swap();
    }
    return changed;
}

}  // namespace atlas::engine
