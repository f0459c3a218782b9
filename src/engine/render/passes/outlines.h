#pragma once

#include <vector>

#include "engine/render/passes/draw_list.h"

namespace atlas::engine::passes {

/// The silhouettes of the highlighted renderers in `list`, one for each look, drawn while the
/// camera's scene is still with the driver, which then rasterises them along with it.
class Silhouettes {
public:
    struct Drawn {
        Color color;
        /// Of the silhouette, in the viewport's pixels.
        PixelRect footprint;
        float thickness = 1;
        int reach = 0;
        std::shared_ptr<RenderTexture> mask;
    };

    Silhouettes() = default;
    Silhouettes(const DrawPass& pass, const DrawList& list);

    /// The larger first, so that the outline of a part lies over that of the whole.
    const std::vector<Drawn>& All() const { return m_drawn; }

private:
    std::vector<Drawn> m_drawn;
};

/// Draws the outlines of `silhouettes` over a camera's finished scene.
///
/// All that share a look are drawn as one white silhouette, which is blurred at half size; the band
/// by which the blur exceeds the silhouette is the outline. Only the pixels round their bounds are
/// touched, so outlining something small costs next to nothing.
void DrawOutlines(const DrawPass& pass, const Silhouettes& silhouettes);

}  // namespace atlas::engine::passes
