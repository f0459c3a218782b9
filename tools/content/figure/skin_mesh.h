#pragma once

#include <functional>
#include <span>

#include "content/figure/mannequin.h"
#include "engine/media/model.h"

namespace atlas::content {

/// A mesh whose vertices are shared across the seams of its unwrap.
struct SkinMesh {
    struct Triangle {
        std::array<int, 3> vertices;
        std::array<engine::Vec2, 3> uvs;
    };

    std::vector<engine::Vec3> positions, normals, colors;
    std::vector<Triangle> triangles;

    /// Each quad is cut along its shorter diagonal. Vertices keep the mannequin's numbers.
    static SkinMesh FromQuads(const Mannequin& body, std::span<const Mannequin::Quad> quads);
    /// The skin without the linings of the mouth and eye sockets, which would show through glassy
    /// skin, and sealed where they were.
    static SkinMesh Shell(const Mannequin& body);

    void ComputeNormals();
    /// Halves the edges that stray most from the smooth surface or from `paint`, until there are
    /// nearly `limit` triangles.
    void Refine(std::size_t limit, const std::function<engine::Vec3(engine::Vec3)>& paint);

    /// With texture coordinates, and so with vertices doubled along the seams.
    engine::MeshData Unwrapped() const;
    /// Without texture coordinates, and with at most `limit` triangles.
    engine::MeshData Simplified(std::size_t limit) const;
};

}  // namespace atlas::content
