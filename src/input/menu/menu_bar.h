#pragma once

#include "input/menu/select_ui_manager.h"

namespace atlas {

/// Shows operator menus in one fixed place, and closes a menu that reports itself completed.
class SelectMenuToolBarContainer : public Component, public IOperatorMenuContainer {
public:
    /// The UI object under which menus are shown; hidden while there is none.
    Ref<SceneObject> ContainerObj;

    using IOperatorMenuContainer::ShowOperatorMenu;
    void ShowOperatorMenu(std::shared_ptr<ISelectPanel> operator_menu, Vec2 pos) override;
    void Elaspe() override;

private:
    void Start() override;
    /// Only the menu on show may close the bar.
    void Watch(std::shared_ptr<ISelectPanel> menu);

    std::shared_ptr<ISelectPanel> m_shown;
};

}  // namespace atlas
