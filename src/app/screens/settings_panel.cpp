#include "app/screens/settings_panel.h"

#include "app/screens/main_frame.h"
#include "engine/core/screen.h"
#include "input/touch/touch_grade_setting.h"
#include "shell/host/call_android.h"
#include "shell/host/switch_screen.h"
#include "shell/widgets/small_widgets.h"

namespace atlas {
namespace {

/// Keeps its toggle true to the window, which the user can also reshape by hand.
class LandscapeMark : public Component {
    // Once started, so that the toggle's listener is there to hear it.
    void Start() override {
        Screen::Resized().Add(this, &LandscapeMark::Follow);
        Follow();
    }
    void Follow() { GetComponent<Toggle>()->SetOn(Screen::Width() > Screen::Height()); }
};

}  // namespace

void BuildSettingsPanel(const MainLayout& layout) {
    const ui::Builder panel =
        BuildToolDialog(layout, {3, "Settings", "SettingsPanel", "settings", "设置"});
    panel.Rule();
    panel.Text("Heading", "操作灵敏度", theme::kHeading).Aligned(Align::Left);
    BuildTouchGradeSetting(panel);
    panel.Rule();

    // Outside every panel, since hiding it turns the screen back.
    SceneObject& landscape = layout.holder.AddChild("Landscape");
    landscape.SetActive(false);
    landscape.AddComponent<TriggerScreenSwitch>();
    const ui::Builder toggle = panel.Switch("LandscapeToggle").Label("横屏");
    toggle.Add<ShowBody>().body_root = landscape;
    toggle.Add<LandscapeMark>();

    const ui::Builder privacy = panel.Button("PrivacyButton").Label("隐私说明").Flat().Hidden();
    privacy.Height(theme::kTouchTarget).Aligned(Align::Left).Part("Label").FillX();
    privacy.Icon("Arrow", "chevron_right").At(Align::Right).Tint(theme::kGold);
    // In line with the sliders' captions and values above.
    const ui::Builder caption = toggle.Part("Label");
    caption.FillX(0, -caption.Frame().OffsetMax().x);
    toggle.Part("Track").At(Align::Right);

    auto& host_controls = layout.scene.AddComponent<CallAndroid>();
    host_controls.voiceButton = layout.voice_button.Object();
    host_controls.privacyButton = privacy.Get<Button>();
}

}  // namespace atlas
