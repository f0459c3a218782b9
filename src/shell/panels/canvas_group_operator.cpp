#include "shell/panels/canvas_group_operator.h"

#include <algorithm>

namespace atlas {

engine::CanvasGroup& CanvasGroupOperator::Group() {
    if (!m_group) {
        m_group = Object().GetOrAddComponent<engine::CanvasGroup>();
        group_alpha = m_group->Alpha();
        group_interactable = m_group->Interactable();
        group_block_raycast = m_group->BlocksRaycasts();
    }
    return *m_group;
}

int CanvasGroupOperator::AllocFactor() {
    for (int slot = 0; slot < factor_count; ++slot) {
        if (m_factors[slot]) continue;
        m_factors[slot] = 1;
        return slot;
    }
    return -1;
}

void CanvasGroupOperator::SetFactor(int index, float v) {
    if (std::optional<float>& factor = m_factors.at(index)) factor = v;
    DoUpdate();
}

void CanvasGroupOperator::DoUpdate() {
    float product = 1;
    for (const std::optional<float>& factor : m_factors) product *= factor.value_or(1);
    SetFactorForce(product);
}

void CanvasGroupOperator::SetFactorForce(float factor) {
    engine::CanvasGroup& group = Group();
    group.SetAlpha(factor);
    group.SetInteractable(factor != 0 && group_interactable);
    group.SetBlocksRaycasts(factor != 0 && group_block_raycast);
}

void CanvasGroupOperator::Restore() {
    SetFactorForce(1);
    m_group->SetAlpha(group_alpha);
}

void CanvasGroupOperator::FreeFactor(int index) {
    if (index >= 0 && index < factor_count) m_factors[index].reset();
}

void CanvasGroupOperator::TryDestroy() {
    if (std::ranges::none_of(m_factors, &std::optional<float>::has_value)) engine::Destroy(*this);
}

}  // namespace atlas
