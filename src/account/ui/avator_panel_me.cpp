#include "account/ui/avator_panel_me.h"

#include "account/avatars/avator_config.h"
#include "engine/ui/text/text.h"

namespace atlas::AvatorUI {

void AvatorPanelMe::SetName(std::string_view name) {
    Object().FindBelow("UserName")->GetComponent<engine::Text>()->SetText(name);
}

void AvatorPanelMe::ShowWaiting(bool waiting) {
    const engine::Ref<engine::Text> hint =
        Object().FindBelow("HeadHint")->GetComponent<engine::Text>();
    hint->SetText(waiting ? "正在获取头像…" : "点按头像即可更换");
}

void AvatorPanelMe::Awake() {
    m_headButton = Object().FindBelow("side")->GetComponent<AvatarAction>();
    m_headButton->AddListener({this, [this](int) { ChangeHead(); }});
    const engine::Ref<engine::Button> undo =
        Object().FindBelow("Undo")->GetComponent<engine::Button>();
    undo->clicked.Add(this, [this] { dismissed.Fire(); });
    ShowWaiting(false);
}

void AvatorPanelMe::ChangeHead() {
    if (m_listener) m_listener();
}

}  // namespace atlas::AvatorUI

namespace atlas::UserLogic {

AvatarSpriteObserver& AvatorPanelMeAutoUpdate::Observe(int userID) {
    if (m_observer) {
        m_observer->switchTo(userID);
    } else {
        m_observer.emplace(HeadButton(), userID, AvatorUI::AvatorConfig::AVATOR_SIZE_BIG);
    }
    return *m_observer;
}

}  // namespace atlas::UserLogic
