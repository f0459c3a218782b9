#pragma once

#include "engine/render/passes/draw_list.h"

namespace atlas::engine::passes {

/// Draws the outlines of the highlighted renderers in `list` over a camera's finished scene.
///
/// All that share a look are drawn as one white silhouette, which is blurred at half size; the band
/// by which the blur exceeds the silhouette is the outline. Only the pixels round their bounds are
/// touched, so outlining something small costs next to nothing.
void DrawOutlines(const DrawPass& pass, const DrawList& list);

}  // namespace atlas::engine::passes
