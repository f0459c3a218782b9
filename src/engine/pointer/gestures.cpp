/*
 * Turns the pointer events of a frame into presses, long presses, taps and transforms. The base
 * class keeps the ids of the pointers that a gesture follows, filters each event by them and hands
 * the rest to OnPress, OnMove or OnRelease. The ids are updated before those calls, so
 * PointerCount already includes new pointers in OnPress and leaves out lifted ones in OnRelease.
 * The subclasses rely on this to tell the first press from later ones and the last release from
 * earlier ones.
 */
#include "engine/pointer/gestures.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace atlas::engine {
namespace {

/// Fingers closer than this, in pixels, give no usable scale or angle.
constexpr float kLeastSpan = 8;

// The nearest hit decides, so another collider in front keeps the pointer away. Without a main
// camera nothing is landed on.
bool LandsOn(const Collider& collider, Vec2 position) {
    const Ref<Camera> camera = Camera::Main();
    const auto hit = camera ? Physics::Raycast(camera->ScreenRay(position)) : std::nullopt;
    return hit && hit->collider.Get() == &collider;
}

}  // namespace

void Gesture::OnEnable() {
    // Pointers that are already down are not picked up; they have to be pressed again.
    m_ids.clear();
    Pointers::Pressed().Add(this, &Gesture::HearPressed);
    Pointers::Moved().Add(this, &Gesture::HearMoved);
    Pointers::Released().Add(this, &Gesture::HearReleased);
}

void Gesture::OnDisable() {
    m_ids.clear();
    Pointers::Pressed().Remove(this, &Gesture::HearPressed);
    Pointers::Moved().Remove(this, &Gesture::HearMoved);
    Pointers::Released().Remove(this, &Gesture::HearReleased);
}

Vec2 Gesture::Centre(std::span<const Pointer> pointers) {
    Vec2 sum;
    for (const Pointer& pointer : pointers) sum += pointer.position;
    return sum / std::max<float>(pointers.size(), 1);
}

// Keeps the order of Pointers::Down, in which new pointers go to the end. TransformGesture
// compares two such lists index by index.
std::vector<Pointer> Gesture::Followed() const {
    std::vector<Pointer> followed = Pointers::Down();
    std::erase_if(followed, [&](const Pointer& p) { return std::ranges::count(m_ids, p.id) == 0; });
    return followed;
}

// Each gesture is guarded by itself: one listener's failure must not leave the others half-way.
void Gesture::HearPressed(std::span<const Pointer> pointers) {
    const Ref<Collider> collider = GetComponent<Collider>();
    const int before = PointerCount();
    for (const Pointer& pointer : pointers) {
        if (Live() && (!collider || LandsOn(*collider, pointer.position)))
            m_ids.push_back(pointer.id);
    }
    // One call for all that landed in this frame, with the earlier pointers included.
    if (PointerCount() > before) Guarded([&] { OnPress(Followed()); });
}

void Gesture::HearMoved(std::span<const Pointer>) {
    const std::vector<Pointer> followed = Followed();
    if (std::ranges::any_of(followed, [](const Pointer& p) { return p.delta != Vec2(); })) {
        Guarded([&] { OnMove(followed); });
    }
}

void Gesture::HearReleased(std::span<const Pointer> pointers) {
    std::vector<Pointer> lifted;
    for (const Pointer& pointer : pointers) {
        if (std::erase(m_ids, pointer.id) > 0) lifted.push_back(pointer);
    }
    if (!lifted.empty()) Guarded([&] { OnRelease(lifted); });
}

void PressGesture::OnEnable() {
    m_held = false;
    Gesture::OnEnable();
}

void PressGesture::OnPress(std::span<const Pointer> pointers) {
    // Two fingers that land in the same frame fire once, at their centre; a later one finds the
    // flag set.
    if (std::exchange(m_held, true)) return;
    m_position = Centre(pointers);
    pressed.Fire();
}

void PressGesture::OnRelease(std::span<const Pointer>) {
    m_held = PointerCount() > 0;
}

void LongPressGesture::OnPress(std::span<const Pointer>) {
    // A further finger does not restart the wait.
    if (!m_wait.Running()) m_wait = After(seconds, {this, &LongPressGesture::Recognise});
}

void LongPressGesture::OnRelease(std::span<const Pointer>) {
    // Lifting one finger of several ends the wait too, and it takes a new press to start another.
    m_wait.Stop();
}

void LongPressGesture::Recognise() {
    // OnDisable empties the ids without passing through OnRelease, so the wait can end with no
    // pointer left.
    if (PointerCount() == 0) return;
    m_position = Centre(Followed());
    long_pressed.Fire();
}

// Both limits count from the first press of the series, not from the latest tap. With two taps and
// a limit of 0.5, a series begun at time 10 must see its second release by 10.5.
bool TapGesture::WithinLimits(const Pointer& pointer) const {
    return pointer.time - m_first.press_time <= time_limit &&
           Distance(pointer.position, m_first.position) <= distance_limit_cm * Screen::DotsPerCm();
}

void TapGesture::OnPress(std::span<const Pointer> pointers) {
    // A second finger spoils the series; the next single press starts afresh.
    if (pointers.size() > 1) {
        m_counting = false;
    } else if (!m_counting || !WithinLimits(pointers[0])) {
        m_counting = true;
        m_taps = 0;
        m_first = pointers[0];
    }
}

void TapGesture::OnMove(std::span<const Pointer> pointers) {
    m_counting = m_counting && WithinLimits(pointers[0]);
}

void TapGesture::OnRelease(std::span<const Pointer> lifted) {
    m_counting = m_counting && WithinLimits(lifted[0]);
    // With two taps required, the first release makes the count 1 and returns, and the second
    // makes it 2 and fires. Counting then stops, so a third press opens a new series.
    if (!m_counting || ++m_taps < taps_required) return;
    m_counting = false;
    m_position = lifted[0].position;
    tapped.Fire();
}

void TransformGesture::OnEnable() {
    m_transforming = m_crowded = false;
    Gesture::OnEnable();
    Pointers::MouseTransformed().Add(this, &TransformGesture::HearMouse);
    Pointers::MouseTransformEnded().Add(this, &TransformGesture::HearMouseEnd);
}

void TransformGesture::OnDisable() {
    Gesture::OnDisable();
    Pointers::MouseTransformed().Remove(this, &TransformGesture::HearMouse);
    Pointers::MouseTransformEnded().Remove(this, &TransformGesture::HearMouseEnd);
}

void TransformGesture::OnPress(std::span<const Pointer> pointers) {
    // Starting again from all the pointers keeps the new finger from shifting the centre, which
    // would look like a drag.
    m_before.assign(pointers.begin(), pointers.end());
    if (PointerCount() <= max_pointers) return;
    m_crowded = true;
    Finish();
}

void TransformGesture::OnMove(std::span<const Pointer> now) {
    if (m_crowded || PointerCount() < min_pointers || now.size() != m_before.size()) return;
    float farthest = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        farthest = std::max(farthest, Distance(now[i].position, m_before[i].position));
    }
    // Until the gesture begins, m_before stays as it was, so slow movement adds up towards the
    // threshold. Once begun, any movement makes a step.
    if (farthest == 0 || (!m_transforming && farthest < threshold_cm * Screen::DotsPerCm())) return;

    TransformStep step{Centre(now), Centre(now) - Centre(m_before)};
    // The first two pointers alone give scale and twist, while the centre takes in all of them. A
    // span that grows from 100 to 110 pixels gives a scale of 1.1.
    if (now.size() > 1) {
        const Vec3 was(m_before[1].position - m_before[0].position, 0);
        const Vec3 is(now[1].position - now[0].position, 0);
        if (glm::length(was) >= kLeastSpan && glm::length(is) >= kLeastSpan) {
            step.scale = glm::length(is) / glm::length(was);
            step.twist = SignedAngle(was, is, kForward);
        }
    }
    m_before.assign(now.begin(), now.end());
    Step(step);
}

void TransformGesture::OnRelease(std::span<const Pointer>) {
    // The remaining pointers become the new base, so that the lifted one does not make the centre
    // jump.
    m_before = Followed();
    if (m_before.empty()) m_crowded = false;
    if (PointerCount() < min_pointers) Finish();
}

void TransformGesture::HearMouse(const TransformStep& step) {
    // A gesture content with one pointer leaves these steps alone.
    if (min_pointers > 1 && Live()) Step(step);
}

void TransformGesture::HearMouseEnd() {
    if (min_pointers > 1) Finish();
}

void TransformGesture::Step(const TransformStep& step) {
    // Stored before the events fire, as listeners read the step through the accessors.
    m_step = step;
    m_position = step.position;
    if (!std::exchange(m_transforming, true)) started.Fire();
    transformed.Fire();
}

void TransformGesture::Finish() {
    // Fires at most once for each start, so callers need not check whether a transform is under
    // way.
    if (std::exchange(m_transforming, false)) completed.Fire();
}

}  // namespace atlas::engine
