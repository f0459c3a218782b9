/*
 * Picks which of a group's sets of renderers suits a camera. The bounds are taken when levels are
 * set or on request and kept in the object's own space, so LevelFor needs only the object's
 * present scale and position. Enabling puts the group into the live set that the draw list walks
 * for each camera.
 */
#include "engine/render/meshes/lod_group.h"

#include <algorithm>

#include "engine/core/redraw.h"
#include "engine/render/camera.h"
#include "engine/render/passes/frame_state.h"

namespace atlas::engine {

void LodGroup::SetLevels(std::vector<Level> levels) {
    Redraw::Request();
    m_levels = std::move(levels);
    RecalculateBounds();
}

void LodGroup::RecalculateBounds() {
    const Mat4 to_local = Object().WorldToLocal();
    m_bounds = {};
    for (const Level& level : m_levels) {
        for (const Ref<Renderer>& renderer : level.renderers) {
            // From the mesh where there is one: a box taken to the world and back would swell.
            if (const auto meshed = renderer.As<MeshRenderer>(); meshed && meshed->GetMesh()) {
                m_bounds.Enclose(meshed->GetMesh()->LocalBounds().Transformed(
                    to_local * renderer->Object().LocalToWorld()));
            } else if (renderer) {
                m_bounds.Enclose(renderer->WorldBounds().Transformed(to_local));
            }
        }
    }
}

std::optional<int> LodGroup::LevelFor(const Camera& camera) const {
    const int count = static_cast<int>(m_levels.size());
    // Must come before the clamp, whose upper bound would otherwise be -1, below its lower one.
    if (count == 0) return std::nullopt;
    if (m_forced) return std::clamp(*m_forced, 0, count - 1);

    const Vec3 sides = m_bounds.Size() * glm::abs(Object().WorldScale());
    const float size = std::max({sides.x, sides.y, sides.z}) * camera.settings.detail_scale;
    const float view = camera.ViewHeightAt(
        Distance(camera.Object().Position(), Object().ToWorld(m_bounds.Center())));
    for (int level = 0; level < count; ++level) {
        // The first threshold that is met wins. With a size of 2 and a view of 10, fractions 0.5,
        // 0.1 and 0 ask for 5, 1 and 0, so level 1 is returned.
        if (size >= m_levels[level].min_height * view) return level;
    }
    return std::nullopt;
}

void LodGroup::OnEnable() {
    passes::LiveSet<LodGroup>::Add(*this);
}

void LodGroup::OnDisable() {
    passes::LiveSet<LodGroup>::Remove(*this);
}

}  // namespace atlas::engine
