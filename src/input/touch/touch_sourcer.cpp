/*
 * Translates gestures into calls on the one-finger and two-finger listeners. `Awake` publishes
 * this object as touch source and as its settings and gathers the gestures; `Start` connects them.
 * Movements are multiplied by the user's speeds and passed on as they come. A click takes two
 * steps: the press is noted, and the release decides whether it counts.
 */
#include "input/touch/touch_sourcer.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace atlas {
namespace {

/// A frame that zooms by more units than this is a pinch, and does not turn the view as well.
constexpr float kPinchOnly = 0.15f;

}  // namespace

void TouchSourcer::Awake() {
    ITouchSourcer::SingleTon::SetInstance(this);
    ITouchSourcerSetting::SingleTon::SetInstance(this);

    const auto gestures = Object().GetComponents<engine::TransformGesture>();
    // Both transform gestures must already be on the object, in either order: the swap below sorts
    // them by `min_pointers`.
    m_oneFinger = gestures.at(0);
    m_twoFingers = gestures.at(1);
    if (m_oneFinger->min_pointers > 1) std::swap(m_oneFinger, m_twoFingers);

    m_dbpressed = Object().AddComponent<DBPressGesture>();
    m_pressed = Object().AddComponent<engine::PressGesture>();
    m_long_pressed = Object().AddComponent<engine::LongPressGesture>();
}

void TouchSourcer::Start() {
    m_pressed->pressed.Add(this, &TouchSourcer::OnPressed);
    m_dbpressed->DBPressed.Add(this, [this] { Report(*m_dbpressed, delegate1_OnDoubleClick); });
    m_oneFinger->transformed.Add(this, &TouchSourcer::OnOneFingerTransformed);
    m_oneFinger->completed.Add(this, &TouchSourcer::OnOneFingerCompleted);
    m_twoFingers->transformed.Add(this, &TouchSourcer::OnTwoFingersTransformed);
    m_long_pressed->long_pressed.Add(this,
                                     [this] { Report(*m_long_pressed, delegate1_OnLongPress); });
    // This event belongs to all pointers, not to one gesture, so the handler relies on
    // `m_check_click` to know that a press came first.
    engine::Pointers::Released().Add(this, &TouchSourcer::OnPointersReleased);
}

void TouchSourcer::Listen(engine::Listening how, ITouchListener1& listener) {
    using L = ITouchListener1;
    engine::ForEachEvent(how, &listener, delegate1_OnClick, &L::OnClick, delegate1_OnDoubleClick,
                         &L::OnDoubleClick, delegate1_OnLongPress, &L::OnLongPress,
                         delegate1_OnTransform, &L::OnTransform, delegate1_OnTransformCompleted,
                         &L::OnTransformCompleted);
}

void TouchSourcer::Listen(engine::Listening how, ITouchListener2& listener) {
    using L = ITouchListener2;
    engine::ForEachEvent(how, &listener, delegate2_OnTransform, &L::OnTransform, delegate2_OnRotate,
                         &L::OnRotate, delegate2_OnSelfRotate, &L::OnSelfRotate, delegate2_OnScale,
                         &L::OnScale);
}

std::optional<engine::RayHit> TouchSourcer::GetHit(engine::Vec2 screen_pos) const {
    return engine::Physics::Raycast(engine::Camera::Main()->ScreenRay(screen_pos));
}

std::vector<engine::RayHit> TouchSourcer::GetHits(engine::Vec2 screen_pos) const {
    return GetHits(screen_pos, engine::Layers::kDefaultRaycast);
}

std::vector<engine::RayHit> TouchSourcer::GetHits(engine::Vec2 screen_pos,
                                                  engine::LayerMask layer_mask) const {
    return engine::Physics::RaycastAll(engine::Camera::Main()->ScreenRay(screen_pos), layer_mask);
}

bool TouchSourcer::Blocked() const {
    // Tests where the pointer is now, not where the gesture began.
    return m_preventByUI && engine::UiSystem::IsOverUi(engine::Pointers::Position());
}

void TouchSourcer::OnPressed() {
    if (Blocked() || delegate1_OnClick.Empty()) {
        // Such a press is no click, but its time counts as the last one, so a click released too
        // soon after it is dropped as well.
        m_last_press_time = engine::Pointers::EventTime();
        return;
    }
    engine::LogInfo("Pressed1 :Recognized activePointers:{}", m_pressed->PointerCount());
    m_check_click = true;
    m_check_press_time = engine::Pointers::EventTime();
    m_check_position = m_pressed->ScreenPosition();
}

void TouchSourcer::OnPointersReleased(std::span<const engine::Pointer>) {
    engine::LogInfo("PointersReleased : {}", engine::Pointers::Down().size());
    // Waits until no pointer is held. The flag is then cleared, so a noted press yields at most
    // one click.
    if (!m_check_click || engine::Pointers::Held()) return;
    m_check_click = false;

    const double now = engine::Pointers::EventTime();
    if (now >= m_check_press_time + m_check_press_interval) return;
    // The exchange stores the new time even when the click is dropped, so quick taps keep
    // extending the pause. If the clamp were 0.3, releases at 10.0, 10.2 and 10.4 would give one
    // click, at 10.0.
    if (now < std::exchange(m_last_press_time, now) + m_db_clicke_clamp) return;
    m_listening_postion = m_check_position;
    delegate1_OnClick.Fire(m_check_position);
}

void TouchSourcer::Report(const engine::Gesture& gesture,
                          const engine::Event<engine::Vec2>& event) {
    if (event.Empty() || Blocked()) return;
    m_listening_postion = gesture.ScreenPosition();
    event.Fire(m_listening_postion);
}

engine::Vec3 TouchSourcer::PanOf(const engine::TransformGesture& gesture) const {
    // Screen movement goes to x and y, and z stays 0: a delta of (3, 4) at a speed of 2 gives (6,
    // 8, 0).
    return engine::Vec3(gesture.DeltaPosition(), 0) * m_PanSpeed;
}

void TouchSourcer::OnOneFingerTransformed() {
    if (Blocked() || delegate1_OnTransform.Empty()) return;
    m_listening_postion = m_oneFinger->ScreenPosition();
    delegate1_OnTransform.Fire(m_listening_postion, PanOf(*m_oneFinger));
}

void TouchSourcer::OnOneFingerCompleted() {
    if (Blocked()) return;
    delegate1_OnTransformCompleted.Fire(m_oneFinger->ScreenPosition(), PanOf(*m_oneFinger));
}

void TouchSourcer::OnTwoFingersTransformed() {
    if (Blocked()) return;
    const engine::TransformGesture& gesture = *m_twoFingers;
    const engine::Vec2 position = m_listening_postion = gesture.ScreenPosition();
    delegate2_OnTransform.Fire(position, PanOf(gesture));

    if (!delegate2_OnScale.Empty()) {
        // A ratio of 1 means no change, so the offset from 1 is sent. At a speed of 4, a ratio of
        // 1.05 gives 0.2, which exceeds `kPinchOnly` and ends the frame here; 1.02 gives 0.08 and
        // the view may turn as well. Without a scale listener this test is skipped.
        const float scale = (gesture.DeltaScale() - 1) * m_ZoomSpeed;
        delegate2_OnScale.Fire(position, scale);
        if (std::abs(scale) > kPinchOnly) return;
    }

    // Dividing by the screen size makes the turn a share of the screen, whatever its resolution:
    // 192 of 1920 pixels is 0.1 before the speed. Vertical movement turns about x, horizontal
    // about y with its sign reversed.
    const engine::Vec2 turn =
        gesture.DeltaPosition() / engine::Vec2(engine::Screen::Size()) * m_RotationSpeed;
    delegate2_OnRotate.Fire(position, engine::Euler(turn.y, -turn.x, 0));
    delegate2_OnSelfRotate.Fire(
        position, engine::Euler(0, 0, -gesture.DeltaRotation() * m_SelfRotationSpeed));
}

}  // namespace atlas
