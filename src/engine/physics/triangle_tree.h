#pragma once

#include <memory>
#include <optional>

#include "engine/media/model.h"

struct RTCSceneTy;

namespace atlas::engine {

/// Finds a mesh's triangles by place, in the mesh's own space.
class TriangleTree {
public:
    struct Hit {
        /// In lengths of the direction.
        float distance;
        std::uint32_t triangle;
        /// The weights of the triangle's second and third corner.
        float u, v;
        /// Not of unit length.
        Vec3 normal;
    };

    explicit TriangleTree(std::shared_ptr<const MeshData> mesh);
    ~TriangleTree();
    TriangleTree(const TriangleTree&) = delete;
    TriangleTree& operator=(const TriangleTree&) = delete;

    const MeshData& Data() const { return *m_mesh; }
    /// The nearest triangle that faces the ray.
    std::optional<Hit> Cast(Vec3 origin, Vec3 direction, float max_distance) const;
    bool AnyWithin(Vec3 point, float distance) const;

private:
    std::shared_ptr<const MeshData> m_mesh;
    RTCSceneTy* m_scene;
};

}  // namespace atlas::engine
