#pragma once

#include "content/organs/tessellation.h"

namespace atlas::content::organs {

/// A surface cut open and laid flat in the unit square.
struct Unwrap {
    struct Vertex {
        unsigned point;  // of the surface
        glm::vec2 uv;
    };
    std::vector<Vertex> vertices;
    /// In the surface's order, each counter-clockwise in the square.
    std::vector<glm::uvec3> triangles;
};

/// Cuts `surface` into patches that lie flat with no direction squeezed to under half, and packs
/// them at one scale, at least `padding` apart (as a fraction of the square's side).
Unwrap UnwrapSurface(const Tessellation& surface, float padding);

/// Twice the signed area of a triangle: positive when counter-clockwise.
inline float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace atlas::content::organs
