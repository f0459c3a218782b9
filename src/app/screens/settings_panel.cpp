#include "app/screens/settings_panel.h"

#include "app/screens/main_frame.h"
#include "app/screens/privacy_page.h"
#include "engine/core/screen.h"
#include "input/touch/touch_grade_setting.h"
#include "shell/host/call_android.h"
#include "shell/host/switch_screen.h"
#include "shell/widgets/small_widgets.h"

namespace atlas {
namespace {

/// Keeps its toggle true to the window, which the user can also reshape by hand.
class LandscapeMark : public engine::Component {
    // Once started, so that the toggle's listener is there to hear it.
    void Start() override {
        engine::Screen::Resized().Add(this, &LandscapeMark::Follow);
        Follow();
    }
    void Follow() {
        GetComponent<engine::Toggle>()->SetOn(engine::Screen::Width() > engine::Screen::Height());
    }
};

}  // namespace

void BuildSettingsPanel(const MainLayout& layout) {
    const engine::ui::Builder panel =
        BuildToolDialog(layout, {3, "Settings", "SettingsPanel", "settings", "设置"});
    panel.Rule();
    panel.Text("Heading", "操作灵敏度", engine::theme::kHeading).Aligned(engine::Align::Left);
    BuildTouchGradeSetting(panel);
    panel.Rule();

    // Outside every panel, since hiding it turns the screen back.
    engine::SceneObject& landscape = layout.holder.AddChild("Landscape");
    landscape.SetActive(false);
    landscape.AddComponent<TriggerScreenSwitch>();
    const engine::ui::Builder toggle = panel.Switch("LandscapeToggle").Label("横屏");
    toggle.Add<ShowBody>().body_root = landscape;
    toggle.Add<LandscapeMark>();

    const engine::ui::Builder privacy =
        panel.Button("PrivacyButton").Label("隐私说明").Flat().Hidden();
    privacy.Height(engine::theme::kTouchTarget).Aligned(engine::Align::Left).Part("Label").FillX();
    privacy.Icon("Arrow", "chevron_right").At(engine::Align::Right).Tint(engine::theme::kGold);
    // In line with the sliders' captions and values above.
    const engine::ui::Builder caption = toggle.Part("Label");
    caption.FillX(0, -caption.Frame().OffsetMax().x);
    toggle.Part("Track").At(engine::Align::Right);

    SetPrivacyPageOpener(panel.Object());

    auto& host_controls = layout.scene.AddComponent<CallAndroid>();
    host_controls.voiceButton = layout.voice_button.Object();
    host_controls.privacyButton = privacy.Get<engine::Button>();
}

}  // namespace atlas
