#include "body/organs/picker/show_button.h"

#include "body/organs/picker/select_scroller.h"
#include "engine/ui/ui_system.h"
#include "shell/panels/valid_ui_center.h"
#include "shell/services/settings.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/ui_tips.h"

namespace atlas {
namespace {

constexpr float kPickerWidth = 140;
/// Clear of the operator menu.
constexpr float kPickerBottom = kTopBarHeight + 2 * engine::theme::kGap;
constexpr float kFoldSeconds = 0.2f;

/// Stays upright on a parent that turns.
class Upright : public engine::Component {
    void LateUpdate() override {
        const engine::Quat upright = glm::inverse(Object().Parent()->LocalRotation());
        if (Object().LocalRotation() != upright) Object().SetLocalRotation(upright);
    }
};

}  // namespace

void ZangfuShowButton::Awake() {
    rotateButton = GetComponent<RotateButton>();
    engine::Button& button = *GetComponent<engine::Button>();
    button.clicked.Remove(rotateButton.Get(), &RotateButton::Rotate);
    button.clicked.Add(this, &ZangfuShowButton::OnClick);
    engine::Instantiate(*ZangFuFactory::GetZangfuSelectScroller(), panel)
        .AddComponent<ZangFuSelectScroller>();
    stub = panel->AddComponent<HitterAutoHide>();
    Object().AddComponent<AutoFolder>();
}

void ZangfuShowButton::Start() {
    using Points = IUIManager::ScenePoints;
    const auto show = [this](bool shown) {
        Object().SetActive(shown);
        stub->SetShow(shown && !rotateButton->Folded());
    };
    Points::Register({Points::Normal, Points::CommentEdit, Points::CommentShow}, Object(),
                     {this, [show] { show(true); }}, {this, [show] { show(false); }},
                     {this, [this] { return Object().ActiveSelf(); }});
    Singleton<IUIManager>::Instance()->AddListener(*this);
    if (Settings::IsNeedShowTipSwitchZangfu()) {
        // At a part that keeps still, or a tip that comes while the picker is open would stand
        // off the screen beside the turned button.
        Utility::ShowUITipAngleIdentitySeq("选择脏腑", upright ? *upright : Object(),
                                           Utility::CORNER_RIGHT_BOTTOM, 3, 2, false);
    }
}

void ZangfuShowButton::OnEnable() {
    rotateButton->OnValueChangedHandler.Add(this, &ZangfuShowButton::fold);
    engine::Pointers::Pressed().Add(this, &ZangfuShowButton::OnAnyPress);
}

void ZangfuShowButton::OnDisable() {
    rotateButton->OnValueChangedHandler.Remove(this, &ZangfuShowButton::fold);
    engine::Pointers::Pressed().Remove(this, &ZangfuShowButton::OnAnyPress);
}

void ZangfuShowButton::OnAnyPress(std::span<const engine::Pointer> pressed) {
    // Before the panel's own test, which hides it at the end of this frame.
    m_open_at_press = panel->ActiveSelf();
    if (rotateButton->Folded()) return;
    // A press on the figure only hides the picker for a while; one on another control opens
    // something that would lie over it, or under it, when it came back.
    for (const engine::Pointer& pointer : pressed) {
        const engine::Ref<engine::SceneObject> hit = engine::UiSystem::TopAt(pointer.position);
        if (hit && !hit->IsWithin(*panel) && !hit->IsWithin(Object())) {
            rotateButton->SetFolded(true);
        }
    }
}

void ZangfuShowButton::OnEneterScenePoint(const std::string& point_name) {
    if (point_name == IUIManager::ScenePoints::CommentEdit && !rotateButton->Folded()) {
        rotateButton->SetFolded(true);
    }
}

void ZangfuShowButton::OnClick() {
    // A press elsewhere hides an open picker for a while; asking for it brings it back at once,
    // where a turn of the button would fold it.
    if (!rotateButton->Folded() && !m_open_at_press) {
        stub->SetShow(true);
    } else {
        rotateButton->Rotate();
    }
}

void ZangfuShowButton::fold(bool isfolded) {
    Settings::SetIsNeedShowTipSwitchZangfu(false);
    stub->SetShow(!isfolded);
}

void BuildOrganPicker(const MainLayout& layout) {
    const engine::ui::Builder panel = layout.common.Child("OrganPicker").Panel().Hidden();
    panel.Width(kPickerWidth)
        .At(engine::Align::Left, kToolbarWidth)
        .FillY(kTopBarHeight, kPickerBottom);
    // Beneath the toolbar's tips and panels.
    panel.Object().SetSiblingIndex(0);

    // Only the little arrow on the rim is seen to turn.
    const engine::ui::Builder button = ToolButton(layout.organs, "OrgansButton", "organs", "脏腑");
    const std::vector<engine::Ref<engine::SceneObject>> parts = button.Object().Children();
    const engine::ui::Builder face = button.Child("Face").Fill().With<Upright>();
    for (const engine::Ref<engine::SceneObject>& part : parts)
        part->SetParent(face.Object(), engine::Keep::Local);
    button.Icon("Arrow", "chevron_right")
        .Size(14)
        .At(engine::Align::Right, -1)
        .Tint(engine::theme::kGold);
    button.Get<engine::Button>().SetDimsWhenDisabled(false);
    button.Add<RotateButton>().second = kFoldSeconds;
    auto& shower = button.Add<ZangfuShowButton>();
    shower.panel = panel.Object();
    shower.upright = face.Object();
}

}  // namespace atlas
