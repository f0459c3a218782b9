/*
 * Keeps a two-state button whose picture, blinking point and clock change together in `Become`. A
 * click changes the state first and then tells the observers of that request, while `stopManual`
 * changes it silently.
 */
#include "recording/panel/recorde_button.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas/canvas.h"

namespace atlas {

void RecordeButton::Start() {
    m_flashPoint = Object().FindChild(FlashPointChild())->AddComponent<FlashUI>();
    engine::SceneObject& time = *Object().FindChild(RecTimeChild());
    m_RecText = time.GetComponent<engine::Text>();
    m_RecTextCG = time.AddComponent<engine::CanvasGroup>();
    GetComponent<engine::Button>()->clicked.Add(this, &RecordeButton::OnClick);
    // Indexed by `Action`: the button's own picture comes first, for `toBeStart`.
    m_Sprites = {GetComponent<engine::Image>()->GetSprite(), engine::LoadSprite(StopSprite())};
    m_TextTimer.emplace(*this);
    m_flashPoint->HideAnim();
    m_RecTextCG->SetAlpha(0);
}

// The state changes before the event fires because an observer may call `OnClick` again from
// within it, as the panel does to refuse a start. `starts` keeps the choice, since `m_action` has
// moved on by then.
void RecordeButton::OnClick() {
    const bool starts = !Recording();
    Become(starts ? Action::toBeStop : Action::toBeStart);
    (starts ? m_RecordObserver : m_StopRecordObserver).Fire(*this);
}

void RecordeButton::stopManual() {
    if (Recording()) Become(Action::toBeStart);
}

void RecordeButton::SetInteractable(bool interactable) {
    GetComponent<engine::Button>()->SetInteractable(interactable);
    if (AppendixInteractListener) AppendixInteractListener(interactable, m_action);
}

void RecordeButton::Become(Action action) {
    m_action = action;
    GetComponent<engine::Image>()->SetSprite(m_Sprites[static_cast<int>(action)]);
    if (AppendixListener) AppendixListener(action, GetComponent<engine::Button>()->Interactable());

    m_RecTextCG->SetAlpha(Recording() ? 1 : 0);
    if (Recording()) {
        m_flashPoint->ShowAnim();
        // Set before `ShowTime`, which subtracts it.
        m_StartTime = engine::Clock::PreciseNow();
        ShowTime();
        m_TextTimer->LoopFunc(1, {this, &RecordeButton::ShowTime});
    } else {
        m_flashPoint->HideAnim();
        m_TextTimer->CancelWait();
    }
}

void RecordeButton::ShowTime() {
    // At least seven characters, padded with zeros: 5.25 seconds show as "005.250S".
    m_RecText->SetText(fmt::format("{:07.3f}S", engine::Clock::PreciseNow() - m_StartTime));
}

}  // namespace atlas
