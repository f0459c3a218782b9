#pragma once

#include <algorithm>
#include <array>

#include "engine/core/maths.h"

namespace atlas::engine {

enum class Axis { Horizontal, Vertical };

/// The index of that coordinate in a vector.
constexpr int Index(Axis axis) {
    return static_cast<int>(axis);
}
constexpr Axis Across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

/// Bottom left, top left, top right, bottom right.
inline std::array<Vec2, 4> Corners(const Rect& r) {
    return {r.Min(), Vec2(r.x, r.Max().y), r.Max(), Vec2(r.Max().x, r.y)};
}

/// From a point to the edge of a rounded box about the origin; negative inside.
inline float DistanceToRounded(Vec2 point, Vec2 half_size, float radius) {
    radius = std::min({radius, half_size.x, half_size.y});
    const Vec2 beyond = glm::abs(point) - half_size + radius;
    const float inside = std::min(std::max(beyond.x, beyond.y), 0.0f);
    return glm::length(glm::max(beyond, 0.0f)) + inside - radius;
}

/// One of nine spots of a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The spot as fractions of the width and height, from the bottom left.
constexpr Vec2 Fractions(Align align) {
    const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    return {column * 0.5f, 1 - row * 0.5f};
}

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& outer) const {
        return Rect::FromCorners(outer.Min() + Vec2(left, bottom), outer.Max() - Vec2(right, top));
    }
};

/// The look of a rounded panel. A radius beyond half the short side gives a pill or a disc.
struct PanelStyle {
    Color fill = colors::kWhite;
    float radius = 0;
    Color border = colors::kClear;
    /// In canvas units, but never thinner than a pixel.
    float border_width = 1;

    bool operator==(const PanelStyle&) const = default;
};

/// Each falls back on the other for a character that it lacks.
enum class Font { Sans, Kai };

struct TextStyle {
    Font font = Font::Sans;
    /// The side of a Chinese character, in canvas units.
    int size = 22;
    Color color = colors::kWhite;
};

}  // namespace atlas::engine
