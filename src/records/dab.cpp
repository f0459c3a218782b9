#include "records/dab.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace atlas {

Quat ProjectorRotation(Vec3 normal, float direction) {
    const Quat upright = LookRotation(normal);
    return direction == 0 ? upright : upright * AngleAxis(glm::degrees(direction), kForward);
}

Mat4 ProjectorProjection(float edge, float near_clip, float far_clip) {
    const float half = edge / 2;
    return glm::orthoRH_NO(-half, half, -half, half, near_clip, far_clip);
}

IVec2 PaintPixel(Vec2 uv, IVec2 size) {
    const auto wrapped = [](float c) { return c > 1 ? c - std::floor(c) : c; };
    return IVec2(Vec2(wrapped(uv.x), 1 - wrapped(uv.y)) * Vec2(size));
}

Picture Premultiplied(Picture picture) {
    for (Pixel& p : picture.pixels) {
        if (p.a == 0) {
            p = {};
            continue;
        }
        for (std::uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = (*channel * p.a + 127) / 255;
    }
    return picture;
}

Picture Straightened(Picture picture) {
    for (Pixel& p : picture.pixels) {
        if (p.a == 0) continue;
        for (std::uint8_t* channel : {&p.r, &p.g, &p.b}) {
            *channel = std::min(255, (*channel * 255 + p.a / 2) / p.a);
        }
    }
    return picture;
}

int BrushSideFor(const Picture& brush, float pixels_across) {
    constexpr int kSmallestSide = 8;
    int side = brush.width;
    while (side / 2 >= kSmallestSide && side / 2 >= pixels_across) side /= 2;
    return side;
}

Picture ReducedBrush(const Picture& brush, int side) {
    return Premultiplied(side == brush.width ? brush : Resized(brush, side, side));
}

}  // namespace atlas
