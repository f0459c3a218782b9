#include "engine/render/renderer.h"

#include <cassert>

#include "engine/core/redraw.h"
#include "engine/render/passes/frame_state.h"

namespace atlas::engine {

std::shared_ptr<Material> Renderer::SharedMaterial(int slot) const {
    return slot >= 0 && slot < MaterialCount() ? m_Slots[slot].material : nullptr;
}

std::vector<std::shared_ptr<Material>> Renderer::SharedMaterials() const {
    std::vector<std::shared_ptr<Material>> materials;
    for (const Slot& slot : m_Slots) materials.push_back(slot.material);
    return materials;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material, int slot) {
    assert(slot >= 0);
    if (slot >= MaterialCount()) m_Slots.resize(slot + 1);
    if (m_Slots[slot].material == material) return;
    m_Slots[slot] = Slot(std::move(material));
    Redraw::Request();
}

void Renderer::AppendMaterial(std::shared_ptr<Material> material) {
    m_Slots.emplace_back(std::move(material));
    Redraw::Request();
}

void Renderer::RemoveLastMaterial() {
    if (m_Slots.empty()) return;
    m_Slots.pop_back();
    Redraw::Request();
}

void Renderer::SetTriangles(int slot, std::shared_ptr<const std::vector<std::uint32_t>> triangles) {
    if (!SharedMaterial(slot)) return;
    m_Slots[slot].triangles = std::move(triangles);
    Redraw::Request();
}

std::shared_ptr<const std::vector<std::uint32_t>> Renderer::Triangles(int slot) const {
    return slot >= 0 && slot < MaterialCount() ? m_Slots[slot].triangles : nullptr;
}

std::shared_ptr<Material> Renderer::OwnMaterial(int slot) {
    if (!SharedMaterial(slot)) return nullptr;
    Slot& held = m_Slots[slot];
    if (!std::exchange(held.own, true)) held.material = held.material->Clone();
    return held.material;
}

void Renderer::SetBlock(PropertyBlock block) {
    m_Block = std::move(block);
    Redraw::Request();
}

void Renderer::SetOutlined(bool outlined) {
    if (std::exchange(m_Outlined, outlined) != outlined) Redraw::Request();
}

void Renderer::OnEnable() {
    passes::LiveSet<Renderer>::Add(*this);
}

void Renderer::OnDisable() {
    passes::LiveSet<Renderer>::Remove(*this);
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    if (std::exchange(m_Mesh, mesh) != mesh) Redraw::Request();
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : m_Mesh(std::move(mesh)) {
    SetSharedMaterial(std::move(material));
}

Bounds MeshRenderer::WorldBounds() const {
    return m_Mesh ? m_Mesh->LocalBounds().Transformed(Object().LocalToWorld()) : Bounds();
}

Renderer::Geometry MeshRenderer::GeometryFor(const Camera&) {
    return {m_Mesh, Object().LocalToWorld()};
}

}  // namespace atlas::engine
