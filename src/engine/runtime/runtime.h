#pragma once

#include "engine/core/system/files.h"
#include "engine/runtime/window.h"

namespace atlas::engine {

struct RuntimeOptions {
    std::string title = "Meridian Atlas";
    std::optional<IVec2> size;
    Display display = Display::Desktop;
    Folders folders = Folders::Standard();
    bool verbose = false;
    /// Package pictures that the first frame shows, decoded on workers while the window opens.
    std::vector<std::string> first_pictures;
};

/// "810x1080" as a size; none for an empty text. Throws for anything else.
std::optional<IVec2> ParseSize(std::string_view text);

enum class Drawing {
    Always,
    /// Only when the picture can differ from the last one (`Redraw`), or something observes it.
    IfChanged,
    /// Only when something would notice the difference.
    IfObserved,
};

/// One run of the app: the folders, log, preferences and window, and the loop that turns them into
/// frames. When it ends, so does the scene. Only one exists at a time.
class Runtime {
public:
    /// Throws, with a line for the user, when the app cannot run here.
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();

    /// Frames in real time, until the app quits. A frame is drawn and presented only when its
    /// picture can differ from the last one; while nothing changes the loop sleeps until the next
    /// event, wake or due routine (`World::SecondsUntilDue`), and the frames it leaves out cost
    /// nothing but their game time, which the next frame makes up.
    void Run();
    /// One frame, `seconds` after the last, of which it `rested` so long (`Clock::Advance`).
    /// Presents what it draws, on the desktop unless it draws only what is observed. Tells
    /// whether its picture could differ from the last, drawn or not.
    bool Step(double seconds, Drawing drawing = Drawing::Always, double rested = 0);

private:
    Display m_display;
    /// Set by `Run`, which presents even without a desktop, as a real window's loop would.
    bool m_running = false;
    std::unique_ptr<Window> m_window;
};

}  // namespace atlas::engine
