#pragma once

#include "records/dab.h"
#include "records/paint_surface.h"
#include "records/records.h"

namespace atlas::content {

/// A paint texture that is baked without GL, as content/shaders/include/decal.glsl does it.
class Painting {
public:
    /// `mesh` is in world pose.
    explicit Painting(const engine::MeshData& mesh) : m_surface(mesh, UvSet::Second) {}

    /// Also fills in the dab's pixel.
    void Bake(PointState& dab, const engine::Picture& brush);
    /// With straight alpha, as it is stored.
    engine::Picture Result() const { return Straightened(m_paint); }

private:
    PaintSurface m_surface;
    engine::Picture m_paint{kPaintSide, kPaintSide};
    /// By brush and side; straight.
    std::map<std::pair<std::string, int>, engine::Picture> m_reduced;
};

}  // namespace atlas::content
