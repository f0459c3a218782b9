/*
 * Passes requests to open and close menus on to the registered container, and holds the step by
 * which containers show a menu or hide their holder. SelectUIManager is reachable both as the
 * ISelectUIManager service and through Instance(), which containers use to register.
 */
#include "input/menu/select_ui_manager.h"

#include "shell/services/settings.h"
#include "shell/services/singleton.h"

namespace atlas {

void IOperatorMenuContainer::Present(const std::shared_ptr<ISelectPanel>& menu,
                                     engine::SceneObject& holder) {
    if (!menu) {
        holder.SetActive(false);
        engine::LogInfo("ShowSelectedObjPanel 2");
        return;
    }
    // A std::exception from Show stops here, so the caller's later steps still run, such as the
    // fade removal in ShowPendingMenu.
    try {
        menu->Show(holder);
        engine::LogInfo("ShowSelectedObjPanel");
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
    }
    holder.SetActive(true);
}

void SelectUIManager::Awake() {
    Singleton<ISelectUIManager>::SetInstance(this);
    *instance = this;
}

void SelectUIManager::ShowMessage(const std::string&) {
    engine::LogError(" throw new NotImplementedException()");
}

void SelectUIManager::ShowSelectedOperator(const engine::Ref<engine::SceneObject>& obj,
                                           engine::Vec2 screen_pos) {
    engine::LogInfo("SelectedOnScreen({}, {})", screen_pos.x, screen_pos.y);
    if (m_container) m_container->ShowOperatorMenu(obj, screen_pos + Settings::FLY_MENU_OFFSET);
}

void SelectUIManager::ShowSelectedOperator(std::shared_ptr<ISelectPanel> fly_menu,
                                           engine::Vec2 screen_pos) {
    // Read before fly_menu is moved away below; a null menu is still passed on, and the container
    // decides what to do.
    const engine::Ref<engine::SceneObject> obj = fly_menu ? fly_menu->GetObject() : nullptr;
    engine::LogInfo("SelectedOnScreen menu of {}", obj ? obj->Name() : "no object");
    if (!m_container) return;
    m_container->ShowOperatorMenu(std::move(fly_menu), screen_pos + Settings::FLY_MENU_OFFSET);
}

void SelectUIManager::CancelSelectedOperator(const engine::Ref<engine::SceneObject>&) {
    if (m_container) m_container->Elaspe();
}

void SelectUIToolBar::Awake() {
    // Replaces only the service. SelectUIManager::Instance() is untouched, so containers still
    // register there.
    Singleton<ISelectUIManager>::SetInstance(this);
}

void SelectUIToolBar::Refuse() {
    throw std::logic_error("SelectUIToolBar is not implemented");
}

}  // namespace atlas
