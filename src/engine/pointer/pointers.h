#pragma once

#include <span>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/maths.h"

namespace atlas::engine {

/// A finger on the screen, or the mouse with its left button down. Positions are screen pixels.
struct Pointer {
    static constexpr std::int64_t kMouse = -1;

    std::int64_t id = kMouse;
    Vec2 position;
    /// The sum of this frame's movement.
    Vec2 delta;
    Vec2 press_position;
    /// When it went down and when it last changed, in seconds by the device's own stamps, which a
    /// slow frame does not stretch.
    double press_time = 0, time = 0;
    /// How many inputs had been fed before the one that pressed it (see `Pointers::FedCount`).
    std::uint64_t press_order = 0;
};

struct PointerChange {
    enum class Phase { Pressed, Moved, Released };
    Phase phase;
    Pointer pointer;
};

/// One frame's step of fingers moving together, or of the mouse standing in for two.
struct TransformStep {
    /// The centre of the fingers.
    Vec2 position;
    Vec2 delta;
    /// A ratio; 1 is no change.
    float scale = 1;
    /// Degrees, anticlockwise.
    float twist = 0;
};

/// What a device reports.
struct PointerInput {
    enum class Kind {
        Down,
        Move,
        Up,
        /// The mouse's right button.
        OrbitDown,
        OrbitUp,
        Wheel,
    };
    Kind kind = Kind::Move;
    Vec2 position;
    std::int64_t id = Pointer::kMouse;
    double time = 0;
    /// Notches away from the user.
    float wheel = 0;
    bool control_key = false;
};

/// The mouse and the fingers, as of this frame. A pointer goes down or up at most once in a frame;
/// what else has arrived waits for the next, so that even the quickest tap is seen pressed.
class Pointers {
public:
    /// Those that are down, oldest first.
    static const std::vector<Pointer>& Down();
    /// The oldest finger, or else where the mouse or the last finger was last seen.
    static Vec2 Position();
    /// Whether any pointer is down.
    static bool Held() { return !Down().empty(); }
    /// Whether `Position` is that of a mouse, which can hover.
    static bool IsMouse();
    /// The stamp of the newest press, move or release, on the clock of `Pointer::time`.
    static double EventTime();

    /// This frame's changes: presses, then moves, then releases.
    static const std::vector<PointerChange>& Changes();
    /// This frame's notches of the wheel.
    static float Wheel();

    // Each fires at most once a frame, in this order, with the pointers concerned. When `Released`
    // fires they have left `Down` already.
    static Event<std::span<const Pointer>>& Pressed();
    static Event<std::span<const Pointer>>& Moved();
    static Event<std::span<const Pointer>>& Released();
    /// Right-drag as two fingers moving together, Ctrl + right-drag as a twist, the wheel as a
    /// pinch. They are no pointers and press nothing.
    static Event<const TransformStep&>& MouseTransformed();
    static Event<>& MouseTransformEnded();

    /// The bottom of the input path.
    static void Feed(const PointerInput& input);
    /// How many inputs have been fed so far, which puts them in order with the keys.
    static std::uint64_t FedCount();
    /// Takes in what has been fed and fires the events. The frame loop does this.
    static void Process();
};

}  // namespace atlas::engine
