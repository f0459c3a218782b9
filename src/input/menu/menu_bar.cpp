/*
 * Shows operator menus in a fixed holder and clears it again. The menu on show has Elaspe
 * subscribed to its completion, so it can close the bar itself; the same path serves a close from
 * outside.
 */
#include "input/menu/menu_bar.h"

namespace atlas {

void SelectMenuToolBarContainer::Start() {
    SelectUIManager::Instance()->RegisterContainer(this);
}

void SelectMenuToolBarContainer::ShowOperatorMenu(std::shared_ptr<ISelectPanel> operator_menu,
                                                  engine::Vec2) {
    Watch(operator_menu);
    Present(operator_menu, *ContainerObj);
}

void SelectMenuToolBarContainer::Elaspe() {
    // Done before the null test, so the menu is released even when the holder is already gone.
    Watch(nullptr);
    // Objects are still being unselected while the scene is taken down.
    if (!ContainerObj) return;
    for (const engine::Ref<engine::SceneObject>& child : ContainerObj->Children())
        engine::Destroy(child);
    ContainerObj->SetActive(false);
}

void SelectMenuToolBarContainer::Watch(std::shared_ptr<ISelectPanel> menu) {
    const engine::Action close(this, &SelectMenuToolBarContainer::Elaspe);
    if (m_shown) m_shown->OnSelectPanelCompletedHandler().Remove(close);
    m_shown = std::move(menu);
    if (m_shown) m_shown->OnSelectPanelCompletedHandler().Add(close);
}

engine::ui::Builder BuildOperatorMenu(engine::ui::Builder menu, std::string_view title) {
    // SelectPanel::Show fetches the SelectStub from the instance's root and writes to it, so the
    // root must carry one.
    menu.At(engine::Align::Bottom).Panel().Row().Pad(engine::theme::kGap).Fit().With<SelectStub>();
    menu.Child("Indent").Size(0);
    menu.Text("Title", title, engine::theme::kHeading);
    menu.Rule();
    return menu;
}

}  // namespace atlas
