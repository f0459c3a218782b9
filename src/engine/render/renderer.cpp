/*
 * Keeps a renderer's material slots, and enters it in the live set while it is enabled. Setters
 * that change what is seen ask for a redraw, and some first check that anything changes at all. A
 * slot holds its material, whether that is the renderer's own copy, and an optional triangle list,
 * which are replaced together when a new material comes in.
 */
#include "engine/render/renderer.h"

#include <cassert>

#include "engine/core/redraw.h"
#include "engine/render/passes/frame_state.h"

namespace atlas::engine {

std::shared_ptr<Material> Renderer::SharedMaterial(int slot) const {
    return slot >= 0 && slot < MaterialCount() ? m_slots[slot].material : nullptr;
}

std::vector<std::shared_ptr<Material>> Renderer::SharedMaterials() const {
    std::vector<std::shared_ptr<Material>> materials;
    for (const Slot& slot : m_slots) materials.push_back(slot.material);
    return materials;
}

// Setting the material that is already there leaves the slot's triangles and ownership alone;
// another one resets both. Slot 3 on a renderer with one material adds slots 1 to 3, of which 1
// and 2 stay empty.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material, int slot) {
    assert(slot >= 0);
    if (slot >= MaterialCount()) m_slots.resize(slot + 1);
    if (m_slots[slot].material == material) return;
    m_slots[slot] = Slot(std::move(material));
    Redraw::Request();
}

void Renderer::AppendMaterial(std::shared_ptr<Material> material) {
    m_slots.emplace_back(std::move(material));
    Redraw::Request();
}

void Renderer::RemoveLastMaterial() {
    if (m_slots.empty()) return;
    m_slots.pop_back();
    Redraw::Request();
}

// Ignored for a slot without a material. Growing the list in place later does not come through
// here, so it asks for no redraw.
void Renderer::SetTriangles(int slot, std::shared_ptr<const std::vector<std::uint32_t>> triangles) {
    if (!SharedMaterial(slot)) return;
    m_slots[slot].triangles = std::move(triangles);
    Redraw::Request();
}

std::shared_ptr<const std::vector<std::uint32_t>> Renderer::Triangles(int slot) const {
    return slot >= 0 && slot < MaterialCount() ? m_slots[slot].triangles : nullptr;
}

// The first call clones and marks the slot, and later calls return that same clone. From then on
// `SharedMaterial` returns it too.
std::shared_ptr<Material> Renderer::OwnMaterial(int slot) {
    if (!SharedMaterial(slot)) return nullptr;
    Slot& held = m_slots[slot];
    if (!std::exchange(held.own, true)) held.material = held.material->Clone();
    return held.material;
}

void Renderer::SetBlock(PropertyBlock block) {
    m_block = std::move(block);
    Redraw::Request();
}

void Renderer::SetOutlined(bool outlined) {
    if (std::exchange(m_outlined, outlined) != outlined) Redraw::Request();
}

void Renderer::OnEnable() {
    passes::LiveSet<Renderer>::Add(*this);
}

void Renderer::OnDisable() {
    passes::LiveSet<Renderer>::Remove(*this);
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    if (m_mesh == mesh) return;
    m_mesh = std::move(mesh);
    Redraw::Request();
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : m_mesh(std::move(mesh)) {
    SetSharedMaterial(std::move(material));
}

Bounds MeshRenderer::WorldBounds() const {
    return m_mesh ? m_mesh->LocalBounds().Transformed(Object().LocalToWorld()) : Bounds();
}

Renderer::Geometry MeshRenderer::GeometryFor(const Camera&) {
    return {m_mesh, Object().LocalToWorld()};
}

}  // namespace atlas::engine
