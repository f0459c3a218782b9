/*
 * Turns the skin's outline on and off and reports selection to the menu and to one optional
 * handler. Selecting lights the outline, then opens the menu at the touch position if asked, and
 * calls the handler last, even when the outline was already lit.
 */
#include "body/skin/select_body.h"

#include "body/skin/body_material_setuper.h"
#include "input/menu/select_ui_manager.h"
#include "input/touch/touch_source.h"
#include "shell/services/singleton.h"

namespace atlas {

void SelectBody::SetTransparent(bool transparent) {
    m_bTransparent = transparent;
    SwitchFade(transparent);
}

void SelectBody::SwitchFade(bool btransparent) {
    GetComponent<BodyMaterialSetuper>()->SwitchFade(btransparent);
}

void SelectBody::Selected(bool show_menu, const engine::Ref<engine::SceneObject>& from) {
    if (!Outline().Enabled()) {
        SelectSettings::SetupSelected(Outline());
        Outline().SetEnabled(true);
    }
    if (show_menu) {
        const engine::Vec2 touched = ITouchSourcer::SingleTon::Instance()->GetTouchingPosition();
        Singleton<ISelectUIManager>::Instance()->ShowSelectedOperator(Object(), touched);
    }
    if (m_selectHandler) m_selectHandler(Object(), from);
}

void SelectBody::UnSelected() {
    Outline().SetEnabled(false);
    Singleton<ISelectUIManager>::Instance()->CancelSelectedOperator(Object());
}

void SelectBody::Hilight() {
    if (Outline().Enabled()) return;
    SelectSettings::SetupHilight(Outline());
    Outline().SetEnabled(true);
}

void SelectBody::SetEditing() {
    // Unlike selecting and highlighting, this does not check for a lit outline, so the editing
    // style replaces whichever one is showing.
    SelectSettings::SetupEditing(Outline());
    Outline().SetEnabled(true);
}

}  // namespace atlas
