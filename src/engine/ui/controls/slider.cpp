/*
 * Turns set values and pointer positions into one number within the limits, and anchors the fill
 * and handle to match. SetValueQuiet does the work for both; SetValue adds the event.
 */
#include "engine/ui/controls/slider.h"

namespace atlas::engine {

void Slider::SetValueQuiet(float value) {
    if (std::isnan(value)) return;
    // Rounding comes before clamping, so the result stays within the limits even if they are
    // fractions.
    m_value = std::clamp(m_whole ? std::round(value) : value, m_min, m_max);
    // An empty range gives 0 instead of dividing by zero; 15 between 10 and 20 gives 0.5.
    const float fraction = m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0;
    if (m_fill) m_fill->SetAnchors({0, 0}, {fraction, 1});
    if (m_handle) m_handle->SetAnchor({fraction, 0.5f});
}

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueQuiet(value);
    if (m_value != before) changed.Fire(m_value);
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = std::max(min, max);
    SetValue(m_value);
}

void Slider::SetWholeNumbers(bool whole) {
    m_whole = whole;
    SetValue(m_value);
}

void Slider::SetParts(const Ref<UiRect>& track, const Ref<UiRect>& fill,
                      const Ref<UiRect>& handle) {
    m_track = track;
    m_fill = fill;
    m_handle = handle;
    SetValueQuiet(m_value);
}

void Slider::OnPointerDown(const UiPointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const UiPointerEvent& event) {
    if (!Usable()) return;
    const UiRect& track = m_track ? *m_track : UiRect::Of(Object());
    const float along = track.ScreenToLocal(event.position).x - track.LocalRect().x;
    // Beyond the track's ends the ratio leaves 0 to 1, and the clamping brings it back.
    SetValue(Lerp(m_min, m_max, along / track.Width()));
}

void Slider::OnPointerUp(const UiPointerEvent& event) {
    Control::OnPointerUp(event);
    if (Usable()) released.Fire(m_value);
}

}  // namespace atlas::engine
