#pragma once

#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/button.h"

namespace atlas::AvatorUI {

/// An avatar that can be tapped: one of its descendants is both the picture and the button.
class AvatarAction : public Component {
public:
    using OnClick = Delegate<void(int userID)>;

    /// What the listeners are told.
    int userID = 0;
    /// Its object has become active.
    Event<> shown;

    void AddListener(OnClick listener) { m_listeners.Add(std::move(listener)); }
    void SetSprite(const Sprite& sprite) { Inner().SetSprite(sprite); }
    const Sprite& GetSprite() const { return Inner().GetSprite(); }
    void Disable() { GetButton().SetInteractable(false); }
    void Enable() { GetButton().SetInteractable(true); }

private:
    virtual SceneObject& GetButtonChild() const = 0;

    void Awake() override;
    void OnEnable() override { shown.Fire(); }
    Image& Inner() const { return *GetButtonChild().GetComponent<Image>(); }
    Button& GetButton() const { return *GetButtonChild().GetComponent<Button>(); }

    Event<int> m_listeners;
};

class AvatorSmallAction final : public AvatarAction {
    SceneObject& GetButtonChild() const override { return Object().Child(0); }
};

/// An avatar within a ring, which is its own image.
class AvatorSideAction final : public AvatarAction {
public:
    Ref<Image> getSideImage() const { return GetComponent<Image>(); }

private:
    SceneObject& GetButtonChild() const override { return Object().Child(0).Child(0); }
};

/// Shows a user's small avatar in the image on its object, as it was when it started.
class AvatarImage final : public Component {
public:
    int userID = 0;

private:
    void Start() override;
};

}  // namespace atlas::AvatorUI

namespace atlas::UserLogic {

/// Keeps an action's picture on a user's avatar, `size` pixels square.
class AvatarSpriteObserver final : public Tracked {
public:
    AvatarSpriteObserver(AvatorUI::AvatarAction& action, int userID, int size);
    AvatarSpriteObserver(const AvatarSpriteObserver&) = delete;

    void switchTo(int userID);
    void OnUpdateAvator(int userID, const Sprite& sprite);

private:
    void Reload();

    Ref<AvatorUI::AvatarAction> m_action;
    int m_userID, m_size;
    /// The newest request, and the one whose picture is on show.
    int m_asked = 0, m_shown = 0;
};

}  // namespace atlas::UserLogic
