/*
 * Passes the slider's value to a parameter set as a divisor and shows the resulting size.
 * `SetParam` has to come before any `RefreshResolution`, which uses the set unchecked.
 */
#include "recording/panel/recorder_slider.h"

#include "engine/ui/theme.h"

namespace atlas {

void RecorderSlider::Awake() {
    m_slider = GetComponent<engine::Slider>();
    m_resolution = Object().FindChild("resolution")->GetComponent<engine::Text>();
    // The size has to stay readable during a recording, so only the track is dimmed.
    m_slider->SetDimsWhenDisabled(false);
    m_track = Object().FindChild("Track")->AddComponent<engine::CanvasGroup>();
    m_slider->SetValueQuiet(kFullQuality);
}

void RecorderSlider::SetParam(std::shared_ptr<RecoderParamsRW> p) {
    m_param = std::move(p);
    RefreshResolution();
    // Each call of `SetParam` adds a handler, so it is meant to be called once. A value of 4
    // stores a divisor of 10 / 4 = 2.5.
    m_slider->changed.Add(this, [this](float) {
        m_param->SetNewData(data());
        RefreshResolution();
    });
}

void RecorderSlider::RefreshResolution() {
    // Comes first, so that the text is based on the current sides.
    m_param->Rescreen();
    m_resolution->SetText(m_param->Resolution());
}

void RecorderSlider::EnableInteract(bool b) {
    m_slider->SetInteractable(b);
    m_track->SetAlpha(b ? 1 : engine::theme::kDisabledAlpha);
    m_resolution->SetColor(b ? engine::theme::kText : engine::theme::kQuietText);
}

}  // namespace atlas
