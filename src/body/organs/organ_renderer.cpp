#include "body/organs/organ_renderer.h"

#include <meshoptimizer.h>

#include "engine/media/model.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh.h"

namespace atlas {
namespace {

/// The share of triangles that the lighter level keeps, and how far it may stray from the shape,
/// as a share of the organ's size.
constexpr float kCoarseShare = 0.3f, kCoarseError = 0.01f;
/// The finer level serves while the organ is at least this share of the view's height.
constexpr float kFineFrom = 0.2f;

std::shared_ptr<engine::Mesh> Coarsened(const engine::Mesh& mesh) {
    engine::MeshData data = mesh.Data();
    std::vector<std::uint32_t> indices, slot_starts;
    for (int slot = 0; slot < data.SlotCount(); ++slot) {
        if (slot > 0) slot_starts.push_back(static_cast<std::uint32_t>(indices.size()));
        const std::span<const std::uint32_t> source(data.indices.data() + data.SlotBegin(slot),
                                                    data.SlotEnd(slot) - data.SlotBegin(slot));
        std::vector<std::uint32_t> kept(source.size());
        const std::size_t target = 3 * static_cast<std::size_t>(source.size() / 3 * kCoarseShare);
        // The unwrap's seams are borders; kept in place, every vertex keeps its place on the
        // picture.
        kept.resize(meshopt_simplify(kept.data(), source.data(), source.size(),
                                     &data.positions.front().x, data.positions.size(),
                                     sizeof(engine::Vec3), target, kCoarseError,
                                     meshopt_SimplifyLockBorder, nullptr));
        indices.insert(indices.end(), kept.begin(), kept.end());
    }
    data.indices = std::move(indices);
    data.slot_starts = std::move(slot_starts);
    return std::make_shared<engine::Mesh>(std::move(data));
}

}  // namespace

OrganRenderer::OrganRenderer(const std::shared_ptr<engine::Mesh>& mesh,
                             std::shared_ptr<engine::Material> material)
    : engine::MeshRenderer(mesh, std::move(material)), m_Coarse(Coarsened(*mesh)) {}

engine::Renderer::Geometry OrganRenderer::GeometryFor(const engine::Camera& camera) {
    Geometry geometry = engine::MeshRenderer::GeometryFor(camera);
    const engine::Bounds bounds = WorldBounds();
    const engine::Vec3 sides = bounds.Size();
    const float size = std::max({sides.x, sides.y, sides.z}) * camera.settings.detail_scale;
    const float view =
        camera.ViewHeightAt(engine::Distance(camera.Object().Position(), bounds.Center()));
    if (size < kFineFrom * view) geometry.mesh = m_Coarse;
    return geometry;
}

}  // namespace atlas
