#pragma once

#include <functional>
#include <optional>

#include "engine/core/log.h"

namespace atlas::engine {

/// What the layers above the scene do in a frame. Any of them may be empty.
struct FrameSteps {
    /// Pointers, gestures, UI events and trigger contacts.
    std::function<void()> input;
    std::function<void()> layout;
    std::function<void()> draw;
};

/// The scene as a whole: the order of one frame, and the end of it all.
class World {
public:
    /// Runs the frame that comes `seconds` after the last:
    ///   workers' results; a scene that is due; pending starts;
    ///   input;
    ///   updates; routines and delayed calls; tweens; late updates;
    ///   starts of what was added meanwhile; deferred destruction; layout;
    ///   draw;
    ///   end-of-frame routines; deferred destruction.
    /// Only a scene that cannot be built throws out of it.
    /// `rested` is as for `Clock::Advance`.
    static void RunFrame(double seconds, const FrameSteps& steps = {}, double rested = 0);

    /// How long the scene can do without frames while nothing is seen to change: 0 when a frame
    /// is wanted (`Redraw`), a scene is due or a routine waits for one, else the time to its first
    /// timer; none if nothing is due. Real and game time pass alike while the app rests.
    static std::optional<double> SecondsUntilDue();

    /// Destroys every object, stops routines and workers, saves the preferences, and resets
    /// resources and statics.
    static void Shutdown();
};

}  // namespace atlas::engine
