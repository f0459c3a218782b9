#pragma once

#include "engine/ui/controls/input_field.h"

namespace atlas::LoginUI {

/// The login form. Its close control destroys it.
class PanelLogin final : public engine::Component {
public:
    /// The phone number and the password, as typed: by the button, or Return in the password.
    engine::Event<const std::string&, const std::string&> LoginListener;
    /// The form has no controls for these.
    engine::Event<> CodeLoginListener, ForgetPwdListener, RegisterListener;
    /// The form is being destroyed, whoever asked for that.
    engine::Event<> CloseListener;

    /// Fills in both fields.
    void Remeber(std::string_view phone, std::string_view pwd);
    /// The line above the button.
    void ShowNote(std::string_view note);
    void ShowFailure(std::string_view why);

private:
    void Awake() override;
    void Start() override { m_phone->Focus(); }
    void OnDestroy() override { CloseListener.Fire(); }
    void Submit();

    engine::Ref<engine::InputField> m_phone, m_pwd;
    engine::Ref<engine::Text> m_note;
};

}  // namespace atlas::LoginUI
