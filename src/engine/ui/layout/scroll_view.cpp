/*
 * Scrolls by moving the content's anchored position, and reads the offset back from where the
 * content really is, so moves made by other code count too. Drag handlers place the content
 * directly and LateUpdate measures its speed meanwhile; after release Coast carries that speed on,
 * slows it and draws the content back to its ends. LateUpdate then updates the thumb and fires
 * `moved` if the offset differs from that of the last frame.
 */
#include "engine/ui/layout/scroll_view.h"

#include <utility>

#include "engine/core/clock.h"

namespace atlas::engine {
namespace {

/// Rates are per second, and lengths canvas units.
constexpr float kFriction = 3, kSpringRate = 14, kVelocityRate = 20;
// Exponential decay never reaches zero by itself; below these limits speed and overshoot are set
// to rest.
constexpr float kRestSpeed = 8, kRestDistance = 0.25f;
/// How much of a drag beyond the end the content follows.
constexpr float kGive = 0.35f;
/// A notch of the wheel moves this far on the canvas, but never more than this share of the view.
constexpr float kNotch = 72, kLargestNotch = 0.34f;
constexpr float kThumbWidth = 4, kShortestThumb = 28, kThumbAlpha = 0.6f;
constexpr float kThumbStaySeconds = 1, kThumbFadeSeconds = 0.4f;

}  // namespace

void ScrollView::SetParts(const Ref<UiRect>& viewport, const Ref<UiRect>& content,
                          const Ref<Graphic>& thumb) {
    m_viewport = viewport;
    m_content = content;
    if (m_thumb) m_thumb->SetEnabled(false);
    m_thumb = thumb;
}

// Compares the top left corners of content and viewport in the viewport's space. Content whose top
// lies 50 above the view's top has an offset of 50.
Vec2 ScrollView::Offset() const {
    const SceneObject& object = m_content->Object();
    const Rect view = m_viewport->LocalRect(), content = m_content->LocalRect();
    const Vec3 corner = object.LocalPosition() + object.LocalScale() * Vec3(Corners(content)[1], 0);
    return {view.x - corner.x, corner.y - view.Max().y};
}

Vec2 ScrollView::MaxOffset() const {
    const Vec2 content = m_content->Size() * Vec2(m_content->Object().LocalScale());
    return glm::max(content - m_viewport->Size(), 0.0f);
}

Vec2 ScrollView::Progress() const {
    const Vec2 fraction = Offset() / MaxOffset();
    return {Clamp01(fraction.x), Clamp01(fraction.y)};
}

// Does not clamp, as an elastic drag goes past the ends. A growing offset moves the content left
// and up, hence the signs, and an axis that is switched off stays put.
void ScrollView::MoveTo(Vec2 offset) {
    const Vec2 step = (offset - Offset()) * Axes();
    if (step != Vec2())
        m_content->SetAnchoredPosition(m_content->AnchoredPosition() + step * Vec2(-1, 1));
}

void ScrollView::SetOffset(Vec2 offset) {
    StopMoving();
    MoveTo(glm::clamp(offset, Vec2(), MaxOffset()));
}

Vec2 ScrollView::PointerOffset(const UiPointerEvent& event) const {
    return m_viewport->ScreenToLocal(event.position) * Vec2(-1, 1);
}

void ScrollView::OnBeginDrag(const UiPointerEvent& event) {
    if (!answers_pointer) return;
    m_dragging = true;
    StopMoving();
    // The grab is taken from where the pointer was before this event's movement, so that the first
    // OnDrag makes up for that distance.
    UiPointerEvent before = event;
    before.position -= event.delta;
    m_grab = Offset() - PointerOffset(before);
}

void ScrollView::OnDrag(const UiPointerEvent& event) {
    if (!m_dragging) return;
    const Vec2 wanted = m_grab + PointerOffset(event);
    const Vec2 within = glm::clamp(wanted, Vec2(), MaxOffset());
    const float give = edges == Edges::Free ? 1 : edges == Edges::Elastic ? kGive : 0;
    // Reckoned from the grab and not from the last offset, so the give does not compound. With a
    // greatest offset of 500, a wanted 600 lands on 535 when elastic, 500 when clamped and 600
    // when free.
    MoveTo(within + (wanted - within) * give);
}

void ScrollView::OnEndDrag(const UiPointerEvent&) {
    m_dragging = false;
    if (!inertia) StopMoving();
}

void ScrollView::OnWheel(const UiPointerEvent& event) {
    if (!answers_pointer) return;
    const int axis = vertical ? 1 : 0;
    Vec2 offset = Offset();
    offset[axis] -= event.wheel * std::min(kNotch, m_viewport->Size()[axis] * kLargestNotch);
    SetOffset(offset);
    // The wheel leaves no velocity behind, so ShowThumb would not notice the move without this.
    m_activeAt = Clock::Now();
}

void ScrollView::Coast(float seconds) {
    const Vec2 most = MaxOffset(), start = Offset();
    Vec2 offset = start;
    for (const int i : {0, 1}) {
        offset[i] += m_velocity[i] * seconds;
        const float within = std::clamp(offset[i], 0.0f, most[i]);
        const float beyond = edges == Edges::Free ? 0 : offset[i] - within;
        // Exponentials make the decay independent of the frame rate. Beyond an end the speed dies
        // much faster and the overshoot shrinks too: 40 units become about 20 after 0.05 seconds.
        m_velocity[i] *= std::exp(-seconds * (beyond == 0 ? kFriction : 2 * kSpringRate));
        if (std::abs(m_velocity[i]) < kRestSpeed) m_velocity[i] = 0;
        if (beyond == 0) continue;
        const bool springs = edges == Edges::Elastic && std::abs(beyond) > kRestDistance;
        offset[i] = within + (springs ? beyond * std::exp(-seconds * kSpringRate) : 0);
    }
    // Less than this is rounding, and would only keep `moved` firing.
    constexpr float kNegligible = 1e-2f;
    if (Distance(offset, start) > kNegligible) MoveTo(offset);
}

void ScrollView::ShowThumb() {
    // Game time, as it runs on while the app rests.
    if (std::exchange(m_cameOn, false) || m_dragging || m_velocity != Vec2()) {
        m_activeAt = Clock::Now();
    }
    const float idle = Clock::Now() - m_activeAt;
    const int i = vertical ? 1 : 0;
    const float view = m_viewport->Size()[i], most = MaxOffset()[i];
    const float alpha = Clamp01(1 - (idle - kThumbStaySeconds) / kThumbFadeSeconds);
    m_thumb->SetEnabled(answers_pointer && most >= 1 && alpha > 0);
    if (!m_thumb->Enabled()) return;
    if (idle < kThumbStaySeconds && !m_fadeCall.Running()) {
        m_fadeCall = After(kThumbStaySeconds - idle, [] {});
    }
    // The thumb is to the view as the view is to the content: a view of 200 with 600 left to
    // scroll gives 200 * 200 / 800 = 50, which travels over the other 150.
    const float length = std::min(view, std::max(kShortestThumb, view * view / (view + most)));
    const float start = (view - length) * Progress()[i];
    UiRect& thumb = m_thumb->Frame();
    // One gives the top right corner for a vertical thumb, zero the bottom left for a horizontal
    // one; the offsets below count from there.
    thumb.SetAnchor(Vec2(i));
    if (vertical) {
        thumb.SetOffsets({-kThumbWidth, -start - length}, {0, -start});
    } else {
        thumb.SetOffsets({start, 0}, {start + length, kThumbWidth});
    }
    m_thumb->SetAlpha(alpha * kThumbAlpha);
}

void ScrollView::OnDisable() {
    m_dragging = false;
    m_cameOn = true;
    StopMoving();
}

void ScrollView::LateUpdate() {
    if (!m_viewport || !m_content) return;
    const float seconds = Clock::Delta();
    if (!m_dragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Must run before m_lastOffset is renewed below. Blending smooths uneven pointer steps,
        // and a frame of zero length is left out to avoid dividing by it.
        m_velocity = Lerp(m_velocity, (Offset() - m_lastOffset) / seconds, seconds * kVelocityRate);
    }
    if (m_thumb) ShowThumb();
    if (std::exchange(m_lastOffset, Offset()) != Offset()) moved.Fire(Progress());
}

}  // namespace atlas::engine
