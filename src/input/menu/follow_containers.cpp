/*
 * Ties a menu holder to a transform gesture: its start presents a menu, its changes move the
 * holder, and its end adds a FadeOut that dims and hides it. UIFollowWithButton swaps those
 * handlers for ReFollow once its button is clicked, so the open menu stays put until the next
 * gesture, or the menu's completion, brings the button back.
 */
#include "input/menu/follow_containers.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "input/selection/selector_manager.h"
#include "shell/panels/valid_ui_center.h"
#include "shell/services/singleton.h"

namespace atlas {

void UIFollowFigureContainer::FadeOut::Update() {
    t += engine::Clock::Delta();
    // At t = 1 the alpha is 0.8 * (1 - 1 / 2) = 0.4, and at t = 2 it is 0. Past that the object is
    // hidden first, so the alpha that OnDestroy restores is not seen.
    if (t <= interval) return SetOpacity(inita * (1 - t / interval));
    Object().SetActive(false);
    engine::Destroy(engine::Ref<engine::Component>(this));
}

void UIFollowFigureContainer::FadeOut::OnDestroy() {
    // Or the next menu would appear on a ground that has faded away.
    SetOpacity(inita);
}

void UIFollowFigureContainer::FadeOut::SetOpacity(float alpha) {
    if (const auto image = GetComponent<engine::Image>()) image->SetAlpha(alpha);
}

void UIFollowFigureContainer::Start() {
    rectTransform = engine::UiRect::Of(*objui);
    canvas_rect = engine::UiRect::Of(engine::Canvas::Of(*objui)->Object());
    SelectUIManager::Instance()->RegisterContainer(this);
}

void UIFollowFigureContainer::Follow() {
    // Both OnEnable and ReFollow lead here; removing first keeps each handler subscribed once.
    StopFollowing();
    gesture->started.Add(this, &UIFollowFigureContainer::ShowPendingMenu);
    gesture->transformed.Add(this, &UIFollowFigureContainer::OnGestureChanged);
    gesture->completed.Add(this, &UIFollowFigureContainer::OnGestureEnded);
}

void UIFollowFigureContainer::StopFollowing() {
    if (!gesture) return;
    gesture->started.Remove(this, &UIFollowFigureContainer::ShowPendingMenu);
    gesture->transformed.Remove(this, &UIFollowFigureContainer::OnGestureChanged);
    gesture->completed.Remove(this, &UIFollowFigureContainer::OnGestureEnded);
}

void UIFollowFigureContainer::ShowOperatorMenu(std::shared_ptr<ISelectPanel> operator_menu,
                                               engine::Vec2) {
    m_temp_flymenu = std::move(operator_menu);
}

void UIFollowFigureContainer::ShowPendingMenu() {
    // Taking the kept menu out makes it serve one gesture only; later ones fall back to the
    // selected object's menu.
    auto menu = std::exchange(m_temp_flymenu, nullptr);
    const auto selection = Singleton<ISelectorManger>::Instance();
    if (!menu && selection) menu = ISelectPanel::Of(selection->GetSelectedObj());
    AwaitCompletion(menu);
    Present(menu, *objui);
    // A fade left from the last gesture, say at t = 1.5, would hide the new menu half a second
    // later.
    RemoveFadeOuts();
}

void UIFollowFigureContainer::AwaitCompletion(std::shared_ptr<ISelectPanel> menu) {
    // Remove must be given an action equal to the one added, hence the same object and method for
    // both. A null menu only ends the old subscription.
    const engine::Action completed(this, &UIFollowFigureContainer::OnCompleted);
    if (m_awaited) m_awaited->OnSelectPanelCompletedHandler().Remove(completed);
    m_awaited = std::move(menu);
    if (m_awaited) m_awaited->OnSelectPanelCompletedHandler().Add(completed);
}

void UIFollowFigureContainer::OnCompleted() {
    // Unsubscribing before the hook runs means a menu that reports completion twice is handled
    // once.
    AwaitCompletion(nullptr);
    OnSelectPanelFinished();
}

void UIFollowFigureContainer::MoveTo(engine::Vec2 screen) {
    if (!objui->ActiveSelf()) return;
    // Start must have filled both rects. A finger at canvas position (100, 50) puts the holder at
    // (130, 50).
    rectTransform->SetAnchoredPosition(canvas_rect->ScreenToLocal(screen) + offset);
}

void UIFollowFigureContainer::OnGestureEnded() {
    if (!objui->ActiveSelf()) return;
    RemoveFadeOuts();
    objui->AddComponent<FadeOut>();
}

void UIFollowFigureContainer::Elaspe() {
    if (!objui || !objui->ActiveSelf()) return;
    objui->SetActive(false);
    RemoveFadeOuts();
}

void UIFollowFigureContainer::RemoveFadeOuts() {
    for (const engine::Ref<FadeOut>& fade : objui->GetComponents<FadeOut>())
        engine::DestroyNow(fade);
}

void UIFollowWithButton::Start() {
    UIFollowFigureContainer::Start();
    button = objui->GetComponent<engine::Button>();
    // Its menu lies below it, and must not look disabled along with it.
    button->SetDimsWhenDisabled(false);
    button->clicked.Add(this, &UIFollowWithButton::OnClick);
    UIOpReporter::ButtonReporter::Watch(*button);
}

void UIFollowWithButton::OnDisable() {
    UIFollowFigureContainer::OnDisable();
    if (gesture) gesture->started.Remove(this, &UIFollowWithButton::ReFollow);
}

void UIFollowWithButton::ShowOperatorMenu(std::shared_ptr<ISelectPanel> operator_menu,
                                          engine::Vec2 pos) {
    UIFollowFigureContainer::ShowOperatorMenu(std::move(operator_menu), pos);
    OnClick();
    // Comes last because MoveTo ignores an inactive holder, and it is OnClick that presents the
    // kept menu and activates it.
    MoveTo(pos);
}

void UIFollowWithButton::OnClick() {
    StopFollowing();
    // OnClick can run twice before a gesture starts, through two ShowOperatorMenu calls; this
    // avoids a second ReFollow subscription.
    gesture->started.Remove(this, &UIFollowWithButton::ReFollow);
    gesture->started.Add(this, &UIFollowWithButton::ReFollow);
    ShowButton(false);
    ShowPendingMenu();
}

void UIFollowWithButton::ReFollow() {
    gesture->started.Remove(this, &UIFollowWithButton::ReFollow);
    Follow();
    objui->SetActive(true);
    for (const engine::Ref<engine::SceneObject>& child : objui->Children()) engine::Destroy(child);
    ShowButton(true);
}

void UIFollowWithButton::ShowButton(bool shown) {
    RemoveFadeOuts();
    // Only the image is switched off, not the object, since the menu is a child and would vanish
    // with it.
    objui->GetComponent<engine::Image>()->SetEnabled(shown);
    button->SetInteractable(shown);
}

}  // namespace atlas
