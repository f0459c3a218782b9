/*
 * Moves one text field between its home parent and a docking area, and hands on what is typed.
 * Update polls the focus to decide when to dock and, in Auto mode, when to return. Text arrives
 * through OnEndEdit in Auto mode or through Commit, and both pass it to TriggerText.
 */
#include "shell/ui/input_field_dealer.h"

#include "engine/ui/canvas/ui_rect.h"

namespace atlas {

void InputFieldDealer::Awake() {
    Singleton<IIputSource>::SetInstance(this);
    SourceParent = inputField->Object().Parent();
}

void InputFieldDealer::Start() {
    inputField->edit_ended.Add(this, &InputFieldDealer::OnEndEdit);
    for (const auto& button : inputField->Object().GetComponentsInChildren<engine::Button>()) {
        const std::string& name = button->Object().Name();
        // A button that is neither paste nor OK is taken as cancel, whatever its name.
        if (name != BUTTON_PASTE) (name == BUTTON_OK ? button_ok : button_cancel) = button;
    }
    button_ok->clicked.Add(this, &InputFieldDealer::Commit);
    button_cancel->clicked.Add(this, &InputFieldDealer::Cancel);
    EnableCommitButton(false);
}

void InputFieldDealer::Update() {
    if (!TargetParent) return;
    if (inputField->IsFocused()) {
        if (!is_on_target) Dock();
    } else if (m_mode == Mode::Auto) {
        BackToSource();
    }
}

int InputFieldDealer::AddListener(IInputListener& listener) {
    if (m_listener_stack.empty()) pushListeners();
    m_listener_stack.back().Add(&listener, &IInputListener::OnTextIn);
    return static_cast<int>(m_listener_stack.size()) - 1;
}

void InputFieldDealer::removeListener(int index, IInputListener& listener) {
    if (index < 0 || index >= std::ssize(m_listener_stack)) return;
    // Levels come off the top alone, so the index of a lower one stays good.
    m_listener_stack[index].Remove(&listener, &IInputListener::OnTextIn);
}

void InputFieldDealer::pop() {
    if (!m_listener_stack.empty()) m_listener_stack.pop_back();
}

void InputFieldDealer::Activate(DelegateTextIn func) {
    if (inputField->IsFocused()) return;
    inputField->Focus();
    m_temp_delegate = std::move(func);
}

void InputFieldDealer::OnEndEdit(const std::string& text) {
    if (m_mode == Mode::Auto) TriggerText(text);
}

void InputFieldDealer::TriggerText(const std::string& text) {
    // Taken out first, because the callback may ask for the next text.
    if (const DelegateTextIn once = std::exchange(m_temp_delegate, nullptr)) return once(text);
    if (!m_listener_stack.empty()) m_listener_stack.back().Fire(text);
}

void InputFieldDealer::Commit() {
    TriggerText(inputField->GetText());
    BackToSource();
}

void InputFieldDealer::Cancel() {
    // Dropped before the focus goes: if that raises `edit_ended`, Auto mode would otherwise call
    // it with the text. The focus has to go before BackToSource, which does nothing during an
    // edit.
    m_temp_delegate = nullptr;
    inputField->Unfocus();
    BackToSource();
}

void InputFieldDealer::SetCommitMode(Mode mode) {
    m_mode = mode;
    // A docked field keeps its top-left alignment until BackToSource sets the new one.
    if (mode == Mode::Auto && !is_on_target) inputField->SetAlignment(engine::Align::Center);
}

void InputFieldDealer::EnableCommitButton(bool enable) {
    button_ok->Object().SetActive(enable);
    button_cancel->Object().SetActive(enable);
}

void InputFieldDealer::Dock() {
    TargetParent->SetActive(true);
    MoveField(TargetParent);
    inputField->SetMultiLine(m_mode == Mode::Manual);
    inputField->SetAlignment(engine::Align::TopLeft);
    if (m_mode == Mode::Manual) EnableCommitButton(true);
    is_on_target = true;
}

void InputFieldDealer::BackToSource() {
    // Dock alone sets `is_on_target`, and it runs with a `TargetParent`, so past this line there
    // is one to hide.
    if (inputField->IsFocused() || !is_on_target) return;
    // The field leaves before the docking area is switched off, so as not to be switched off with
    // it.
    MoveField(SourceParent);
    inputField->SetMultiLine(false);
    inputField->SetAlignment(m_mode == Mode::Auto ? engine::Align::Center : engine::Align::TopLeft);
    EnableCommitButton(false);
    TargetParent->SetActive(false);
    is_on_target = false;
}

void InputFieldDealer::MoveField(const engine::Ref<engine::SceneObject>& parent) {
    inputField->Object().SetParent(parent, engine::Keep::Local);
    engine::UiRect& frame = engine::UiRect::Of(inputField->Object());
    // As the field is anchored to fill its parent, zero size and offset make it fit the new one
    // exactly.
    frame.SetSizeDelta({});
    frame.SetAnchoredPosition({});
}

}  // namespace atlas
