#pragma once

#include "engine/pointer/gestures.h"
#include "engine/ui/canvas/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "input/menu/select_ui_manager.h"

namespace atlas {

/// Shows the operator menu when a gesture begins, carries it beside the finger, and fades it out
/// when the gesture ends. Of several containers, the one that starts last gets the menus.
class UIFollowFigureContainer : public engine::Component, public IOperatorMenuContainer {
public:
    /// Fades its object's image away, then hides the object and removes itself.
    class FadeOut : public engine::Component {
    private:
        static constexpr float interval = 2, inita = 0.8f;

        void Update() override;
        void OnDestroy() override;
        void SetOpacity(float alpha);

        float t = 0;
    };

    /// `menu_object` has an image and is anchored to the middle of its canvas.
    UIFollowFigureContainer(engine::Ref<engine::TransformGesture> followed,
                            engine::Ref<engine::SceneObject> menu_object)
        : gesture(std::move(followed)), objui(std::move(menu_object)) {}

    using IOperatorMenuContainer::ShowOperatorMenu;
    /// Keeps the menu for the next gesture.
    void ShowOperatorMenu(std::shared_ptr<ISelectPanel> operator_menu, engine::Vec2 pos) override;
    void Elaspe() override;

protected:
    void OnEnable() override { Follow(); }
    void Start() override;
    void OnDisable() override { StopFollowing(); }
    virtual void OnSelectPanelFinished() {}

    void Follow();
    void StopFollowing();
    /// The kept menu, or else that of the selected object.
    void ShowPendingMenu();
    void MoveTo(engine::Vec2 screen);
    void RemoveFadeOuts();

    engine::Ref<engine::TransformGesture> gesture;
    engine::Ref<engine::SceneObject> objui;

private:
    /// From the finger, in canvas units.
    static constexpr engine::Vec2 offset{30, 0};

    void OnGestureChanged() { MoveTo(gesture->ScreenPosition()); }
    void OnGestureEnded();
    void OnCompleted();
    void AwaitCompletion(std::shared_ptr<ISelectPanel> menu);

    engine::Ref<engine::UiRect> rectTransform, canvas_rect;
    std::shared_ptr<ISelectPanel> m_temp_flymenu, m_awaited;
};

/// The menu object is a small button that follows the finger, and opens the menu when pressed.
class UIFollowWithButton : public UIFollowFigureContainer {
public:
    using UIFollowFigureContainer::UIFollowFigureContainer;

    using IOperatorMenuContainer::ShowOperatorMenu;
    /// Opens the menu at once.
    void ShowOperatorMenu(std::shared_ptr<ISelectPanel> operator_menu, engine::Vec2 pos) override;

private:
    void Start() override;
    void OnDisable() override;
    void OnSelectPanelFinished() override { ReFollow(); }

    void OnClick();
    void ReFollow();
    void ShowButton(bool shown);

    engine::Ref<engine::Button> button;
};

}  // namespace atlas
