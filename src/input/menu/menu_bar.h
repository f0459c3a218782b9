#pragma once

#include "engine/ui/builder.h"
#include "input/menu/select_ui_manager.h"

namespace atlas {

/// Shows operator menus in one fixed place, and closes a menu that reports itself completed.
class SelectMenuToolBarContainer : public engine::Component, public IOperatorMenuContainer {
public:
    /// The UI object under which menus are shown; hidden while there is none.
    engine::Ref<engine::SceneObject> ContainerObj;

    using IOperatorMenuContainer::ShowOperatorMenu;
    void ShowOperatorMenu(std::shared_ptr<ISelectPanel> operator_menu, engine::Vec2 pos) override;
    void Elaspe() override;

private:
    void Start() override;
    /// Only the menu on show may close the bar.
    void Watch(std::shared_ptr<ISelectPanel> menu);

    std::shared_ptr<ISelectPanel> m_shown;
};

/// Makes the root of a menu template what the bar expects: a row on a panel, with a `SelectStub`
/// and the text "Title". The items are added to what it returns.
engine::ui::Builder BuildOperatorMenu(engine::ui::Builder menu, std::string_view title);

}  // namespace atlas
