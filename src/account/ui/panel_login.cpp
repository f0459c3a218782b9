#include "account/ui/panel_login.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/theme.h"

namespace atlas::LoginUI {

void PanelLogin::Remeber(std::string_view phone, std::string_view pwd) {
    m_phone->SetText(phone);
    m_pwd->SetText(pwd);
}

void PanelLogin::ShowNote(std::string_view note) {
    m_note->SetText(note);
    m_note->SetColor(engine::theme::kQuietText);
}

void PanelLogin::ShowFailure(std::string_view why) {
    m_note->SetText(why);
    m_note->SetColor(engine::theme::kPrimaryButton.border);
}

void PanelLogin::Awake() {
    m_phone = Object().FindBelow("phone")->GetComponent<engine::InputField>();
    m_pwd = Object().FindBelow("pwd")->GetComponent<engine::InputField>();
    m_note = Object().FindBelow("LoginNote")->GetComponent<engine::Text>();
    m_phone->submitted.Add(this, [this](const std::string&) { m_pwd->Focus(); });
    m_pwd->submitted.Add(this, [this](const std::string&) { Submit(); });

    const auto clicked = [this](const char* button) -> engine::Event<>& {
        return Object().FindBelow(button)->GetComponent<engine::Button>()->clicked;
    };
    clicked("LoginButton").Add(this, &PanelLogin::Submit);
    clicked("LoginClose").Add(this, [this] { engine::Destroy(Object()); });
}

void PanelLogin::Submit() {
    LoginListener.Fire(m_phone->GetText(), m_pwd->GetText());
}

}  // namespace atlas::LoginUI
