#include "shell/widgets/buttons.h"

namespace atlas {
namespace {

/// By value: the entry's callback may free the strip, or have the cell show another entry.
void ReportClick(const OnClick& onclick, const engine::Ref<IButtonsHandler>& strip, int index) {
    if (onclick) onclick();
    if (strip) strip->DoOverAllClick(index);
}

}  // namespace

engine::Ref<engine::Button> ButtonDocker::NewButton(const std::string& name,
                                                    const std::string& text) {
    engine::SceneObject& control = docker.NewObject(name);
    if (!text.empty()) control.GetComponentInChildren<engine::Text>()->SetText(text);
    return control.GetComponent<engine::Button>();
}

Buttons::Buttons(const std::vector<ButtonData>& buttons, engine::Ref<engine::SceneObject> panel,
                 engine::Ref<engine::SceneObject> button_template, int orient)
    : ButtonDocker(std::move(panel), std::move(button_template), orient) {
    for (int i = 0; i < std::ssize(buttons); ++i) {
        const ButtonData& entry = buttons[i];
        try {
            NewButton(entry.name, entry.label)
                ->clicked.Add(
                    this, [this, onclick = entry.onclick, i] { ReportClick(onclick, this, i); });
        } catch (const std::exception&) {
            // The rest of the row is still of use.
        }
    }
}

void ButtonCellView::SetData(const ButtonData& data) {
    m_button->clicked.Clear();
    m_button->clicked.Add(
        this, [this, onclick = data.onclick] { ReportClick(onclick, m_scroller, DataIndex()); });
    m_label->SetText(data.label);
}

}  // namespace atlas
