#pragma once

#include "engine/ui/paint/painter.h"

namespace atlas::engine {

/// Draws the live canvases with the frame, repainting only the graphics that have changed.
class CanvasPainter {
public:
    /// Hooks the canvases into the renderer, until the statics are reset.
    static void JoinFrame();

    /// Appends a canvas's quads. A world canvas takes its sharpness from the camera.
    static void Paint(const Canvas& canvas, QuadBatches& out, const Camera* camera = nullptr);
};

}  // namespace atlas::engine
