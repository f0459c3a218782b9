#pragma once

#include "engine/render/meshes/lod_group.h"

namespace atlas {

/// Has its object's `LodGroup` switch levels at the same sizes in pixels on any screen. The
/// thresholds are authored for a screen `gbaseHeight` pixels high.
class AdaptiveLODHeight : public engine::Component {
public:
    static constexpr float gbaseHeight = 2400;

    /// Begins to follow the screen. The first instance to wake does this.
    static void Init();
    /// Rescales every instance for the screen's present height.
    static void FlashAllLOD(int oldW, int oldH);

    /// Scales the thresholds as they are now. The group is never given one above 1.
    void updateMultiplyer(float factor);
    /// A height of 0 is ignored: the thresholds could not be scaled back from it.
    void updateLOD(float newHeight);

private:
    void Awake() override;
    void OnDestroy() override;

    std::vector<float> relativeHeight;
    engine::Ref<engine::LodGroup> group;
};

}  // namespace atlas
