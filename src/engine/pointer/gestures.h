#pragma once

#include "engine/pointer/pointers.h"
#include "engine/scene/scene_object.h"

namespace atlas::engine {

/// Recognises something in what the pointers do, while it is live. On an object with a collider it
/// follows only the pointers that land on that collider; otherwise all, over the UI too.
class Gesture : public Component {
public:
    /// Where it last happened: the centre of its pointers.
    Vec2 ScreenPosition() const { return m_position; }
    /// How many of the pointers that it follows are down.
    int PointerCount() const { return static_cast<int>(m_ids.size()); }

protected:
    // A subclass that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;

    /// Some of the pointers that it follows came, moved or went. The first two get them all.
    virtual void OnPress(std::span<const Pointer> /*pointers*/) {}
    virtual void OnMove(std::span<const Pointer> /*pointers*/) {}
    virtual void OnRelease(std::span<const Pointer> /*lifted*/) {}

    static Vec2 Centre(std::span<const Pointer> pointers);
    std::vector<Pointer> Followed() const;

    Vec2 m_position;

private:
    void HearPressed(std::span<const Pointer> pointers);
    void HearMoved(std::span<const Pointer> pointers);
    void HearReleased(std::span<const Pointer> pointers);

    std::vector<std::int64_t> m_ids;
};

/// The first pointer goes down; further ones, while it is held, do not count.
class PressGesture : public Gesture {
public:
    Event<> pressed;

private:
    void OnPress(std::span<const Pointer> pointers) override;

    void OnRelease(std::span<const Pointer> lifted) override;
    void OnEnable() override;

    bool m_held = false;
};

/// Pointers stay down, however they move.
class LongPressGesture : public Gesture {
public:
    float seconds = 1;
    Event<> long_pressed;

private:
    void OnPress(std::span<const Pointer> pointers) override;
    void OnRelease(std::span<const Pointer> lifted) override;
    void Recognise();

    RoutineHandle m_wait;
};

/// One pointer goes down and up, `taps_required` times.
class TapGesture : public Gesture {
public:
    int taps_required = 1;
    /// From the first press to the last release.
    float time_limit = kInfinity;
    /// From the first press.
    float distance_limit_cm = kInfinity;
    Event<> tapped;

private:
    void OnPress(std::span<const Pointer> pointers) override;
    void OnMove(std::span<const Pointer> pointers) override;
    void OnRelease(std::span<const Pointer> lifted) override;
    bool WithinLimits(const Pointer& pointer) const;

    bool m_counting = false;
    int m_taps = 0;
    Pointer m_first;
};

/// Pointers drag, pinch and twist. One that needs two or more follows the mouse's stand-ins too.
/// Too many pointers end it until all are lifted.
class TransformGesture : public Gesture {
public:
    TransformGesture() = default;
    TransformGesture(int least, int most) : min_pointers(least), max_pointers(most) {}

    int min_pointers = 1, max_pointers = 10;
    /// How far a pointer moves before the gesture begins. That way is not lost: the first step
    /// includes it.
    float threshold_cm = 0.1f;

    Event<> started;
    /// In each frame in which something moved.
    Event<> transformed;
    Event<> completed;

    // The latest step.
    Vec2 DeltaPosition() const { return m_step.delta; }
    float DeltaScale() const { return m_step.scale; }
    /// Degrees, anticlockwise.
    float DeltaRotation() const { return m_step.twist; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPress(std::span<const Pointer> pointers) override;
    void OnMove(std::span<const Pointer> now) override;
    void OnRelease(std::span<const Pointer> lifted) override;
    void HearMouse(const TransformStep& step);
    void HearMouseEnd();
    void Step(const TransformStep& step);
    void Finish();

    /// The pointers as of the latest step.
    std::vector<Pointer> m_before;
    TransformStep m_step;
    bool m_transforming = false, m_crowded = false;
};

}  // namespace atlas::engine
