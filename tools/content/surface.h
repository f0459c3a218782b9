#pragma once

#include <memory>
#include <optional>

#include "engine/media/model.h"

namespace atlas::content {

/// Answers questions about a mesh with normals: where a ray meets it, and what is nearest.
class Surface {
public:
    struct Spot {
        Vec3 position;
        /// Interpolated from the mesh's normals.
        Vec3 normal;
    };

    explicit Surface(MeshData mesh);
    ~Surface();

    /// The first meeting with either side of a triangle. `direction` is of unit length.
    std::optional<Spot> Cast(Vec3 origin, Vec3 direction, float reach = kInfinity) const;
    /// Of the places where the line through `point` leaves the mesh along `outward`, the nearest.
    std::optional<Spot> Project(Vec3 point, Vec3 outward) const;
    Spot Nearest(Vec3 point) const;
    /// The distance to the mesh, negative inside it.
    float Height(Vec3 point) const;

private:
    struct Index;

    Spot SpotOn(unsigned triangle, Vec3 weights) const;

    MeshData m_mesh;
    std::unique_ptr<Index> m_index;
};

}  // namespace atlas::content
