/*
 * Connects toggles to the visibility of the body and the transparency of its skin. Each component
 * finds its target at the start and then passes every change on. Two of them also show a hint
 * until the user has worked the toggle once, which the settings remember.
 */
#include "body/controls/body_toggles.h"

#include "input/menu/menu_bar.h"
#include "shell/panels/valid_ui_center.h"
#include "shell/services/settings.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/ui_tips.h"

namespace atlas {

void SwitchBody::Start() {
    using Points = IUIManager::ScenePoints;
    engine::Toggle& toggle = *GetComponent<engine::Toggle>();
    // Set before the handler is added, so that showing the present state does not count as use and
    // end the hint.
    toggle.SetOn(body_obj->ActiveSelf());
    toggle.changed.Add(this, &SwitchBody::OnChanged);
    Points::Register({Points::Normal, Points::CommentEdit, Points::CommentShow}, Object());
    if (Settings::IsNeedShowTipSwitchBody()) {
        Utility::ShowUITipSeq("隐藏皮肤", Object(), Utility::CORNER_LEFT_BOTTOM, 3, 2, false);
    }
}

void SwitchBody::OnChanged(bool shown) {
    Settings::SetIsNeedShowTipSwitchBody(false);
    body_obj->SetActive(shown);
}

void SwitchTransparent::Start() {
    // Inactive objects are searched too, because `SwitchBody` may have hidden the body.
    if (!m_bodySelector)
        m_bodySelector = engine::SceneObject::FindOfType<SelectBody>(engine::Inactive::Include);
    GetComponent<engine::Toggle>()->changed.Add(
        this, [this](bool on) { m_bodySelector->SetTransparent(on); });
}

void BodyFlyMenu::Start() {
    engine::Toggle& toggle = *GetComponent<engine::Toggle>();
    // Reaches the body through the `SelectStub` on the parent, so the item must hang directly
    // below the object that has it.
    selector = Object().Parent()->GetComponent<SelectStub>()->Obj3D()->GetComponent<SelectBody>();
    toggle.SetOn(selector->Transparent());
    toggle.changed.Add(this, &BodyFlyMenu::OnChecked);
    UIOpReporter::ToggleReporter::Watch(toggle);
    if (Settings::IsNeedShowTipSwitchTransparent()) {
        Utility::ShowUITip("透视", Object(), Utility::CORNER_LEFT_BOTTOM, 3, 2, false);
    }
}

void BodyFlyMenu::OnChecked(bool is_on) {
    Settings::SetIsNeedShowTipSwitchTransparent(false);
    selector->SetTransparent(is_on);
}

void BuildBodyMenu(engine::ui::Builder menu) {
    BuildOperatorMenu(menu, "皮肤").Chip("TransparentToggle").Label("透视").With<BodyFlyMenu>();
}

}  // namespace atlas
