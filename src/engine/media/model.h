#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/system/files.h"

namespace atlas::engine {

/// Triangles in memory. The front of (a, b, c) is the side that cross(b - a, c - a) points to,
/// from where it looks clockwise. Each attribute is empty or as long as `positions`.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    /// The second set of texture coordinates; where it is empty, `uvs` serves for both.
    std::vector<Vec2> uvs2;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    /// Where in `indices` each material slot after the first begins.
    std::vector<std::uint32_t> slot_starts;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    int SlotCount() const { return static_cast<int>(slot_starts.size()) + 1; }
    std::uint32_t SlotBegin(int slot) const { return slot == 0 ? 0 : slot_starts[slot - 1]; }
    std::uint32_t SlotEnd(int slot) const {
        return slot + 1 < SlotCount() ? slot_starts[slot] : indices.size();
    }
    Bounds ComputeBounds() const;
    /// Smooth normals, weighted by area, from the triangles that share each vertex.
    void ComputeNormals();
};

struct ModelMaterial {
    std::string name;
    Color color = colors::kWhite;
};

struct ModelNode {
    std::string name;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    /// May be shared between nodes, in the file too.
    std::shared_ptr<const MeshData> mesh;
    /// One for each slot of the mesh.
    std::vector<ModelMaterial> materials;
    std::vector<ModelNode> children;

    /// The first node of that name in or below this one, or null.
    const ModelNode* Find(std::string_view wanted) const;
};

/// A tree of named meshes. On disk it is binary glTF, mirrored in x into that format's right-handed
/// space, so any viewer shows it truly.
struct Model {
    ModelNode root;

    /// The package's "<path>.glb", for `Resources`; null if there is none.
    static std::shared_ptr<Model> LoadResource(const std::string& path);
};

/// Both throw `FileError`.
Model ReadModel(const Path& path);
void WriteModel(const Path& path, const Model& model);

}  // namespace atlas::engine
