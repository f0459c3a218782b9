#pragma once

#include <algorithm>

#include "engine/core/maths.h"

namespace atlas::content {

/// Calls `visit(x, y, weights)` for each pixel of a picture of that size whose centre lies in the
/// triangle, with the weights of its three corners there.
template <class Visit>
void Rasterise(Vec2 a, Vec2 b, Vec2 c, IVec2 size, Visit visit) {
    const auto area = [](Vec2 p, Vec2 q, Vec2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const float whole = area(a, b, c);
    if (whole == 0) return;
    const IVec2 low = glm::max(IVec2(glm::min(a, glm::min(b, c))), 0);
    const IVec2 high = glm::min(IVec2(glm::max(a, glm::max(b, c))), size - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 p(x + 0.5f, y + 0.5f);
            const Vec3 w = Vec3(area(p, b, c), area(a, p, c), area(a, b, p)) / whole;
            if (std::min({w.x, w.y, w.z}) >= 0) visit(x, y, w);
        }
    }
}

}  // namespace atlas::content
