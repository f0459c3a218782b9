#pragma once

#include <deque>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "shell/ui/input_source.h"

namespace atlas {

/// Runs the shared text field, which moves into a docking area while it is being edited. The field
/// is anchored to fill its parent, and has the child buttons "ok" and "cancel".
class InputFieldDealer : public engine::Component, public IIputSource {
public:
    static constexpr char BUTTON_OK[] = "ok", BUTTON_CANCEL[] = "cancel", BUTTON_PASTE[] = "paste";

    engine::Ref<engine::InputField> inputField;
    /// The docking area; without one the field stays where it is.
    engine::Ref<engine::SceneObject> TargetParent;

    void SetText(const std::string& text) override { inputField->SetText(text); }
    void SetTextQuiet(const std::string& text) override { inputField->SetTextQuiet(text); }
    int AddListener(IInputListener& listener) override;
    void removeListener(int index, IInputListener& listener) override;
    void pushListeners() override { m_listener_stack.emplace_back(); }
    void pop() override;
    void Activate() override { Activate(nullptr); }
    void Activate(DelegateTextIn func) override;
    Mode CommitMode() const override { return m_mode; }
    void SetCommitMode(Mode mode) override;

    /// What the OK and cancel buttons do.
    void Commit();
    void Cancel() override;
    /// The field pastes by itself.
    void Paste() {}
    void EnableCommitButton(bool enable);
    bool IsCommitButtonEnabled() const { return button_ok->Object().ActiveSelf(); }
    void TriggerText(const std::string& text);
    /// Undocks the field, unless it is being edited.
    void BackToSource();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEndEdit(const std::string& text);
    void Dock();
    void MoveField(const engine::Ref<engine::SceneObject>& parent);

    Mode m_mode = Mode::Auto;
    engine::Ref<engine::Button> button_ok, button_cancel;
    DelegateTextIn m_temp_delegate;
    engine::Ref<engine::SceneObject> SourceParent;
    bool is_on_target = false;
    std::deque<engine::Event<const std::string&>> m_listener_stack;
};

}  // namespace atlas
