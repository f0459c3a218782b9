#pragma once

#include "engine/ui/canvas/graphic.h"

namespace atlas::Utility {

/// Fades the graphic in as it flies to 200 of its own units above `target` (in the world), rests a
/// second, and flies back, losing its green and blue.
void FlyTo(engine::Graphic& graphic, engine::Vec3 target);

}  // namespace atlas::Utility
