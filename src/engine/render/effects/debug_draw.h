#pragma once

#include <span>

#include "engine/core/maths.h"

namespace atlas::engine {

/// Lines and balls, in the world, that show a developer what a tool is doing. Each lasts for the
/// current frame. They are off, and cost nothing, until someone switches them on.
class DebugDraw {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);

    static void Line(Vec3 from, Vec3 to, Color color = colors::kWhite);
    static void Polyline(std::span<const Vec3> points, Color color = colors::kWhite);
    static void Sphere(Vec3 center, float radius, Color color = colors::kWhite);
};

}  // namespace atlas::engine
