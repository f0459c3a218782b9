#pragma once

#include "input/camera/camera_controller.h"
#include "input/touch/touch_source.h"

namespace atlas {

/// Moves the rig "Pivot/Camera" below its object as the touch source tells it, without limits.
/// It installs itself as the `ICameraController` service.
class CameraControllerWithTouchSoucer : public Component, public ICameraController {
public:
    /// Seconds that the redirect stays suspended after the last camera operation.
    static constexpr float ForbiddenRedirectInterval = 2;

    CameraControllerWithTouchSoucer() = default;
    CameraControllerWithTouchSoucer(const CameraControllerWithTouchSoucer&) = delete;

    Event<>& OnCameraMoved() override { return m_OnCameraMoved; }
    using ICameraController::CameraLookAt;
    void CameraLookAt(const Ref<SceneObject>& target, Vec3 up, float distance) override;

    void RedirectTransform(DelegateTransform receiver) override;
    void RedirectTransformCompleted(DelegateTransform receiver) override;
    void RedirectClick(DelegateClick receiver) override;
    void CancelRedirectTransform(const DelegateTransform& receiver) override;
    void CancelRedirectTransformCompleted(const DelegateTransform& receiver) override;
    void CancelRedirectClick(const DelegateClick& receiver) override;
    void EnableRedirect() override { m_redirect = true; }
    void DisableRedirect() override;
    bool RedirectAdaption() const override { return m_redirect_adaption; }
    void SetRedirectAdaption(bool on) override;

    CameraState DumpState() const override;
    void SetCameraState(const CameraState& state) override;
    void LerpTo(const CameraState& state) override;

private:
    struct Pose {
        Vec3 pivot_position;
        Quat pivot_rotation;
        Vec3 camera_position;
        Quat camera_rotation;
    };

    struct OneFinger : ITouchListener1 {
        explicit OneFinger(CameraControllerWithTouchSoucer& controller) : owner(controller) {}
        void OnClick(Vec2 pos) override;
        void OnLongPress(Vec2 pos) override;
        void OnTransform(Vec2 pos, Vec3 distance) override;
        void OnTransformCompleted(Vec2 pos, Vec3 distance) override;

        CameraControllerWithTouchSoucer& owner;
    };

    struct TwoFingers : ITouchListener2 {
        explicit TwoFingers(CameraControllerWithTouchSoucer& controller) : owner(controller) {}
        void OnTransform(Vec2 pos, Vec3 distance) override;
        void OnRotate(Vec2 pos, Quat rotation) override;
        void OnSelfRotate(Vec2 pos, Quat rotation) override;
        void OnScale(Vec2 pos, float scale) override;

        CameraControllerWithTouchSoucer& owner;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static Pose Parse(const CameraState& state);
    Pose CurrentPose() const;
    void Apply(const Pose& pose);
    Routine Animate(Pose target);

    bool Redirecting() const { return m_redirect && !m_tempforbidden_redirect; }
    void MovedByTouch();
    Routine RestoreRedirect(float interval);

    Ref<SceneObject> pivot, cam;
    OneFinger m_oneFinger{*this};
    TwoFingers m_twoFingers{*this};
    Event<> m_OnCameraMoved;
    bool m_tempforbidden_redirect = false;
    bool m_redirect_adaption = false;
    float m_opreate_time = 0;
    Event<Vec2, Vec3> m_redirect_transform, m_redirect_transform_completed;
    Event<Vec2> m_redirect_click;
    bool m_redirect = false;
};

}  // namespace atlas
