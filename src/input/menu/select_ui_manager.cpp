#include "input/menu/select_ui_manager.h"

#include "shell/services/settings.h"
#include "shell/services/singleton.h"

namespace atlas {

void IOperatorMenuContainer::Present(const std::shared_ptr<ISelectPanel>& menu,
                                     SceneObject& holder) {
    if (!menu) {
        holder.SetActive(false);
        LogInfo("ShowSelectedObjPanel 2");
        return;
    }
    try {
        menu->Show(holder);
        LogInfo("ShowSelectedObjPanel");
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
    holder.SetActive(true);
}

void SelectUIManager::Awake() {
    Singleton<ISelectUIManager>::SetInstance(this);
    *instance = this;
}

void SelectUIManager::ShowMessage(const std::string&) {
    LogError(" throw new NotImplementedException()");
}

void SelectUIManager::ShowSelectedOperator(const Ref<SceneObject>& obj, Vec2 screen_pos) {
    LogInfo("SelectedOnScreen({}, {})", screen_pos.x, screen_pos.y);
    if (m_container) m_container->ShowOperatorMenu(obj, screen_pos + Settings::FLY_MENU_OFFSET);
}

void SelectUIManager::ShowSelectedOperator(std::shared_ptr<ISelectPanel> fly_menu,
                                           Vec2 screen_pos) {
    const Ref<SceneObject> obj = fly_menu ? fly_menu->GetObject() : nullptr;
    LogInfo("SelectedOnScreen menu of {}", obj ? obj->Name() : "no object");
    if (!m_container) return;
    m_container->ShowOperatorMenu(std::move(fly_menu), screen_pos + Settings::FLY_MENU_OFFSET);
}

void SelectUIManager::CancelSelectedOperator(const Ref<SceneObject>&) {
    if (m_container) m_container->Elaspe();
}

void SelectUIToolBar::Awake() {
    Singleton<ISelectUIManager>::SetInstance(this);
}

void SelectUIToolBar::Refuse() {
    throw std::logic_error("SelectUIToolBar is not implemented");
}

}  // namespace atlas
