#pragma once

#include "account/avatars/content_sprite.h"
#include "account/ui/avator_panel_me.h"

namespace atlas {

class DefaultAvatarProvider;

/// On the canvas where the account's dialogs open. It leads from the small avatar button through
/// the login form and the own panel to the picker.
class UserCanvas final : public engine::Component {
public:
    static constexpr int kPickerAvatars = 10;

    /// Whose avatar it shows. While that is 0 it is whoever is signed in.
    int userID = 0;
    /// Where the small button goes; under the canvas itself unless set.
    engine::Ref<engine::SceneObject> buttonParent;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnAvatorSmallClick();
    void SignIn();
    void ShowSignedInUser();
    void OpenPanel();
    void ClosePanel();
    void Pick();
    void OpenPicker(std::shared_ptr<DefaultAvatarProvider> provider);
    void OnPicked(const engine::Sprite& sprite);

    Content::ContentSprite::Proxy m_proxy;
    engine::Ref<AvatorUI::AvatarAction> m_avator;
    std::optional<UserLogic::AvatarSpriteObserver> m_smallHead;
    engine::Ref<UserLogic::AvatorPanelMeAutoUpdate> m_panel;
    engine::Ref<UserLogic::AvatarSpriteObserver> m_panelHead;
    /// How often the panel was closed without a pick; a picker asked for before that is not shown.
    int m_dismissals = 0;
};

}  // namespace atlas
