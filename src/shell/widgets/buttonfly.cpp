#include "shell/widgets/buttonfly.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas/ui_rect.h"

namespace atlas {
namespace {

constexpr float kSlideSeconds = 2;

}  // namespace

void Buttonfly::Start() {
    unfoldedx = engine::UiRect::Of(Object()).AnchoredPosition().x;
}

void Buttonfly::onClick() {
    if (m_state == AniState::folded) m_state = AniState::Unfold;
    if (m_state == AniState::unfolded) m_state = AniState::Fold;
}

void Buttonfly::Update() {
    if (m_state == AniState::folded || m_state == AniState::unfolded) return;
    const bool folding = m_state == AniState::Fold;
    t += engine::Clock::Delta();
    engine::UiRect& frame = engine::UiRect::Of(Object());
    const float x = folding ? engine::Lerp(unfoldedx, 0.0f, t) : engine::Lerp(0.0f, unfoldedx, t);
    frame.SetAnchoredPosition({x, frame.AnchoredPosition().y});
    if (t < kSlideSeconds) return;

    t = 0;
    m_state = folding ? AniState::folded : AniState::unfolded;
    if (FoldedFunc) FoldedFunc(m_state, Object());
}

}  // namespace atlas
