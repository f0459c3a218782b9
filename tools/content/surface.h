#pragma once

#include <memory>
#include <optional>

#include "engine/media/model.h"

namespace atlas::content {

/// Answers questions about a mesh with normals: where a ray meets it, and what is nearest.
class Surface {
public:
    struct Spot {
        engine::Vec3 position;
        /// Interpolated from the mesh's normals.
        engine::Vec3 normal;
    };

    explicit Surface(engine::MeshData mesh);
    ~Surface();

    /// The first meeting with either side of a triangle. `direction` is of unit length.
    std::optional<Spot> Cast(engine::Vec3 origin, engine::Vec3 direction,
                             float reach = engine::kInfinity) const;
    /// Of the places where the line through `point` leaves the mesh along `outward`, the nearest.
    std::optional<Spot> Project(engine::Vec3 point, engine::Vec3 outward) const;
    Spot Nearest(engine::Vec3 point) const;
    /// The distance to the mesh, negative inside it.
    float Height(engine::Vec3 point) const;

private:
    struct Index;

    Spot SpotOn(unsigned triangle, engine::Vec3 weights) const;

    engine::MeshData m_mesh;
    std::unique_ptr<Index> m_index;
};

}  // namespace atlas::content
