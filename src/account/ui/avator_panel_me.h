#pragma once

#include "account/ui/avatar_action.h"

namespace atlas::AvatorUI {

/// The signed-in user's own panel. It closes only when its owner destroys it.
class AvatorPanelMe : public engine::Component {
public:
    using OnHeadSelect = engine::Action;

    /// The button "Undo" was tapped.
    engine::Event<> dismissed;

    /// Replaces the listener for taps on the avatar.
    void AddOnHeadSelet(OnHeadSelect listener) { m_listener = std::move(listener); }
    void SetHeader(const engine::Sprite& sprite) { m_headButton->SetSprite(sprite); }
    void SetName(std::string_view name);
    /// Says whether avatars to choose from are on their way.
    void ShowWaiting(bool waiting);

protected:
    AvatarAction& HeadButton() const { return *m_headButton; }

private:
    void Awake() override;
    void ChangeHead();

    engine::Ref<AvatarAction> m_headButton;
    OnHeadSelect m_listener;
};

}  // namespace atlas::AvatorUI

namespace atlas::UserLogic {

/// The own panel, with a picture that follows a user's avatar.
class AvatorPanelMeAutoUpdate final : public AvatorUI::AvatorPanelMe {
public:
    /// The panel has one observer, which a later call switches to another user.
    AvatarSpriteObserver& Observe(int userID);

private:
    std::optional<AvatarSpriteObserver> m_observer;
};

}  // namespace atlas::UserLogic
