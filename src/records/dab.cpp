/*
 * Places a dab's projector, maps texture coordinates to pixels and prepares brush pictures.
 * BrushSideFor picks a side by halving, and ReducedBrush scales the brush to that side and
 * premultiplies the result.
 */
#include "records/dab.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace atlas {

engine::Quat ProjectorRotation(engine::Vec3 normal, float direction) {
    const engine::Quat upright = engine::LookRotation(normal);
    return direction == 0 ? upright
                          : upright * engine::AngleAxis(glm::degrees(direction), engine::kForward);
}

engine::Mat4 ProjectorProjection(float edge, float near_clip, float far_clip) {
    const float half = edge / 2;
    return glm::orthoRH_NO(-half, half, -half, half, near_clip, far_clip);
}

engine::IVec2 PaintPixel(engine::Vec2 uv, engine::IVec2 size) {
    // A v of 1.25 wraps to 0.25 and, counted from the top, lands on row 1536 of 2048.
    const auto wrapped = [](float c) { return c > 1 ? c - std::floor(c) : c; };
    return engine::IVec2(engine::Vec2(wrapped(uv.x), 1 - wrapped(uv.y)) * engine::Vec2(size));
}

engine::Picture Premultiplied(engine::Picture picture) {
    for (engine::Pixel& p : picture.pixels) {
        if (p.a == 0) {
            p = {};
            continue;
        }
        for (std::uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = (*channel * p.a + 127) / 255;
    }
    return picture;
}

engine::Picture Straightened(engine::Picture picture) {
    for (engine::Pixel& p : picture.pixels) {
        if (p.a == 0) continue;
        // Adding half the divisor rounds to the nearest value: 100 at alpha 128 becomes 199, which
        // Premultiplied turns back into 100.
        for (std::uint8_t* channel : {&p.r, &p.g, &p.b}) {
            *channel = std::min(255, (*channel * 255 + p.a / 2) / p.a);
        }
    }
    return picture;
}

int BrushSideFor(const engine::Picture& brush, float pixels_across) {
    constexpr int kSmallestSide = 8;
    // For a dab 50 pixels across, a side of 256 goes to 128 and then 64, since 32 would be too
    // few.
    int side = brush.width;
    while (side / 2 >= kSmallestSide && side / 2 >= pixels_across) side /= 2;
    return side;
}

engine::Picture ReducedBrush(const engine::Picture& brush, int side) {
    return Premultiplied(side == brush.width ? brush : engine::Resized(brush, side, side));
}

}  // namespace atlas
