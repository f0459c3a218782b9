#pragma once

#include <functional>

#include "engine/core/clock.h"
#include "engine/media/picture.h"
#include "engine/pointer/keyboard.h"
#include "engine/pointer/pointers.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"

namespace atlas::engine {

struct DriverOptions {
    /// Empty for a fresh folder that goes with the driver.
    Path data_dir;
    IVec2 size{810, 1080};
    /// The time of day at the start; none for the real one.
    std::optional<TimeOfDay> clock;
    bool verbose = false;
    /// As for the runtime.
    std::vector<std::string> first_pictures;
};

/// Runs the engine without a display, at a fixed 1/60 s a frame, and uses it as a person would:
/// through the bottom of the input path. Points are screen pixels from the bottom left. A name is
/// an active object's name or the end of its path. What cannot be done throws, and says why.
///
/// Frames are drawn only when someone looks. While workers are busy, they pass no faster than
/// real time.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    /// Passes after a tap, so that the next one counts as a new one.
    static constexpr float kSettleSeconds = 0.6f;

    explicit Driver(const DriverOptions& options = {});
    virtual ~Driver();

    void Frames(int count = 1, Drawing drawing = Drawing::IfObserved);
    void Wait(float seconds);
    /// Whether the condition came to hold within so many seconds; time spent waiting for workers
    /// does not count, up to two minutes.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

    SceneObject& Find(std::string_view name) const;
    bool Shows(std::string_view name) const { return bool(SceneObject::Find(name)); }
    /// Where a press would reach the object, in the UI or in 3D.
    Vec2 Locate(std::string_view name) const;
    /// The text on the object, or else the first that is shown below it.
    std::string TextOf(std::string_view name) const;

    void Tap(std::string_view name) { Tap(Locate(name)); }
    void Tap(Vec2 point);
    void DoubleTap(std::string_view name) { DoubleTap(Locate(name)); }
    void DoubleTap(Vec2 point);
    /// With the left and the right mouse button.
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Orbit(Vec2 from, Vec2 to, float seconds);
    /// Where the mouse is: in the middle of the screen until it has been used.
    void Wheel(float notches);
    /// Into the focused field. A line feed is the return key.
    void Type(std::string_view text);
    void PressKey(Key key);
    void Resize(IVec2 size);

    // The pieces of a gesture, for the mouse or, with an id from 0 up, a finger. No frame passes.
    void Press(Vec2 point, std::int64_t id = Pointer::kMouse);
    void MoveTo(Vec2 point, std::int64_t id = Pointer::kMouse);
    void Release(Vec2 point, std::int64_t id = Pointer::kMouse);

    /// Draws the next frame and gives its picture.
    Picture Shot();
    /// JSON: an array with an entry for each active object.
    std::string Dump() const;

private:
    void Feed(PointerInput::Kind kind, Vec2 point, std::int64_t id = Pointer::kMouse);
    void Click(Vec2 point);
    void Glide(PointerInput::Kind down, PointerInput::Kind up, Vec2 from, Vec2 to, float seconds);

    std::optional<TemporaryFolder> m_freshFolder;
    std::optional<Runtime> m_runtime;
    Vec2 m_mouse;
};

}  // namespace atlas::engine
