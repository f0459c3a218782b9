/*
 * Pulses an object's opacity by the clock, in two ways. `FlashUI` writes the alpha of a canvas
 * group directly, while `FlashUI2` writes one factor of a `CanvasGroupOperator`, in a slot that it
 * takes once and frees on destruction. Both find or make their component on first use, so showing
 * and hiding do not depend on `Awake`.
 */
#include "shell/widgets/flash_ui.h"

#include "engine/core/clock.h"

namespace atlas {
namespace {

float Pulse(float speed) {
    // Squaring keeps the value within 0 and 1 and halves the period: at speed 3 a pulse takes pi /
    // 3, about 1.05 seconds.
    const float wave = std::sin(speed * engine::Clock::Now());
    return wave * wave;
}

}  // namespace

engine::CanvasGroup& FlashUI::Group() {
    if (cg) return *cg;
    cg = GetComponent<engine::CanvasGroup>();
    if (!cg) {
        cg = Object().AddComponent<engine::CanvasGroup>();
        m_made_group = true;
    }
    return *cg;
}

void FlashUI::SetBlinking(bool blinking) {
    isClick = blinking;
    Group().SetAlpha(blinking ? 1 : 0);
    Group().SetBlocksRaycasts(blinking);
}

void FlashUI::Update() {
    if (isClick) Group().SetAlpha(Pulse(alphaSpeed));
}

void FlashUI2::TakeSlot() {
    if (cg) return;
    cg = Object().GetOrAddComponent<CanvasGroupOperator>();
    factor_index = cg->AllocFactor();
}

void FlashUI2::Set(bool animing, float factor) {
    TakeSlot();
    is_animing = animing;
    cg->SetFactor(factor_index, factor);
}

void FlashUI2::Update() {
    if (is_animing) Set(true, Pulse(alphaSpeed));
}

void FlashUI2::OnDestroy() {
    if (!cg || factor_index < 0 || Object().Doomed()) return;
    StopAnim();
    cg->FreeFactor(factor_index);
    cg->TryDestroy();
}

}  // namespace atlas
