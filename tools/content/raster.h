#pragma once

#include <algorithm>

#include "engine/core/maths.h"

namespace atlas::content {

/// Calls `visit(x, y, weights)` for each pixel of a picture of that size whose centre lies in the
/// triangle, with the weights of its three corners there.
template <class Visit>
void Rasterise(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::IVec2 size, Visit visit) {
    const auto area = [](engine::Vec2 p, engine::Vec2 q, engine::Vec2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const float whole = area(a, b, c);
    if (whole == 0) return;
    const engine::IVec2 low = glm::max(engine::IVec2(glm::min(a, glm::min(b, c))), 0);
    const engine::IVec2 high = glm::min(engine::IVec2(glm::max(a, glm::max(b, c))), size - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const engine::Vec2 p(x + 0.5f, y + 0.5f);
            const engine::Vec3 w =
                engine::Vec3(area(p, b, c), area(a, p, c), area(a, b, p)) / whole;
            if (std::min({w.x, w.y, w.z}) >= 0) visit(x, y, w);
        }
    }
}

}  // namespace atlas::content
