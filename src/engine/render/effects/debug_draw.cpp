/*
 * Turns debug lines and spheres into queued draws of scaled unlit meshes, and drops them while
 * debug drawing is off. The material is itself the switch: SetEnabled creates or releases it, and
 * the drawing functions test for it before they queue.
 */
#include "engine/render/effects/debug_draw.h"

#include "engine/core/lifetime/statics.h"
#include "engine/render/frame.h"

namespace atlas::engine {
namespace {

/// In world units.
constexpr float kLineWidth = 0.015f;

/// Null while debug drawing is off.
Static<std::shared_ptr<Material>> g_material;

// Callers check Enabled first, since the material is null otherwise.
void Queue(std::shared_ptr<Mesh> mesh, std::vector<Mat4> models, Color color) {
    QueuedDraw draw;
    draw.mesh = std::move(mesh);
    draw.material = *g_material;
    draw.models = std::move(models);
    draw.block.Set("_Color", color);
    QueueDraw(std::move(draw));
}

}  // namespace

bool DebugDraw::Enabled() {
    return *g_material != nullptr;
}

void DebugDraw::SetEnabled(bool enabled) {
    *g_material = enabled ? Material::Create("unlit") : nullptr;
}

void DebugDraw::Line(Vec3 from, Vec3 to, Color color) {
    Polyline(std::array{from, to}, color);
}

void DebugDraw::Polyline(std::span<const Vec3> points, Color color) {
    if (!Enabled() || points.size() < 2) return;
    std::vector<Mat4> rods;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 along = points[i] - points[i - 1];
        // From (0, 0, 0) to (0, 0, 4) the rod is centred at z = 2 and scaled to 4 along its own z.
        rods.push_back(Compose(points[i] - along / 2.0f, LookRotation(along),
                               {kLineWidth, kLineWidth, glm::length(along)}));
    }
    Queue(Mesh::Cube(), std::move(rods), color);
}

void DebugDraw::Sphere(Vec3 center, float radius, Color color) {
    // The scale is the diameter.
    if (Enabled()) Queue(Mesh::Sphere(), {Compose(center, Quat(), Vec3(2 * radius))}, color);
}

}  // namespace atlas::engine
