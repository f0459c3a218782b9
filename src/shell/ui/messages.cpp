#include "shell/ui/messages.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_system.h"

namespace atlas {
namespace {

engine::Text& MessageText(engine::SceneObject& root) {
    return *root.GetComponentInChildren<engine::Image>()
                ->Object()
                .GetComponentInChildren<engine::Text>();
}

}  // namespace

void MessageBox::Show(const std::string& message, engine::Action ok, engine::Action cancel) {
    MessageText(Object()).SetText(message);
    const std::vector<engine::Ref<engine::Button>> buttons =
        Object().GetComponentsInChildren<engine::Button>();
    const bool ok_first = engine::Contains(buttons.at(0)->Object().Name(), "OK");
    buttons.at(ok_first ? 0 : 1)->clicked.Add(std::move(ok));
    buttons.at(ok_first ? 1 : 0)->clicked.Add(std::move(cancel));
}

void MessageTip::Show(const std::string& message) {
    MessageText(Object()).SetText(engine::Left(engine::ToUtf16(message), kLongestMessage));
}

// Each frame, since panels open, close and move while it is shown.
void MessageTip::LateUpdate() {
    engine::UiRect& tip =
        engine::UiRect::Of(Object().GetComponentInChildren<engine::Image>()->Object());
    const engine::Ref<engine::Canvas> canvas = engine::Canvas::Of(tip.Object());
    if (!canvas) return;
    if (!m_home) m_home = tip.AnchoredPosition();
    constexpr float kStill = 0.01f;
    // Where it would be at home, found without moving it there: it is moved once, to where it
    // belongs, and left alone when it is there already.
    const float scale = canvas->ScaleFactor();
    const engine::Vec2 away = (tip.AnchoredPosition() - *m_home) * scale;
    engine::Rect home = tip.ScreenRect();
    home.x -= away.x;
    home.y -= away.y;
    const float gap = kClearance * scale;
    const std::vector<engine::Ref<KeepsMessagesClear>> panels =
        engine::SceneObject::FindAllOfType<KeepsMessagesClear>();
    // Rising above one panel may bring it onto another, so it goes on until none is met.
    float rise = 0;
    for (bool moved = true; moved;) {
        moved = false;
        const engine::Rect at{home.x, home.y + rise, home.width, home.height};
        for (const engine::Ref<KeepsMessagesClear>& panel : panels) {
            const std::optional<engine::Rect> other =
                engine::UiSystem::ScreenRectOf(panel->Object());
            if (!other || other->width <= 0 || other->height <= 0) continue;
            const bool meets = at.x < other->Max().x && other->x < at.Max().x &&
                               at.y < other->Max().y + gap && other->y < at.Max().y;
            if (!meets) continue;
            rise = std::max(rise, other->Max().y + gap - home.y);
            moved = true;
        }
    }
    // Nor is a hair's difference, such as rounding makes, a move.
    const engine::Vec2 place = *m_home + engine::Vec2(0, rise / scale);
    if (glm::distance(place, tip.AnchoredPosition()) > kStill) tip.SetAnchoredPosition(place);
}

}  // namespace atlas
