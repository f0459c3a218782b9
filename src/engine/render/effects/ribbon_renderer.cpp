/*
 * Builds a flat strip of triangles along a path, turned to the eye at each point. GeometryFor asks
 * the subclass for its WorldPath, drops points that give no direction, and lays two vertices at
 * each one that is left. A line returns its given points; a trail returns the object's position
 * followed by points that LateUpdate lays down and lets expire.
 */
#include "engine/render/effects/ribbon_renderer.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/refill.h"

namespace atlas::engine {
namespace {

/// Points closer than this, in world units, give no direction.
constexpr float kSamePoint = 1e-4f;

}  // namespace

float RibbonRenderer::WidthAt(float time) const {
    const auto after = std::ranges::upper_bound(m_widths, time, {}, &WidthKey::time);
    // begin() is also end() when there are no keys, so emptiness has to be told apart before the
    // key is read.
    if (after == m_widths.begin()) return m_widths.empty() ? 0 : after->width;
    const WidthKey& before = *(after - 1);
    if (after == m_widths.end()) return before.width;
    return Lerp(before.width, after->width, (time - before.time) / (after->time - before.time));
}

void RibbonRenderer::SetWidthCurve(std::vector<WidthKey> keys, float multiplier) {
    Redraw::Request();
    m_widths = std::move(keys);
    for (WidthKey& key : m_widths) key.width *= multiplier;
}

Bounds RibbonRenderer::WorldBounds() const {
    float reach = 0;
    // Widths between keys are blends of their neighbours, so half the widest key bounds the whole
    // strip. The absolute value covers negative widths.
    for (const WidthKey& key : m_widths) reach = std::max(reach, std::abs(key.width) / 2);
    Bounds bounds;
    for (Vec3 point : WorldPath()) bounds.Enclose(Bounds{point - reach, point + reach});
    return bounds;
}

Renderer::Geometry RibbonRenderer::GeometryFor(const Camera& camera) {
    std::vector<Vec3> path;
    std::vector<float> lengths;
    for (Vec3 point : WorldPath()) {
        const float step = path.empty() ? 0 : Distance(path.back(), point);
        // The step is measured from the last point kept, so a run of tiny moves still counts once
        // it adds up to kSamePoint. Finiteness needs its own test, because a NaN distance would
        // pass the comparison.
        if (!IsFinite(point) || (!path.empty() && step < kSamePoint)) continue;
        lengths.push_back(path.empty() ? 0 : lengths.back() + step);
        path.push_back(point);
    }
    if (path.size() < 2) return {};

    const SceneObject& eye = camera.Object();
    const Vec3 eye_position = eye.Position(), backwards = -eye.Forward();
    MeshData data;
    Vec3 side = eye.Right();
    for (std::uint32_t i = 0; i < path.size(); ++i) {
        const bool last = i + 1 == path.size();
        // The sum of the unit directions in and out makes the strip's edge split the angle at a
        // bend. At either end the point stands in for its missing neighbour.
        const Vec3 along = Normalized(path[i] - path[i == 0 ? i : i - 1]) +
                           Normalized(path[last ? i : i + 1] - path[i]);
        const Vec3 to_eye =
            camera.settings.orthographic ? backwards : Normalized(eye_position - path[i]);
        // Where the path points at the eye, the ribbon keeps the side that it had.
        if (const Vec3 across = Normalized(glm::cross(along, to_eye)); across != Vec3()) {
            side = across;
        }

        // Two kept points lie at least kSamePoint apart, so the total length is not zero.
        const float t = lengths[i] / lengths.back();
        const float width = WidthAt(t);
        for (float v : {0.0f, 1.0f}) {
            data.positions.push_back(path[i] + side * (width * (v - 0.5f)));
            data.normals.push_back(to_eye);
            data.uvs.emplace_back(t, v);
            data.colors.push_back(m_colors.At(t));
        }
        if (last) break;
        // Point i owns vertices 2i and 2i + 1, and a stretch joins them to the next two: stretch 1
        // uses 2, 3, 4 and 3, 5, 4.
        for (std::uint32_t corner : {0, 1, 2, 1, 3, 2}) data.indices.push_back(2 * i + corner);
    }

    return {Refill(m_mesh, std::move(data))};
}

std::vector<Vec3> LineRenderer::WorldPath() const {
    std::vector<Vec3> path = m_positions;
    if (!m_worldSpace) {
        for (Vec3& point : path) point = Object().ToWorld(point);
    }
    return path;
}

std::vector<Vec3> TrailRenderer::WorldPath() const {
    if (m_points.empty()) return {};
    const double oldest = Clock::PreciseNow() - m_lifetime;
    Point newer{Object().Position(), Clock::PreciseNow()};
    std::vector<Vec3> path{newer.position};
    for (const Point& point : m_points) {
        if (point.time < oldest) {
            // The tail glides along its last stretch, and does not jump from point to point.
            const float left = (newer.time - oldest) / (newer.time - point.time);
            // With the cut at 10 s, between points from 10.2 s and 9.8 s, left is 0.5 and the tail
            // ends halfway.
            path.push_back(Lerp(newer.position, point.position, left));
            break;
        }
        path.push_back(point.position);
        newer = point;
    }
    return path;
}

void TrailRenderer::AddPosition(Vec3 position) {
    Redraw::Changing(m_points).push_front({position, Clock::PreciseNow()});
}

void TrailRenderer::LateUpdate() {
    const double now = Clock::PreciseNow();
    // One expired point stays, as the far end of the stretch that is running out.
    while (!m_points.empty() &&
           m_points[std::max<int>(PointCount() - 2, 0)].time < now - m_lifetime) {
        // The loop tests the last point but one, or the only point when there is just one. A lone
        // expired point therefore goes too, and is laid anew below.
        m_points.pop_back();
    }
    const Vec3 position = Object().Position();
    // After this there is at least one point, which the reading of front() below relies on.
    if (m_points.empty() || Distance(m_points.front().position, position) >= m_spacing) {
        AddPosition(position);
    }
    // Its tail runs out in time, even while the object keeps still.
    if (PointCount() > 1 || m_points.front().position != position) Redraw::Request();
}

}  // namespace atlas::engine
