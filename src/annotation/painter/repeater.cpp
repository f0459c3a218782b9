/*
 * A single coroutine keeps a background of the ordinary strokes and draws the repeating ones over
 * it, frame by frame. The other methods draw nothing: they set flags that the coroutine reads at
 * its next turn, or stop it.
 */
#include "annotation/painter/repeater.h"

#include "annotation/hub/comment_factory.h"
#include "annotation/painter/body_painter.h"

namespace atlas {

void Repeater::TryReapteStroke() {
    // A second call while the loop runs only asks for a new background, so two loops never draw at
    // once.
    if (!std::exchange(m_running, true)) {
        m_DrawNormalForceExit = false;
        m_repeat_routine = This.StartRoutine(RepeatStrokes());
    }
    NeedRefreshBg();
}

void Repeater::OneStrokeRepeateCancel() {
    if (!m_running) return;
    engine::LogError("OneStrokeRepeateCancel");
    NeedRefreshBg();
}

void Repeater::NeedRefreshBg() {
    m_repeate_background = nullptr;
    bg_force_refresh = true;
}

void Repeater::InterruptRefreshBackground() {
    engine::LogError("******************************InterruptRefreshBackground");
    m_DrawNormalForceExit = true;
    // Even if the finger is up again before the rebuild notices, that has drawn the new dabs twice.
    bg_force_refresh = true;
}

void Repeater::TryResumeRefreshBackground() {
    engine::LogError("****************************TryResumeRefreshBackground");
    m_DrawNormalForceExit = false;
}

void Repeater::Destroy() {
    m_repeat_routine.Stop();
    m_running = false;
    m_repeate_background = nullptr;
}

engine::Routine Repeater::RepeatStrokes() {
    co_await engine::NextFrame{};
    bool reload = true;
    for (;;) {
        for (bool force = false; reload || bg_force_refresh; force = true) {
            // Cleared before the wait, so that a request arriving during the rebuild causes
            // another pass.
            reload = bg_force_refresh = false;
            co_await RefreshBackground(force);
            if (!m_DrawNormalForceExit) continue;
            while (m_DrawNormalForceExit) co_await engine::NextFrame{};
            // The interrupted rebuild has stored an incomplete picture, so the next pass, with
            // force true, ignores it and redraws.
            bg_force_refresh = true;
        }
        if (!This.m_strokes.ReDrawRepeat(reload, m_bdynamic)) break;
        co_await engine::NextFrame{};
    }
    m_running = false;
    m_repeate_background = nullptr;
}

engine::Routine Repeater::RefreshBackground(bool force_redraw) {
    if (m_repeate_background && !force_redraw) {
        This.ReloadRTWithInitTexture_(m_repeate_background, false);
        co_return;
    }
    This.ReloadRTWithInitTexture_(nullptr, This.Mode() == CommentDrawerMode::Showing);
    const Strokes::DelegateForceExit interrupted(this, &Repeater::ReDrawNormalForceExit);
    co_await This.m_strokes.ReDrawNormal(interrupted);
    This.SetRTToMaterial();
    // Copied before ReDrawRepeat runs again, so no repeating dab gets into the background.
    m_repeate_background = Hub().CreateRenderTexture(This.Object());
    engine::Blit(*This.m_rt, *m_repeate_background);
}

}  // namespace atlas
