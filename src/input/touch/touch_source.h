#pragma once

#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/statics.h"
#include "engine/core/maths.h"
#include "engine/physics/physics.h"

/// What fingers and the mouse do on the 3D view. Positions are screen pixels; distances, rotations
/// and scales arrive already multiplied by the user's sensitivities.
namespace atlas {

/// Hears one-finger gestures.
class ITouchListener1 {
public:
    virtual ~ITouchListener1() = default;

    /// `pos` is where the finger went down.
    virtual void OnClick(engine::Vec2 /*pos*/) {}
    virtual void OnDoubleClick(engine::Vec2 /*pos*/) {}
    virtual void OnLongPress(engine::Vec2 /*pos*/) {}
    virtual void OnTransform(engine::Vec2 /*pos*/, engine::Vec3 /*distance*/) {}
    virtual void OnTransformCompleted(engine::Vec2 /*pos*/, engine::Vec3 /*distance*/) {}
};

/// Hears two-finger gestures. A class that wants both kinds needs a separate object for each:
/// one `OnTransform` would override both.
class ITouchListener2 {
public:
    virtual ~ITouchListener2() = default;

    virtual void OnTransform(engine::Vec2 /*pos*/, engine::Vec3 /*distance*/) {}
    virtual void OnRotate(engine::Vec2 /*pos*/, engine::Quat /*rotation*/) {}
    virtual void OnSelfRotate(engine::Vec2 /*pos*/, engine::Quat /*rotation*/) {}
    virtual void OnScale(engine::Vec2 /*pos*/, float /*scale*/) {}
};

/// Holds the one `T` of the main scene; empty before that has woken.
template <class T>
class TouchSourceHolder {
public:
    static engine::Ref<T> Instance() { return *gInstance; }
    static void SetInstance(engine::Ref<T> instance) { *gInstance = std::move(instance); }

private:
    static inline engine::Static<engine::Ref<T>> gInstance;
};

/// The touch source of the 3D view. A listener that is not `Tracked` must be removed before it
/// ends.
class ITouchSourcer {
public:
    using SingleTon = TouchSourceHolder<ITouchSourcer>;

    virtual ~ITouchSourcer() = default;

    virtual void AddListener(ITouchListener1& listener) = 0;
    virtual void RemoveListener(ITouchListener1& listener) = 0;
    virtual void AddListener(ITouchListener2& listener) = 0;
    virtual void RemoveListener(ITouchListener2& listener) = 0;

    /// What the main camera's ray through a screen point meets, nearest first.
    virtual std::optional<engine::RayHit> GetHit(engine::Vec2 screen_pos) const = 0;
    virtual std::vector<engine::RayHit> GetHits(engine::Vec2 screen_pos) const = 0;
    virtual std::vector<engine::RayHit> GetHits(engine::Vec2 screen_pos,
                                                engine::LayerMask layer_mask) const = 0;

    /// Where the last gesture took place.
    virtual engine::Vec2 GetTouchingPosition() const = 0;

    /// Whether gestures over the UI are kept from the listeners.
    virtual bool BePreventByUI() const = 0;
    virtual void SetBePreventByUI(bool prevent) = 0;
};

/// The touch source's sensitivities, as multipliers: 1 is the base speed.
class ITouchSourcerSetting {
public:
    using SingleTon = TouchSourceHolder<ITouchSourcerSetting>;

    virtual ~ITouchSourcerSetting() = default;

    virtual void SetPanSpeed(float multiplier) = 0;
    virtual void SetRotationSpeed(float multiplier) = 0;
    virtual void SetSelfRotationSpeed(float multiplier) = 0;
    virtual void SetZoomSpeed(float multiplier) = 0;
};

}  // namespace atlas
