#pragma once

#include "recording/panel/recorde_button.h"
#include "recording/panel/recorder_slider.h"
#include "recording/replay_cam.h"
#include "shell/ui/ui_hi_tester.h"

namespace atlas {

/// The record panel: it turns the clicks of "Recorder" and "RecorderGIF" into starts and stops of
/// the host, one recording at a time, and stays open from the request to the stop.
class RecordePaner : public engine::Component {
public:
    /// Toggles.
    void SwitchActive() { SwitchActive(!Object().ActiveSelf()); }
    void SwitchActive(bool b) { Object().SetActive(m_Holdon || b); }
    bool IsHitted(engine::Vec2 point) { return m_Hitter.IsHitted(point); }
    /// Binds it to the panel.
    void SetHitter(UIHiTester hitter) { m_Hitter = hitter.Init(Object()); }

protected:
    void Awake() override;

    engine::Ref<RecordeButton> m_recButton, m_recButtonGif;

private:
    void OnRecord(RecordeButton& from);
    void OnStopRecord(RecordeButton& from);
    /// Stops the button of that format, if it is recording.
    void OnErrStop(int type, const std::string& desc);
    void Prepare(const std::shared_ptr<RecorderStrategy>& strategy);

    engine::Ref<ReplayCam5> m_cam;
    /// The buttons whose request is open, as a stack.
    std::vector<engine::Ref<RecordeButton>> m_Clicked;
    std::vector<engine::Ref<RecordeButton>> m_recButtons;
    /// A new strategy that is not yet ready.
    std::shared_ptr<RecorderStrategy> m_preparing;
    UIHiTester m_Hitter;
    bool m_Holdon = false;
};

/// With the quality sliders "SliderMP4" and "SliderGIF", whose parameter sets it makes.
class RecordePanerWithSlider : public RecordePaner {
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    RecorderSlider& AddSlider(std::string_view name, RecordeButton& button);
    void RefreshResolution(int ow, int oh) { StartRoutine(WaitSwitch(ow, oh)); }
    engine::Routine WaitSwitch(int ow, int oh);
    void RefreshLabels();

    engine::Ref<RecorderSlider> m_sliderMP4, m_sliderGIF;
    engine::Ref<SwitchScreen> m_screen;
};

}  // namespace atlas
