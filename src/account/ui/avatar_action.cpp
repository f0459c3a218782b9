#include "account/ui/avatar_action.h"

#include "account/avatars/avator_config.h"
#include "account/avatars/content_sprite.h"

namespace atlas::AvatorUI {

void AvatarAction::Awake() {
    GetButton().clicked.Add(this, [this] { m_listeners.Fire(userID); });
}

void AvatarImage::Start() {
    constexpr int kSide = AvatorConfig::AVATOR_SIZE_SMALL;
    const auto show = [this](const engine::Sprite& sprite) {
        if (sprite) GetComponent<engine::Image>()->SetSprite(sprite);
    };
    Content::ContentFactory::Sprites().GetAvatorSprite(userID, kSide, kSide, {this, show}, *this);
}

}  // namespace atlas::AvatorUI

namespace atlas::UserLogic {

AvatarSpriteObserver::AvatarSpriteObserver(AvatorUI::AvatarAction& action, int userID, int size)
    : m_action(action), m_userID(userID), m_size(size) {
    // Hiding the action ends the download that it hosts.
    action.shown.Add(this, [this] {
        if (m_shown != m_asked) Reload();
    });
    Reload();
}

void AvatarSpriteObserver::switchTo(int userID) {
    m_userID = userID;
    Reload();
}

void AvatarSpriteObserver::OnUpdateAvator(int userID, const engine::Sprite&) {
    if (userID == m_userID) Reload();
}

void AvatarSpriteObserver::Reload() {
    const int request = ++m_asked;
    if (!m_action || !m_action->Object().Active()) return;
    const auto show = [this, request](const engine::Sprite& sprite) {
        if (request != m_asked) return;
        m_shown = request;
        m_action->SetSprite(sprite);
    };
    Content::ContentFactory::Sprites().GetAvatorSprite(m_userID, m_size, m_size, {this, show},
                                                       *m_action);
}

}  // namespace atlas::UserLogic
