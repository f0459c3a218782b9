#pragma once

#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/button.h"

namespace atlas::AvatorUI {

/// An avatar that can be tapped: one of its descendants is both the picture and the button.
class AvatarAction : public engine::Component {
public:
    using OnClick = engine::Delegate<void(int userID)>;

    /// What the listeners are told.
    int userID = 0;
    /// Its object has become active.
    engine::Event<> shown;

    void AddListener(OnClick listener) { m_listeners.Add(std::move(listener)); }
    void SetSprite(const engine::Sprite& sprite) { Inner().SetSprite(sprite); }
    const engine::Sprite& GetSprite() const { return Inner().GetSprite(); }
    void Disable() { GetButton().SetInteractable(false); }
    void Enable() { GetButton().SetInteractable(true); }

private:
    virtual engine::SceneObject& GetButtonChild() const = 0;

    void Awake() override;
    void OnEnable() override { shown.Fire(); }
    engine::Image& Inner() const { return *GetButtonChild().GetComponent<engine::Image>(); }
    engine::Button& GetButton() const { return *GetButtonChild().GetComponent<engine::Button>(); }

    engine::Event<int> m_listeners;
};

class AvatorSmallAction final : public AvatarAction {
    engine::SceneObject& GetButtonChild() const override { return Object().Child(0); }
};

/// An avatar within a ring, which is its own image.
class AvatorSideAction final : public AvatarAction {
public:
    engine::Ref<engine::Image> getSideImage() const { return GetComponent<engine::Image>(); }

private:
    engine::SceneObject& GetButtonChild() const override { return Object().Child(0).Child(0); }
};

/// Shows a user's small avatar in the image on its object, as it was when it started.
class AvatarImage final : public engine::Component {
public:
    int userID = 0;

private:
    void Start() override;
};

}  // namespace atlas::AvatorUI

namespace atlas::UserLogic {

/// Keeps an action's picture on a user's avatar, `size` pixels square.
class AvatarSpriteObserver final : public engine::Tracked {
public:
    AvatarSpriteObserver(AvatorUI::AvatarAction& action, int userID, int size);
    AvatarSpriteObserver(const AvatarSpriteObserver&) = delete;

    void switchTo(int userID);
    void OnUpdateAvator(int userID, const engine::Sprite& sprite);

private:
    void Reload();

    engine::Ref<AvatorUI::AvatarAction> m_action;
    int m_userID, m_size;
    /// The newest request, and the one whose picture is on show.
    int m_asked = 0, m_shown = 0;
};

}  // namespace atlas::UserLogic
