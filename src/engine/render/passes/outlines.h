#pragma once

#include <span>
#include <vector>

#include "engine/render/passes/draw_list.h"

namespace atlas::engine::passes {

/// All the highlighted renderers of one look, drawn white into a mask of their own.
struct Silhouette {
    Color color;
    /// In the viewport's pixels.
    PixelRect footprint;
    float thickness = 1;
    int reach = 0;
    std::shared_ptr<RenderTexture> mask;
};

/// The silhouettes of `list`'s highlighted renderers, the larger first, so that the outline of a
/// part lies over that of the whole. Drawn while the camera's scene is still with the driver, they
/// are rasterised along with it.
std::vector<Silhouette> DrawSilhouettes(const DrawPass& pass, const DrawList& list);

/// Draws the outlines of `silhouettes` over a camera's finished scene.
///
/// Each silhouette is blurred at half size; the band by which the blur exceeds it is the outline.
/// Only the pixels round their bounds are touched, so outlining something small costs next to
/// nothing.
void DrawOutlines(const DrawPass& pass, std::span<const Silhouette> silhouettes);

}  // namespace atlas::engine::passes
