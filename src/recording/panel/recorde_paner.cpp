/*
 * Runs one recording at a time from two buttons. A click on an idle button reaches `OnRecord`,
 * which starts the host with the strategy it has, or prepares another and starts once that is
 * ready. The second click reaches `OnStopRecord`, and a failure takes the same path through
 * `OnErrStop`. `m_Clicked` tells a refused request from the running one. The derived panel adds
 * sliders that edit the parameter sets and are locked while their button records.
 */
#include "recording/panel/recorde_paner.h"

#include "engine/core/screen.h"
#include "recording/formats/gif_strategy.h"
#include "recording/formats/record_strategy_factory.h"
#include "shell/services/deep_error.h"

namespace atlas {
namespace {

using TavelinError::DeepErrorRegisterFactory;

/// A GIF grows quickly, so its divisor is at least 2.
constexpr int kBestGifQuality = 5;

}  // namespace

void RecordePaner::Awake() {
    m_recButton = Object().FindBelow("Recorder")->AddComponent<RecordeButtonMp4>();
    m_recButtonGif = Object().FindBelow("RecorderGIF")->AddComponent<RecordeButtonGIF>();
    m_recButtons = {m_recButton, m_recButtonGif};
    for (const engine::Ref<RecordeButton>& button : m_recButtons) {
        button->ObservRecord({this, &RecordePaner::OnRecord});
        button->ObservStopRecord({this, &RecordePaner::OnStopRecord});
    }
    DeepErrorRegisterFactory::Instance().getCenter().RegisterListener(
        DeepErrorRegisterFactory::RECORDE, {this, &RecordePaner::OnErrStop});
    m_cam = engine::SceneObject::FindOfType<ReplayCam5>(engine::Inactive::Include);
    // Loaded while the user reads the panel, so that the first clip starts without delay.
    engine::ClipEncoder::Prepare();
}

void RecordePaner::OnRecord(RecordeButton& from) {
    engine::LogError("OnRecord Push");
    // Pushed before the test below, because a refusal clicks the button back and so runs
    // `OnStopRecord`, which pops one entry. With MP4 running, a GIF request makes the stack two
    // deep; the refusal pops the GIF, and the MP4 recording goes on.
    m_Clicked.emplace_back(from);
    m_Holdon = true;
    if (m_cam->isRecording() || m_preparing) return from.OnClick();

    for (const engine::Ref<RecordeButton>& button : m_recButtons) {
        if (&*button != &from) button->SetInteractable(false);
    }
    const RecordStrategyFactory& factory = RecordStrategyFactory::Instance();
    const bool mp4 = &from == &*m_recButton;
    const std::type_index wanted = mp4 ? factory.getMP4StrategyType() : typeid(GIFStrategy);
    // The host already holds a strategy of this type, so none is handed over.
    if (m_cam->RecorderType() == wanted) return m_cam->StartRecording(nullptr);
    Prepare(mp4 ? factory.createMp4Strategy() : std::make_shared<GIFStrategy>());
}

// `m_preparing` is set before `Init`, which may call back at once. The callback compares the raw
// pointer without using it, so a strategy that was dropped meanwhile starts nothing.
void RecordePaner::Prepare(const std::shared_ptr<RecorderStrategy>& strategy) {
    m_preparing = strategy;
    const auto start = [this, prepared = strategy.get()] {
        if (m_preparing.get() == prepared) m_cam->StartRecording(std::exchange(m_preparing, {}));
    };
    strategy->Init(m_cam->Object(), {this, start});
}

void RecordePaner::OnStopRecord(RecordeButton&) {
    if (!m_Clicked.empty()) m_Clicked.pop_back();
    // Entries left mean that only a refused request has ended.
    if (!m_Clicked.empty()) return;
    // Stopped before the strategy was ready: it is forgotten first, so a late callback finds no
    // match.
    if (m_preparing) std::exchange(m_preparing, {})->detach();
    m_cam->StopRecording();
    for (const engine::Ref<RecordeButton>& button : m_recButtons) button->SetInteractable(true);
    m_Holdon = false;
}

// Goes through `OnClick` and not `stopManual`, so that `OnStopRecord` also clears the stack and
// frees the other button. The test for `Recording` matters, since a click on an idle button would
// start a clip.
void RecordePaner::OnErrStop(int, const std::string& desc) {
    engine::Ref<RecordeButton> button;
    if (desc == DeepErrorRegisterFactory::DESC_MP4) button = m_recButton;
    if (desc == DeepErrorRegisterFactory::DESC_GIF) button = m_recButtonGif;
    if (button && button->Recording()) button->OnClick();
}

void RecordePanerWithSlider::Awake() {
    RecordePaner::Awake();
    m_sliderMP4 = AddSlider("SliderMP4", *m_recButton);
    m_sliderGIF = AddSlider("SliderGIF", *m_recButtonGif);

    const auto mp4param = RecordStrategyFactory::Instance().createRecordParamMP4();
    const auto gifparam = RecordStrategyFactory::Instance().createRecordParamGIF();
    // Registered so that `RecoderParams::setRange` reaches the sets that the sliders edit.
    RecoderParams::RegistParam(MP4Strategy::PRARAM_TAG, mp4param);
    RecoderParams::RegistParam(GIFStrategy::PRARAM_TAG, gifparam);
    m_sliderMP4->SetParam(mp4param);
    m_sliderGIF->SetParam(gifparam);
    // After the binding, since the lowered value is what sets the first divisor.
    m_sliderGIF->SetMax(kBestGifQuality);

    m_screen = engine::SceneObject::FindOfType<SwitchScreen>(engine::Inactive::Include);
    // A window can also be turned by dragging its edge.
    engine::Screen::Resized().Add(this, &RecordePanerWithSlider::RefreshLabels);
}

// The slider is usable only while its button is interactable and the next click would start a
// clip. Both listeners are needed, as either condition can change alone.
RecorderSlider& RecordePanerWithSlider::AddSlider(std::string_view name, RecordeButton& button) {
    using Next = RecordeButton::Action;
    auto& slider = Object().FindBelow(name)->AddComponent<RecorderSlider>();
    const auto follow = [&slider](bool interactable, Next action) {
        slider.EnableInteract(interactable && action == Next::toBeStart);
    };
    button.AppendixInteractListener = {&slider, follow};
    button.AppendixListener = {&slider,
                               [follow](Next action, bool usable) { follow(usable, action); }};
    return slider;
}

void RecordePanerWithSlider::OnEnable() {
    // The screen may have changed while the panel was closed and not observing the switch.
    RefreshLabels();
    if (!m_screen) return;
    m_screen->AddObserver({this, &RecordePanerWithSlider::RefreshResolution});
    engine::LogInfo("screen.AddObserver");
}

void RecordePanerWithSlider::OnDisable() {
    if (!m_screen) return;
    m_screen->RemoveObserver({this, &RecordePanerWithSlider::RefreshResolution});
    engine::LogInfo("screen.RemoveObserver");
}

// `ow` and `oh` are the sides before the switch. It looks once a frame, so that the labels are not
// computed from the old ones; 1080x2400 turned to 2400x1080 ends the wait.
engine::Routine RecordePanerWithSlider::WaitSwitch(int ow, int oh) {
    while (engine::Screen::Width() == ow || engine::Screen::Height() == oh)
        co_await engine::NextFrame{};
    RefreshLabels();
    engine::LogError("WaitSwitch");
}

void RecordePanerWithSlider::RefreshLabels() {
    m_sliderGIF->RefreshResolution();
    m_sliderMP4->RefreshResolution();
}

}  // namespace atlas
