/*
 * Declares a component that receives one-finger and two-finger touch callbacks and holds the pivot
 * and camera objects they act on. Two small listener structs, held by value, reach back into the
 * controller through a reference. Other code can subscribe receivers for transforms and clicks,
 * and Redirecting() combines the switch for this with a temporary suspension. A CameraState is
 * turned by Parse into a Pose, the form that Apply and Animate take.
 */
#pragma once

#include "input/camera/camera_controller.h"
#include "input/touch/touch_source.h"

namespace atlas {

/// Moves the rig "Pivot/Camera" below its object as the touch source tells it, without limits.
/// It installs itself as the `ICameraController` service.
class CameraControllerWithTouchSoucer : public engine::Component, public ICameraController {
public:
    /// Seconds that the redirect stays suspended after the last camera operation.
    static constexpr float ForbiddenRedirectInterval = 2;

    CameraControllerWithTouchSoucer() = default;
    // The listeners hold references to this very object, so the listeners of a copied controller
    // would still act on the source.
    CameraControllerWithTouchSoucer(const CameraControllerWithTouchSoucer&) = delete;

    engine::Event<>& OnCameraMoved() override { return m_OnCameraMoved; }
    using ICameraController::CameraLookAt;
    // Declaring this overload hides the inherited ones of the same name; the using-declaration
    // above keeps them callable on this type.
    void CameraLookAt(const engine::Ref<engine::SceneObject>& target, engine::Vec3 up,
                      float distance) override;

    void RedirectTransform(DelegateTransform receiver) override;
    void RedirectTransformCompleted(DelegateTransform receiver) override;
    void RedirectClick(DelegateClick receiver) override;
    void CancelRedirectTransform(const DelegateTransform& receiver) override;
    void CancelRedirectTransformCompleted(const DelegateTransform& receiver) override;
    void CancelRedirectClick(const DelegateClick& receiver) override;
    // Leaves a suspension in place: while m_tempforbidden_redirect is set, Redirecting() stays
    // false, and it turns true once that flag is cleared, without another call here.
    void EnableRedirect() override { m_redirect = true; }
    void DisableRedirect() override;
    bool RedirectAdaption() const override { return m_redirect_adaption; }
    void SetRedirectAdaption(bool on) override;

    CameraState DumpState() const override;
    void SetCameraState(const CameraState& state) override;
    void LerpTo(const CameraState& state) override;

private:
    struct Pose {
        engine::Vec3 pivot_position;
        engine::Quat pivot_rotation;
        engine::Vec3 camera_position;
        engine::Quat camera_rotation;
    };

    struct OneFinger : ITouchListener1 {
        explicit OneFinger(CameraControllerWithTouchSoucer& controller) : owner(controller) {}
        void OnClick(engine::Vec2 pos) override;
        void OnLongPress(engine::Vec2 pos) override;
        void OnTransform(engine::Vec2 pos, engine::Vec3 distance) override;
        void OnTransformCompleted(engine::Vec2 pos, engine::Vec3 distance) override;

        CameraControllerWithTouchSoucer& owner;
    };

    struct TwoFingers : ITouchListener2 {
        explicit TwoFingers(CameraControllerWithTouchSoucer& controller) : owner(controller) {}
        void OnTransform(engine::Vec2 pos, engine::Vec3 distance) override;
        void OnRotate(engine::Vec2 pos, engine::Quat rotation) override;
        void OnSelfRotate(engine::Vec2 pos, engine::Quat rotation) override;
        void OnScale(engine::Vec2 pos, float scale) override;

        CameraControllerWithTouchSoucer& owner;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static Pose Parse(const CameraState& state);
    Pose CurrentPose() const;
    void Apply(const Pose& pose);
    // The target comes by value, so the routine does not depend on the caller's Pose living as
    // long as it runs.
    engine::Routine Animate(Pose target);

    bool Redirecting() const { return m_redirect && !m_tempforbidden_redirect; }
    void MovedByTouch();
    engine::Routine RestoreRedirect(float interval);

    engine::Ref<engine::SceneObject> pivot, cam;
    // Built before the events and flags declared below, so the listener constructors may only bind
    // the reference and must not use the controller yet.
    OneFinger m_oneFinger{*this};
    TwoFingers m_twoFingers{*this};
    engine::Event<> m_OnCameraMoved;
    bool m_tempforbidden_redirect = false;
    bool m_redirect_adaption = false;
    float m_opreate_time = 0;
    engine::Event<engine::Vec2, engine::Vec3> m_redirect_transform, m_redirect_transform_completed;
    engine::Event<engine::Vec2> m_redirect_click;
    bool m_redirect = false;
};

}  // namespace atlas
