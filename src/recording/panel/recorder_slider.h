#pragma once

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"
#include "recording/formats/recoder_params.h"

namespace atlas {

/// Has the slider on its object set a format's quality, and the child "resolution" show the size
/// of the next clip.
class RecorderSlider : public engine::Component {
public:
    /// The value that stands for a divisor of 1.
    static constexpr float kFullQuality = 10;

    void SetParam(std::shared_ptr<RecoderParamsRW> p);
    /// Also takes the screen's sides again.
    void RefreshResolution();
    void EnableInteract(bool b);
    /// A value above it is lowered, as if by hand.
    void SetMax(int v) { m_slider->SetRange(m_slider->Min(), static_cast<float>(v)); }
    /// The divisor.
    float data() const { return kFullQuality / m_slider->Value(); }

private:
    void Awake() override;

    std::shared_ptr<RecoderParamsRW> m_param;
    engine::Ref<engine::Text> m_resolution;
    engine::Ref<engine::Slider> m_slider;
    engine::Ref<engine::CanvasGroup> m_track;
};

}  // namespace atlas
