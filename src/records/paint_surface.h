#pragma once

#include <memory>
#include <vector>

#include "engine/media/model.h"

namespace atlas {

enum class UvSet { First, Second };

/// A mesh made ready for baking dabs into its unwrap. Every island of the unwrap has a narrow skirt
/// that takes the paint of its edge, so that filtering finds no gap at a seam, and the triangles
/// are sorted into a tree, so that a dab draws only those that it can reach.
class PaintSurface {
public:
    struct Patch {
        /// Into the vertices of `Data`.
        std::vector<std::uint32_t> indices;
        /// How many paint pixels the dab's edge spans there.
        float pixels_across = 0;
        /// The source mesh's own triangles among them, by their place in its list: the skirts
        /// are left out.
        std::vector<std::uint32_t> faces;
    };

    /// A mesh without texture coordinates gives an empty surface.
    PaintSurface(const engine::MeshData& source, UvSet set);

    /// With the skirts. The chosen unwrap serves as both sets.
    const std::shared_ptr<const engine::MeshData>& Data() const { return m_data; }

    /// The triangles that may reach into the cube from -1 to 1 after `to_projector`.
    Patch Within(const engine::Mat4& to_projector) const;

private:
    /// The nodes lie in depth-first order; one without children holds `count` triangles.
    struct Node {
        engine::Vec3 center, extent;
        std::uint32_t first = 0, count = 0;
        /// The node after all below this one.
        std::uint32_t next = 0;
    };
    struct Triangle;

    void AddNode(const engine::MeshData& mesh, std::vector<Triangle>& all, std::size_t first,
                 std::size_t count);

    std::shared_ptr<const engine::MeshData> m_data;
    std::vector<Node> m_nodes;
    /// For each triangle of `m_data`, its place in the source mesh, or `kSkirt`.
    std::vector<std::uint32_t> m_faces;
};

}  // namespace atlas
