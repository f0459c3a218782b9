#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>

#include "engine/core/log.h"

/// Space is left-handed: +Y up, +Z forward, one unit 10 cm. Angles are degrees. Screen, UI and
/// texture origins are bottom left. Default-constructed vectors are zero, rotations the identity.
namespace atlas::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
/// `q * r` applies r in q's frame. The constructor takes (w, x, y, z).
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and straight alpha in 0..1, as shown on screen (no gamma conversion).
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};

/// A colour written as 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}
constexpr Color WithAlpha(Color c, float alpha) {
    return {c.x, c.y, c.z, alpha};
}

namespace colors {
inline constexpr Color kClear{0, 0, 0, 0}, kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};
}  // namespace colors

/// A NaN gives 0.
constexpr float Clamp01(float t) {
    return t > 0 ? (t < 1 ? t : 1) : 0;
}
/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// Along the shorter arc by normalised linear interpolation; `t` is clamped to 0..1.
Quat Lerp(const Quat& a, const Quat& b, float t);

inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// 0..180; the angle to a zero vector is 0.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// -180..180, positive when turning about `axis` takes `from` towards `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
bool IsFinite(Vec3 v);
bool IsFinite(Quat q);

/// Ry·Rx·Rz: +Y turns +Z towards +X, and +Z turns +X towards +Y.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// The inverse of `Euler`, each angle in 0..360.
Vec3 EulerAngles(Quat q);
/// The identity for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +Z onto `forward`. The identity for a zero vector; any `up` will do, a parallel one too.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);

/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& m, Vec3 p) {
    return Vec3(m * Vec4(p, 1));
}
inline Vec3 TransformVector(const Mat4& m, Vec3 v) {
    return Vec3(m * Vec4(v, 0));
}

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    /// The minimum edges are inside, the maximum edges outside.
    bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until it encloses something.
struct Bounds {
    Vec3 min{kInfinity}, max{-kInfinity};

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return Empty() ? Vec3() : (min + max) * 0.5f; }
    Vec3 Size() const { return Empty() ? Vec3() : max - min; }
    void Enclose(Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Enclose(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool Overlaps(const Bounds& other) const;
    /// The box around this one after `m`.
    Bounds Transformed(const Mat4& m) const;
};

struct Ray {
    Vec3 origin;
    /// Of unit length.
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// How far along the ray the plane lies; none when it is parallel or behind.
    std::optional<float> DistanceToPlane(Vec3 point, Vec3 normal) const;
};

}  // namespace atlas::engine
