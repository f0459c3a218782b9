/*
 * Builds and takes apart directions, rotations and boxes on top of glm. Directions go through a
 * helper that gives zero for a vector that is too short or not finite, and the rotation builders
 * test for that zero to choose a fallback. LookRotation falls back on FromToRotation, which rests
 * on Angle and AngleAxis.
 */
#include "engine/core/maths.h"

#include <algorithm>
#include <cmath>

namespace atlas::engine {
namespace {

constexpr float kNoLength = 1e-5f;

template <class V>
V UnitOrZero(V v) {
    const float length = glm::length(v);
    return length > kNoLength && std::isfinite(length) ? v / length : V();
}

}  // namespace

Quat Lerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation, so a negative dot product flips b's weight to keep to the
    // shorter arc.
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step) {
    const float distance = Distance(from, to);
    // From 0 towards 10 with a step of 4 the factor is 0.4. The zero test keeps a negative step
    // from dividing by zero.
    return distance <= max_step || distance == 0 ? to : from + (to - from) * (max_step / distance);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 n = Normalized(normal);
    return v - n * glm::dot(v, n);
}

float Angle(Vec3 a, Vec3 b) {
    const float sine = glm::length(glm::cross(a, b)), cosine = glm::dot(a, b);
    if (!std::isfinite(sine + cosine) || (sine == 0 && cosine == 0)) return 0;
    return glm::degrees(std::atan2(sine, cosine));
}

float Angle(Quat a, Quat b) {
    const Quat between = glm::conjugate(a) * b;
    const float sine = glm::length(Vec3(between.x, between.y, between.z));
    // A quaternion holds half the angle, hence the doubling; the absolute w keeps the result
    // within 0..180.
    return glm::degrees(2 * std::atan2(sine, std::abs(between.w)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(glm::cross(from, to), axis) < 0 ? -Angle(from, to) : Angle(from, to);
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(Quat q) {
    return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w);
}

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Vec3 EulerAngles(Quat q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Column 2 is where +Z lands: (sin y cos x, -sin x, cos y cos x). This root is never negative,
    // so x lies in -90..90 before wrapping, and Euler(120, 0, 0) comes back as (60, 180, 180).
    const float cos_x = std::hypot(m[2].x, m[2].z);
    Vec3 angles(std::atan2(-m[2].y, cos_x), 0, 0);
    if (cos_x > 1e-4f) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    angles = glm::degrees(angles);
    for (int i = 0; i < 3; ++i) {
        // -90 becomes 270, while rounding noise such as -0.00005 becomes 0 rather than nearly 360.
        angles[i] = angles[i] < -1e-4f ? angles[i] + 360 : std::max(0.0f, angles[i]);
    }
    return angles;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    const Vec3 x = Normalized(glm::cross(Normalized(up), z));
    if (x == Vec3()) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    Vec3 axis = Normalized(glm::cross(a, b));
    if (axis == Vec3()) {
        if (glm::dot(a, b) >= 0) return {};
        // The vectors are opposite, so any axis square to a serves for the half turn. kRight steps
        // in when a is close to vertical, where the projection of kUp would shrink towards
        // nothing.
        axis = ProjectOnPlane(std::abs(a.y) < 0.9f ? kUp : kRight, a);
    }
    return AngleAxis(Angle(a, b), axis);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 m = glm::mat4_cast(rotation);
    for (int i = 0; i < 3; ++i) m[i] *= scale[i];
    m[3] = Vec4(position, 1);
    return m;
}

bool Bounds::Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) &&
           glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& m) const {
    // Center and Size give zero for an empty box, which would otherwise turn into a point at m's
    // translation.
    if (Empty()) return {};
    const Vec3 center = TransformPoint(m, Center()), half = Size() * 0.5f;
    Vec3 reach;
    // Absolute columns add up the farthest reach along each axis: half extents (2, 1, 1) turned 90
    // degrees about Z reach (1, 2, 1).
    for (int i = 0; i < 3; ++i) reach += glm::abs(Vec3(m[i])) * half[i];
    return {center - reach, center + reach};
}

std::optional<float> Ray::DistanceToPlane(Vec3 point, Vec3 normal) const {
    const float facing = glm::dot(direction, normal);
    if (std::abs(facing) < 1e-8f) return std::nullopt;
    const float distance = glm::dot(point - origin, normal) / facing;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace atlas::engine
