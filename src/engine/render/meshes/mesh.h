#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/media/model.h"

namespace atlas::engine {

namespace gpu {
struct MeshBuffers;
class Device;
}  // namespace gpu

/// Triangles that can be drawn. They stay in memory, for colliders and tools, and reach the GPU at
/// the first draw. Share a mesh through `std::shared_ptr`: its renderers can then be batched.
class Mesh {
public:
    Mesh();
    /// Both throw `std::invalid_argument` for an index, slot or attribute that does not fit.
    explicit Mesh(MeshData data);
    explicit Mesh(std::shared_ptr<const MeshData> data);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const MeshData& Data() const { return *m_data; }
    /// Never changed in place: `SetData` puts another in its stead.
    const std::shared_ptr<const MeshData>& SharedData() const { return m_data; }
    /// Cheap enough to call every frame for a few thousand vertices.
    void SetData(MeshData data);

    const Bounds& LocalBounds() const { return m_bounds; }
    int SlotCount() const { return m_data->SlotCount(); }
    /// Rises with each mesh made, so that draws sort the same way in every run.
    std::uint64_t Serial() const { return m_serial; }

    /// The triangles in groups of a few hundred that lie close together, so that a camera can leave
    /// out those that it does not see.
    struct Clusters {
        /// In the mesh's own space.
        std::vector<Bounds> bounds;
        /// By triangle: the cluster that it is in.
        std::vector<std::uint16_t> of_triangle;
    };
    /// Made at the first call. Empty for a mesh of too few triangles to be worth the while.
    const Clusters& GetClusters() const;

    /// The one mesh of `data`: the same for as long as anyone holds it.
    static std::shared_ptr<Mesh> Of(const std::shared_ptr<const MeshData>& data);
    /// The first mesh in the package's "<path>.glb", for `Resources`; null if there is none.
    static std::shared_ptr<Mesh> LoadResource(const std::string& path);

    // Shared shapes, one unit across and centred on the origin.
    /// In the xy plane, facing -Z, so that it reads rightly to a camera of the same rotation.
    static std::shared_ptr<Mesh> Quad();
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Sphere();

private:
    friend class gpu::Device;

    void Adopt(std::shared_ptr<const MeshData> data);

    std::shared_ptr<const MeshData> m_data;
    Bounds m_bounds;
    std::uint64_t m_serial;
    mutable std::shared_ptr<gpu::MeshBuffers> m_buffers;
    mutable std::optional<Clusters> m_clusters;
};

/// A sphere one unit across with `segments` around its equator and half as many from pole to pole.
MeshData SphereData(int segments);

}  // namespace atlas::engine
