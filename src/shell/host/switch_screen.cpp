#include "shell/host/switch_screen.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/ui_rect.h"

namespace atlas {

SwitchScreen::ScreenFlip SwitchScreen::AddObserver(ScreenFlip o) {
    m_ScreenFlipObserver.Add(o);
    return o;
}

SwitchScreen::ScreenFlip SwitchScreen::AddAfterFlipObserver(ScreenFlip o) {
    m_AfterScreenFlipObserver.Add(o);
    return o;
}

SwitchScreen::ScreenFlip SwitchScreen::RemoveAfterFlipObserver(ScreenFlip o) {
    m_AfterScreenFlipObserver.Remove(o);
    return o;
}

void SwitchScreen::DoSwitch(Orientation orientation) {
    const int oldW = engine::Screen::Width(), oldH = engine::Screen::Height();
    m_turning = orientation == Orientation::Landscape ? oldW < oldH : oldW > oldH;
    if (m_turning) {
        engine::Screen::RequestSize({oldH, oldW});
    } else {
        // Withdraws a switch the other way that has not been carried out yet.
        engine::Screen::TakeRequestedSize();
    }
    m_ScreenFlipObserver.Fire(oldW, oldH);
    if (!m_AfterScreenFlipObserver.Empty()) StartRoutine(TellAfterFlip(oldW, oldH));
}

engine::Routine SwitchScreen::TellAfterFlip(int oldW, int oldH) {
    while (engine::Screen::Width() == oldW || engine::Screen::Height() == oldH)
        co_await engine::NextFrame{};
    m_AfterScreenFlipObserver.Fire(oldW, oldH);
}

void TriggerScreenSwitch::Awake() {
    switchScreen = engine::SceneObject::FindOfType<SwitchScreen>();
}

void TriggerScreenSwitch::OnDisable() {
    // When the whole scene ends there is nothing left to turn.
    if (switchScreen && switchScreen->Live()) switchScreen->Portrait();
}

void FullScreen::Start() {
    // In the canvas's own units, as the element's size is: a scaled canvas has fewer of them.
    const engine::Vec2 room = canvas->PixelRect().Size() / canvas->ScaleFactor();
    const engine::Vec2 scales = room / engine::UiRect::Of(Object()).Size();
    const float scale = std::min(scales.x, scales.y);
    Object().SetLocalScale({scale, scale, Object().LocalScale().z});
}

}  // namespace atlas
