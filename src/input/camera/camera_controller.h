#pragma once

#include "engine/scene/scene_object.h"
#include "records/camera_state.h"

namespace atlas {

/// The camera service. The view is a pivot at the point looked at, with the camera on its z axis.
class ICameraController {
public:
    using DelegateTransform = engine::Delegate<void(engine::Vec2 pos, engine::Vec3 distance)>;
    using DelegateClick = engine::Delegate<void(engine::Vec2 pos)>;
    using DelegateOnCameraMoved = engine::Action;

    using CameraState = atlas::CameraState;

    static constexpr float kFramingDistance = 2;

    virtual ~ICameraController() = default;

    virtual engine::Event<>& OnCameraMoved() = 0;

    /// Stands `distance` in front of the target's +Z and looks at it. Does nothing without one.
    virtual void CameraLookAt(const engine::Ref<engine::SceneObject>& target, engine::Vec3 up,
                              float distance) = 0;
    void CameraLookAt(const engine::Ref<engine::SceneObject>& target, engine::Vec3 up) {
        CameraLookAt(target, up, kFramingDistance);
    }

    // While the redirect is on, clicks and one-finger drags go to these receivers and only two
    // fingers move the camera. Without a drag receiver a drag still pans.
    virtual void RedirectTransform(DelegateTransform receiver) = 0;
    virtual void RedirectTransformCompleted(DelegateTransform receiver) = 0;
    virtual void RedirectClick(DelegateClick receiver) = 0;
    virtual void CancelRedirectTransform(const DelegateTransform& receiver) = 0;
    virtual void CancelRedirectTransformCompleted(const DelegateTransform& receiver) = 0;
    virtual void CancelRedirectClick(const DelegateClick& receiver) = 0;
    virtual void EnableRedirect() = 0;
    /// Also forgets every receiver.
    virtual void DisableRedirect() = 0;

    /// Whether a long press suspends the redirect until the camera has been left alone for 2 s.
    virtual bool RedirectAdaption() const = 0;
    virtual void SetRedirectAdaption(bool on) = 0;

    virtual CameraState DumpState() const = 0;
    /// Both throw, and leave the pose alone, if an element or a component is missing.
    virtual void SetCameraState(const CameraState& state) = 0;
    /// Ten steps over 0.9 s, which nothing interrupts.
    virtual void LerpTo(const CameraState& state) = 0;
};

}  // namespace atlas
