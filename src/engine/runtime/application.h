#pragma once

#include "engine/core/lifetime/event.h"

namespace atlas::engine {

/// How the frame loop is to run.
struct RunSettings {
    /// Frames a second at most.
    int target_frame_rate = 60;
    /// Whether frames go on while the window is minimised.
    bool run_in_background = false;
    /// Keeps the screen saver away.
    bool never_sleep = false;
};

/// The running app, as its components see it.
class Application {
public:
    static RunSettings& Settings();

    /// Ends the app after this frame.
    static void Quit();
    /// What a person's close asks: `Closing` hears it first, and a handler that has something to
    /// ask before the end, such as unsaved work, sets the flag and calls `Quit` once answered.
    /// Otherwise the same as `Quit`.
    static void Close();
    static Event<bool&>& Closing();
    static bool QuitRequested();
    /// Fires once, however the app ends, while the scene and the workers are still whole.
    static Event<>& Quitting();
};

}  // namespace atlas::engine
