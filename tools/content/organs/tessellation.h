#pragma once

#include <map>

#include "content/organs/shape.h"

namespace atlas::content::organs {

/// Triangles that share their corners; cross(b - a, c - a) points outward.
struct Tessellation {
    std::vector<glm::vec3> points;
    std::vector<glm::uvec3> triangles;

    /// The triangle's normal, as long as its area.
    glm::vec3 AreaNormal(glm::uvec3 t) const {
        return glm::cross(points[t.y] - points[t.x], points[t.z] - points[t.x]) / 2.0f;
    }
    /// The triangle that runs along each edge from its first point to its second.
    std::map<std::pair<unsigned, unsigned>, size_t> EdgeOwners() const;
};

/// The skin of `shape` in at most `budget` triangles, from samples `grain` apart. Crumbs and closed
/// hollows are left out; so is whatever is thinner than the grain.
Tessellation Tessellate(const Shape& shape, float grain, int budget);

/// Smooth unit normals for the points of `surface`, which was made from `shape`.
std::vector<glm::vec3> SmoothNormals(const Tessellation& surface, const Shape& shape, float grain);

}  // namespace atlas::content::organs
