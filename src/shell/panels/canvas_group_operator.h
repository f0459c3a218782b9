#pragma once

#include <array>
#include <optional>

#include "engine/ui/canvas/canvas.h"

namespace atlas {

/// Lets several effects fade one object: each writes a factor of its own, and the canvas group gets
/// their product. At exactly 0 the group takes no input. The first effect adds this component,
/// which takes the group with it when it is destroyed.
class CanvasGroupOperator : public engine::Component {
public:
    static constexpr int factor_count = 5;

    /// The lowest free slot, at factor 1; -1 when all are taken.
    int AllocFactor();
    /// Throws `std::out_of_range` for an index that is no slot.
    void SetFactor(int index, float v);
    void DoUpdate();
    /// Overrides the product until the next `SetFactor`.
    void SetFactorForce(float factor);
    /// Puts back what the group was when this component woke.
    void Restore();
    /// Leaves the group as it is. Ignores an index that is no slot.
    void FreeFactor(int index);
    /// Destroys this component if no slot is taken.
    void TryDestroy();

private:
    void Awake() override { Group(); }
    void OnDestroy() override { engine::Destroy(m_group); }
    /// A holder that comes before it on the object may use it before it has woken.
    engine::CanvasGroup& Group();

    /// None for a free slot.
    std::array<std::optional<float>, factor_count> m_factors;
    engine::Ref<engine::CanvasGroup> m_group;
    float group_alpha = 1;
    bool group_interactable = true, group_block_raycast = true;
};

}  // namespace atlas
