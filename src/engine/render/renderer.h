#pragma once

#include <memory>
#include <vector>

#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/scene/scene_object.h"

namespace atlas::engine {

class Camera;

/// Something that cameras draw while it is enabled on an active object whose layer they see.
/// Material i draws slot i of the mesh, and a surplus material draws the whole mesh again.
/// Renderers that share a mesh and a material, and whose blocks differ only in the shader's
/// instanced properties, become one draw call.
class Renderer : public Component {
public:
    int MaterialCount() const { return static_cast<int>(m_slots.size()); }
    /// Null for a slot that is empty or absent.
    std::shared_ptr<Material> SharedMaterial(int slot = 0) const;
    std::vector<std::shared_ptr<Material>> SharedMaterials() const;
    /// Changes that slot only, adding slots as needed. An empty slot draws nothing.
    void SetSharedMaterial(std::shared_ptr<Material> material, int slot = 0);
    void AppendMaterial(std::shared_ptr<Material> material);
    void RemoveLastMaterial();
    /// Has the slot's material draw only these triangles of the mesh, three vertex indices each, in
    /// place of its slot or the whole mesh; null lifts that. The list is read at every draw, so
    /// its owner may grow it in place. One with an index beyond the mesh's vertices is ignored.
    /// A new material in the slot lifts it too.
    void SetTriangles(int slot, std::shared_ptr<const std::vector<std::uint32_t>> triangles);
    /// Null for the slot's whole share of the mesh.
    std::shared_ptr<const std::vector<std::uint32_t>> Triangles(int slot) const;
    /// The slot's material, first replaced by a copy of it unless it already is this renderer's
    /// own. Null for a slot that is empty or absent.
    std::shared_ptr<Material> OwnMaterial(int slot = 0);

    /// Overrides the values of all the materials.
    const PropertyBlock& Block() const { return m_block; }
    void SetBlock(PropertyBlock block);

    /// Whether a `Highlighter` on this object or above it outlines this renderer.
    bool Outlined() const { return m_outlined; }
    void SetOutlined(bool outlined);

    /// Cameras leave the renderer out when this is empty or out of view.
    virtual Bounds WorldBounds() const = 0;

    struct Geometry {
        /// Null to draw nothing.
        std::shared_ptr<const Mesh> mesh;
        Mat4 model{1};
    };
    /// What `camera` is about to draw.
    virtual Geometry GeometryFor(const Camera& camera) = 0;

protected:
    // A subclass that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Slot {
        std::shared_ptr<Material> material;
        bool own = false;
        std::shared_ptr<const std::vector<std::uint32_t>> triangles;

        Slot(std::shared_ptr<Material> shared = nullptr) : material(std::move(shared)) {}
        /// The copy of a renderer has own materials of its own.
        Slot(const Slot& other)
            : material(other.own ? other.material->Clone() : other.material),
              own(other.own),
              triangles(other.triangles) {}
        Slot(Slot&&) noexcept = default;
        Slot& operator=(Slot&&) noexcept = default;
    };

    std::vector<Slot> m_slots;
    PropertyBlock m_block;
    bool m_outlined = true;
};

/// Draws a mesh at its object's place.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

    Bounds WorldBounds() const override;
    Geometry GeometryFor(const Camera& camera) override;

private:
    std::shared_ptr<Mesh> m_mesh;
};

}  // namespace atlas::engine
