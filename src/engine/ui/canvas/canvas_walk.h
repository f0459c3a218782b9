#pragma once

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/graphic.h"

namespace atlas::engine {

/// What an object inherits from those above it. Canvas space is pixels on a screen canvas, and the
/// outermost canvas's own space on a world canvas.
struct Placement {
    Mat4 to_canvas{1};
    std::optional<Rect> clip;
    float alpha = 1;
    bool blocks_rays = true;

    bool operator==(const Placement&) const = default;
};

struct PlacedGraphic {
    Ref<Graphic> graphic;
    Placement placement;
};

/// The live graphics of a canvas in drawing order, without those of the canvases inside it.
std::vector<PlacedGraphic> GraphicsOf(const Canvas& canvas);

}  // namespace atlas::engine
