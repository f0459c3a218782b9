#pragma once

#include "records/dab.h"
#include "records/paint_surface.h"
#include "records/records.h"

namespace atlas::content {

/// A paint texture that is baked without GL, as content/shaders/include/decal.glsl does it.
class Painting {
public:
    /// `mesh` is in world pose.
    explicit Painting(const MeshData& mesh) : m_surface(mesh, UvSet::Second) {}

    /// Also fills in the dab's pixel.
    void Bake(PointState& dab, const Picture& brush);
    /// With straight alpha, as it is stored.
    Picture Result() const { return Straightened(m_paint); }

private:
    PaintSurface m_surface;
    Picture m_paint{kPaintSide, kPaintSide};
    /// By brush and side; straight.
    std::map<std::pair<std::string, int>, Picture> m_reduced;
};

}  // namespace atlas::content
