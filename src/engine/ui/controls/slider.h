#pragma once

#include "engine/ui/controls/control.h"

namespace atlas::engine {

/// A value between two limits, 0 and 1 at first, that grows to the right.
class Slider : public Control, public DragHandler {
public:
    Event<float> changed;
    /// The value when the pointer that pressed the slider lifts: the end of a drag, where a
    /// setting that costs a write is best stored.
    Event<float> released;

    float Value() const { return m_value; }
    /// Clamped, and rounded if it takes whole numbers.
    void SetValue(float value);
    void SetValueQuiet(float value);

    float Min() const { return m_min; }
    float Max() const { return m_max; }
    /// Both fire the event if they change the value.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    /// The fill and the handle are children of the track, and get anchored along it.
    void SetParts(const Ref<UiRect>& track, const Ref<UiRect>& fill, const Ref<UiRect>& handle);

    void OnPointerDown(const UiPointerEvent& event) override;
    void OnDrag(const UiPointerEvent& event) override;
    void OnPointerUp(const UiPointerEvent& event) override;

private:
    float m_value = 0, m_min = 0, m_max = 1;
    bool m_whole = false;
    Ref<UiRect> m_track, m_fill, m_handle;
};

}  // namespace atlas::engine
