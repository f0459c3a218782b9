#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

/// On the parent of the scattered labels. It keeps the part "Sign" of each at one size on the
/// screen, lengthens its "Stem" until its "Plate" is clear of the others, and moves the plate
/// along its top, away from an edge of the screen that would cut it.
class LabelSpreader : public engine::Component {
public:
    /// The shortest stem, in a sign's units, which are those of the screen's canvases.
    static constexpr float kStem = 14;

private:
    void LateUpdate() override;
};

}  // namespace atlas
