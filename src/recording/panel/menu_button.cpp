#include "recording/panel/menu_button.h"

#include "engine/ui/canvas/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "shell/services/settings.h"
#include "shell/ui/ui_tips.h"

namespace atlas {

void MenuButton::Start() {
    GetComponent<engine::Button>()->clicked.Add(this, &MenuButton::OnClick);
    if (Settings::IsNeedShowTipRecorder()) {
        // On a stand-in of the button, so that a click takes the tip away, also while it waits for
        // its turn; else it would come up later beneath the open panel.
        engine::SceneObject& anchor = Object().AddChild("TipAnchor");
        engine::UiRect::Of(anchor).Fill();
        m_tipAnchor = anchor;
        Utility::ShowUITipSeq("录制视频/GIF", m_tipAnchor, Utility::CORNER_RIGHT_BOTTOM, 3, 2,
                              false);
    }
}

void MenuButton::OnClick() {
    engine::LogInfo("OnClick");
    Settings::SetIsNeedShowTipRecorder(false);
    engine::Destroy(m_tipAnchor);
    for (const auto& item : m_menuItems) item->IItemSateSwitch();
}

void MenuButton::Clear() {
    for (const auto& item : m_menuItems) item->IItemSateSwitch(false);
}

void MenuButton::MonitorPress(std::span<const engine::Pointer> pressed) {
    const engine::Vec2 point = pressed.front().position;
    const auto claims = [point](const auto& item) { return item->IsHitted(point); };
    if (!m_Hitter.IsHitted(point) && std::ranges::none_of(m_menuItems, claims)) Clear();
}

}  // namespace atlas
