#pragma once

#include "body/instancing/gpu_instancer.h"
#include "engine/media/picture.h"

namespace atlas::workbench {

/// Draws a row through each kind of instancer, in every frame: one colour for each cube, the last
/// colour for all, and turned cubes placed from buffers. The rows are centred on x = 2.5.
class TrialInstancers : public engine::Component {
public:
    static constexpr int kCount = 6;
    static constexpr float kEachY = 4.5f, kAllY = 2.5f, kIndirectY = -2.5f;

    /// Sends the first indirect cube up by one unit and gives it another colour.
    void MoveOne();

private:
    void Awake() override;
    void Update() override;

    std::optional<GPUinstancer> m_each;
    std::optional<GPUinstancerMatBlock> m_all;
    std::optional<GPUinstancerIndirect> m_indirect;
    int m_moves = 0;
};

/// A 64-pixel picture of light and dark squares, eight a side.
engine::Picture TrialChecker();

}  // namespace atlas::workbench
