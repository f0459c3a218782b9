#pragma once

#include "input/touch/db_press_gesture.h"
#include "input/touch/touch_source.h"

namespace atlas {

/// Turns the gestures on the 3D view into the events of `ITouchListener1` and `ITouchListener2`.
/// Its object must already carry two `TransformGesture`s: one for one finger and one for two.
class TouchSourcer : public engine::Component, public ITouchSourcer, public ITouchSourcerSetting {
public:
    engine::Ref<engine::TransformGesture> OneFingerMoveGesture() const { return m_oneFinger; }
    engine::Ref<engine::TransformGesture> TwoFingerMoveGesture() const { return m_twoFingers; }

    void AddListener(ITouchListener1& one) override { Listen(engine::Listening::Add, one); }
    void RemoveListener(ITouchListener1& one) override { Listen(engine::Listening::Remove, one); }
    void AddListener(ITouchListener2& one) override { Listen(engine::Listening::Add, one); }
    void RemoveListener(ITouchListener2& one) override { Listen(engine::Listening::Remove, one); }

    std::optional<engine::RayHit> GetHit(engine::Vec2 screen_pos) const override;
    std::vector<engine::RayHit> GetHits(engine::Vec2 screen_pos) const override;
    std::vector<engine::RayHit> GetHits(engine::Vec2 screen_pos,
                                        engine::LayerMask layer_mask) const override;
    engine::Vec2 GetTouchingPosition() const override { return m_listening_postion; }
    bool BePreventByUI() const override { return m_preventByUI; }
    void SetBePreventByUI(bool prevent) override { m_preventByUI = prevent; }

    void SetPanSpeed(float multiplier) override { m_PanSpeed = m_PanSpeedBase * multiplier; }
    void SetRotationSpeed(float multiplier) override {
        m_RotationSpeed = m_RotationSpeedBase * multiplier;
    }
    void SetSelfRotationSpeed(float multiplier) override {
        m_SelfRotationSpeed = m_SelfRotationSpeedBase * multiplier;
    }
    void SetZoomSpeed(float multiplier) override { m_ZoomSpeed = m_ZoomSpeedBase * multiplier; }

private:
    void Listen(engine::Listening how, ITouchListener1& listener);
    void Listen(engine::Listening how, ITouchListener2& listener);

    /// Units for a pixel.
    static constexpr float m_PanSpeedBase = -0.005f;
    /// Degrees for the screen's whole width or height.
    static constexpr float m_RotationSpeedBase = -200;
    static constexpr float m_SelfRotationSpeedBase = 1;
    /// Units for a doubling of the distance between the fingers.
    static constexpr float m_ZoomSpeedBase = 5;
    /// In seconds: the longest press that is a click, and the shortest time between two clicks.
    static constexpr double m_check_press_interval = 0.2, m_db_clicke_clamp = 0.5;

    void Awake() override;
    void Start() override;

    bool Blocked() const;
    void OnPressed();
    void OnPointersReleased(std::span<const engine::Pointer> lifted);
    void Report(const engine::Gesture& gesture, const engine::Event<engine::Vec2>& event);
    void OnOneFingerTransformed();
    void OnOneFingerCompleted();
    void OnTwoFingersTransformed();
    engine::Vec3 PanOf(const engine::TransformGesture& gesture) const;

    engine::Ref<engine::TransformGesture> m_oneFinger, m_twoFingers;
    engine::Ref<DBPressGesture> m_dbpressed;
    engine::Ref<engine::LongPressGesture> m_long_pressed;
    engine::Ref<engine::PressGesture> m_pressed;
    float m_PanSpeed = m_PanSpeedBase, m_RotationSpeed = m_RotationSpeedBase;
    float m_SelfRotationSpeed = m_SelfRotationSpeedBase, m_ZoomSpeed = m_ZoomSpeedBase;

    engine::Event<engine::Vec2> delegate1_OnClick, delegate1_OnDoubleClick, delegate1_OnLongPress;
    engine::Event<engine::Vec2, engine::Vec3> delegate1_OnTransform, delegate1_OnTransformCompleted;
    engine::Event<engine::Vec2, engine::Vec3> delegate2_OnTransform;
    engine::Event<engine::Vec2, engine::Quat> delegate2_OnRotate, delegate2_OnSelfRotate;
    engine::Event<engine::Vec2, float> delegate2_OnScale;

    // Times are the device's own stamps, so that a slow frame does not make a tap a long one.
    bool m_check_click = false;
    double m_check_press_time = 0, m_last_press_time = 0;
    engine::Vec2 m_check_position, m_listening_postion;
    bool m_preventByUI = false;
};

}  // namespace atlas
