#pragma once

#include <deque>
#include <vector>

#include "engine/core/redraw.h"
#include "engine/render/effects/gradient.h"
#include "engine/render/renderer.h"

namespace atlas::engine {

/// A strip along a path that turns its face to each camera. Width (world units) and colour run
/// from its start to its end by length; so does uv.x, and uv.y runs across.
class RibbonRenderer : public Renderer {
public:
    struct WidthKey {
        /// From 0 at the start to 1 at the end.
        float time;
        float width;
    };

    /// Blended between the keys and held beyond the outer ones.
    float WidthAt(float time) const;
    void SetWidth(float start, float end) { SetWidthCurve({{0, start}, {1, end}}); }
    /// In rising time. Each width is taken `multiplier` times.
    void SetWidthCurve(std::vector<WidthKey> keys, float multiplier = 1);

    void SetColors(Gradient colors) { Redraw::Changing(m_colors) = std::move(colors); }
    void SetColors(Color start, Color end) {
        Redraw::Changing(m_colors) = Gradient::Between(start, end);
    }

    /// In the world, from start to end.
    virtual std::vector<Vec3> WorldPath() const = 0;

    Bounds WorldBounds() const override;
    Geometry GeometryFor(const Camera& camera) override;

private:
    std::vector<WidthKey> m_widths{{0, 1}};
    Gradient m_colors;
    std::shared_ptr<Mesh> m_mesh;
};

/// A ribbon through given points.
class LineRenderer : public RibbonRenderer {
public:
    const std::vector<Vec3>& Positions() const { return m_positions; }
    void SetPositions(std::vector<Vec3> positions) {
        Redraw::Changing(m_positions) = std::move(positions);
    }

    /// Whether the positions are in the world, as at first, or in the object's own space.
    void SetWorldSpace(bool world) { Redraw::Changing(m_worldSpace) = world; }

    std::vector<Vec3> WorldPath() const override;

private:
    std::vector<Vec3> m_positions;
    bool m_worldSpace = true;
};

/// A ribbon that starts at its object and runs back along the way that the object came.
class TrailRenderer : public RibbonRenderer {
public:
    /// How long a stretch of trail lasts, in seconds of game time; 5 at first.
    void SetLifetime(float seconds) { m_lifetime = seconds; }

    /// How far the object moves before another point is laid down; 0.1 at first.
    void SetSpacing(float distance) { m_spacing = distance; }

    /// Forgets the way so far. After moving the object, this keeps the jump from being drawn.
    void Clear() { Redraw::Changing(m_points).clear(); }
    /// Lays down a point that the object passed between two frames.
    void AddPosition(Vec3 position);
    int PointCount() const { return static_cast<int>(m_points.size()); }

    std::vector<Vec3> WorldPath() const override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void LateUpdate() override;

    /// Newest first.
    std::deque<Point> m_points;
    float m_lifetime = 5;
    float m_spacing = 0.1f;
};

}  // namespace atlas::engine
