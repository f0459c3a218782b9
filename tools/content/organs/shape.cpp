/*
 * Computes the distance fields that organs are built from: solids, space-filling patterns and a
 * mirrored pair. The constructors fill m_Bounds, and Distance then reads only data that stay
 * fixed. The Make functions hand the classes out as shared, constant Shapes, while Normal and
 * Settle work on any Shape through Distance alone. Interpolate turns sparse knots into the dense
 * strands that suit a tube, and Scatter supplies the repeatable randomness behind both patterns.
 */
#include "content/organs/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/spline.hpp>

namespace atlas::content::organs {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

// Serves both as a starting value for searches of the nearest thing and as the reach of the
// patterns' bounds.
constexpr float kEverywhere = 1000.0f;
constexpr float kTiny = 1e-6f;

class Ball : public Shape {
public:
    Ball(vec3 centre, vec3 radii, vec3 degrees) : m_Centre(centre), m_Radii(radii) {
        const vec3 angle = glm::radians(degrees);
        // The transpose of a rotation is its inverse, so this carries offsets from the world into
        // the ellipsoid's own axes.
        m_ToLocal = glm::transpose(glm::mat3_cast(glm::angleAxis(angle.z, vec3(0, 0, 1)) *
                                                  glm::angleAxis(angle.x, vec3(1, 0, 0)) *
                                                  glm::angleAxis(angle.y, vec3(0, 1, 0))));
        // The largest radius on all sides holds the ellipsoid however it is turned.
        m_Bounds.Include(centre, std::max({radii.x, radii.y, radii.z}));
    }

    float Distance(vec3 p) const override {
        const vec3 unit = m_ToLocal * (p - m_Centre) / m_Radii;
        const float level = glm::length(unit);
        // At the centre the formula below would divide zero by zero. The nearest surface is one
        // smallest radius away.
        if (level < kTiny) return -std::min({m_Radii.x, m_Radii.y, m_Radii.z});
        // Exact for a sphere: with radius 2 and a point 3 from the centre, level is 1.5 and the
        // result 1.5 * 0.5 / 0.75 = 1. For unequal radii it is an estimate that is best near the
        // surface.
        return level * (level - 1) / glm::length(unit / m_Radii);
    }

private:
    vec3 m_Centre, m_Radii;
    glm::mat3 m_ToLocal;
};

// The distance is never negative, because a sheet has no inside. It gains thickness only when its
// user subtracts something, as the swell of a stroke does.
class Disc : public Shape {
public:
    Disc(vec3 centre, vec3 normal, float radius, float sag)
        : m_Centre(centre), m_Normal(glm::normalize(normal)), m_Radius(radius), m_Sag(sag) {
        m_Bounds.Include(centre, radius + std::abs(sag));
    }

    float Distance(vec3 p) const override {
        const float above = glm::dot(p - m_Centre, m_Normal);
        // Measured in radii, so it is 1 at the rim. The sheet lies sag * out * out below the plane
        // of its centre, and beyond the rim the excess is turned back into centimetres.
        const float out = glm::length(p - m_Centre - above * m_Normal) / m_Radius;
        return glm::length(vec2(above + m_Sag * out * out, std::max(out - 1, 0.0f) * m_Radius));
    }

private:
    vec3 m_Centre, m_Normal;
    float m_Radius, m_Sag;
};

class Loft : public Shape {
public:
    Loft(std::span<const Section> sections, float squareness) : m_Squareness(squareness) {
        for (const Section& s : sections) {
            m_Heights.push_back(s.height);
            // Left is the larger x and front the larger z. A section from right -3 to left 5 has
            // its centre at 1 and a half width of 4.
            m_Extents.push_back(
                vec4(s.right + s.left, s.back + s.front, s.left - s.right, s.front - s.back) /
                2.0f);
            // The extra centimetre leaves room for the curve between sections, which can swing out
            // past both of them.
            m_Bounds.Include({s.right, s.height, s.back}, 1);
            m_Bounds.Include({s.left, s.height, s.front}, 1);
        }
    }

    float Distance(vec3 p) const override {
        constexpr float kRise = 0.1f;
        const float y = std::clamp(p.y, m_Heights.front(), m_Heights.back());
        const float level = LevelDistance({p.x, p.z}, y);
        // How fast the level distance changes with height. Dividing by the root below turns a
        // distance measured level into one square to the wall: 1 cm beside a wall with slope 1 is
        // 0.71 cm.
        const float slope = (LevelDistance({p.x, p.z}, y + kRise) - level) / kRise;
        const float side = level / std::sqrt(1 + slope * slope);
        const float end = std::max(m_Heights.front() - p.y, p.y - m_Heights.back());
        // Inside, the nearer of wall and end cap counts; outside both, the distance runs to the
        // edge where they meet.
        return std::min(std::max(side, end), 0.0f) + glm::length(glm::max(vec2(side, end), 0.0f));
    }

private:
    // Slope per centimetre of height, taken across both neighbours, or across one at either end.
    // Heights must rise strictly, or this divides by zero.
    vec4 Tangent(size_t i) const {
        const size_t below = i == 0 ? 0 : i - 1, above = std::min(i + 1, m_Heights.size() - 1);
        return (m_Extents[above] - m_Extents[below]) / (m_Heights[above] - m_Heights[below]);
    }

    float LevelDistance(vec2 p, float y) const {
        // Stops at the last interval, so a height just above the top section carries its curve on.
        // Two sections are the least that works.
        size_t i = 0;
        while (i + 2 < m_Heights.size() && y > m_Heights[i + 1]) ++i;
        const float rise = m_Heights[i + 1] - m_Heights[i];
        // The curve's parameter runs from 0 to 1 over the interval, so the tangents are scaled by
        // its rise.
        const vec4 extent = glm::hermite(m_Extents[i], Tangent(i) * rise, m_Extents[i + 1],
                                         Tangent(i + 1) * rise, (y - m_Heights[i]) / rise);
        // The tiny offset keeps level above zero at the centre, where 1 / level would be infinite.
        const vec2 offset = glm::abs(p - vec2(extent)) + kTiny;
        const vec2 unit = offset / glm::max(vec2(extent.z, extent.w), 0.01f);
        const float level = std::pow(
            std::pow(unit.x, m_Squareness) + std::pow(unit.y, m_Squareness), 1 / m_Squareness);
        // Measures along the ray from the centre. With a half width of 4 and an offset of 6 along
        // x, level is 1.5 and the distance 6 * (1 - 1 / 1.5) = 2.
        return glm::length(offset) * (1 - 1 / level);
    }

    std::vector<float> m_Heights;
    std::vector<vec4> m_Extents;  // centre and half size in x and z
    float m_Squareness;
};

// Chains of tapering segments, grouped into runs of eight with a box each, so that a query can
// skip distant runs. At least one strand needs two points, because Distance starts from the first
// run.
class Tube : public Shape {
public:
    Tube(std::span<const Strand> strands, const TubeStyle& style) : m_Style(style) {
        const float widest = std::max({style.stretch.x, style.stretch.y, style.stretch.z, 1.0f});
        for (const Strand& strand : strands) {
            float along = 0;
            for (size_t i = 0; i + 1 < strand.size(); ++i) {
                if (i % kRunLength == 0) m_Runs.emplace_back();
                const vec4& from = strand[i];
                const vec4 step = strand[i + 1] - from;
                // Repeated points would otherwise lead to a division by zero in Search.
                const float length = std::max(glm::length(vec3(step)), kTiny);
                m_Runs.back().segments.push_back({from, step, length, along});
                along += length;
                for (const vec4& end : {from, strand[i + 1]}) {
                    m_Runs.back().bounds.Include(end, end.w * widest);
                    m_Bounds.Include(end, end.w * widest);
                }
            }
        }
    }

    float Distance(vec3 p) const override {
        Nearest nearest;
        // The closest run goes first, so that nearly all others can be passed over.
        const Run* first = &m_Runs.front();
        float closest = kEverywhere;
        for (const Run& run : m_Runs) {
            const float distance = run.bounds.Distance(p);
            if (distance < closest) closest = distance, first = &run;
        }
        Search(*first, p, nearest);
        for (const Run& run : m_Runs) {
            // Box distances are never below 0. Without the floor, a point already inside one run
            // would skip overlapping runs in which it lies deeper.
            if (&run != first && run.bounds.Distance(p) <= std::max(nearest.distance, 0.0f)) {
                Search(run, p, nearest);
            }
        }
        if (m_Style.pouchLength == 0) return nearest.distance;

        const float offBand = m_Style.bandWidth > 0 ? OffBand(nearest) : kEverywhere;
        // Growing the tube by the pouch depth makes the strips reach past the surface, so that
        // they cover it fully.
        if (m_Style.bandsOnly) return std::max(offBand, nearest.distance - m_Style.pouchDepth);
        // Counts pouches along the strand. The inner sine shifts the constrictions a little, so
        // that the pouches differ in length.
        const float phase = nearest.along / m_Style.pouchLength;
        const float swell = std::abs(
            std::sin(std::numbers::pi_v<float> * (phase + 0.15f * std::sin(1.7f * phase))));
        const float pinch = (1 - swell) * (1 - swell);
        const float loose = glm::smoothstep(-0.1f, 0.8f, offBand);
        // Takes up to the full pouch depth off the radius at a constriction and nothing in
        // mid-pouch. On a band it is a steady 0.55 of the depth, so the band runs level across the
        // pouches.
        return nearest.distance + m_Style.pouchDepth * glm::mix(0.55f, pinch, loose);
    }

private:
    static constexpr size_t kRunLength = 8;

    struct Segment {
        vec4 from, step;
        float length, along;
    };
    struct Run {
        Box bounds;
        std::vector<Segment> segments;
    };
    struct Nearest {
        float distance = kEverywhere;
        float along = 0;
        vec3 offset{0}, tangent{0, 1, 0};
    };

    void Search(const Run& run, vec3 p, Nearest& nearest) const {
        for (const Segment& s : run.segments) {
            const vec3 from = p - vec3(s.from), step = s.step;
            const float t = std::clamp(glm::dot(from, step) / (s.length * s.length), 0.0f, 1.0f);
            // Dividing the offset widens the tube along that world axis: a stretch of 2 in x lets
            // the surface lie twice as far out.
            const vec3 offset = (from - t * step) / m_Style.stretch;
            const float distance = glm::length(offset) - (s.from.w + t * s.step.w);
            if (distance < nearest.distance) {
                nearest = {distance, s.along + t * s.length, offset, step / s.length};
            }
        }
    }

    /// The way round the tube to the edge of the nearest band. One band faces forward.
    float OffBand(const Nearest& nearest) const {
        constexpr float kThird = 2 * std::numbers::pi_v<float> / 3;
        const vec3 side = glm::cross(nearest.tangent, vec3(0, 0, 1));
        // The part of +Z square to the tangent, which is where angle 0 lies.
        const vec3 front = glm::cross(side, nearest.tangent);
        const float angle =
            std::atan2(glm::dot(nearest.offset, side), glm::dot(nearest.offset, front));
        // Folds the angle onto the nearest of three bands 120 degrees apart, so 130 degrees counts
        // as 10. Times the distance from the axis this is an arc length, negative on the band.
        return std::abs(std::remainder(angle, kThird)) * glm::length(nearest.offset) -
               m_Style.bandWidth;
    }

    TubeStyle m_Style;
    std::vector<Run> m_Runs;
};

class Pattern : public Shape {
public:
    // The box is large enough that a bounds test does not pass a pattern over anywhere near a
    // body.
    explicit Pattern(float size) : m_Size(size) { m_Bounds.Include(vec3(0), kEverywhere); }

protected:
    // The three bits of the index are the three coordinates: 5 gives (1, 0, 1).
    static glm::ivec3 Corner(int index) { return {index & 1, index >> 1 & 1, index >> 2}; }

    float m_Size;
};

class Cells : public Pattern {
public:
    using Pattern::Pattern;

    float Distance(vec3 p) const override {
        // Tilted, so that the lattice behind the cells does not show as rows.
        static const glm::mat3 kTilt = glm::mat3_cast(glm::quat(vec3(0.6f, 0.4f, 0.9f)));
        const vec3 q = kTilt * p / m_Size;
        float nearest = kEverywhere, second = kEverywhere;
        for (int i = 0; i < 8; ++i) {
            const glm::ivec3 cell = glm::ivec3(glm::floor(q)) + Corner(i);
            // Each lattice corner has one point, moved by at most 0.35 along each axis, so the
            // eight corners around q supply the candidates.
            const float distance = glm::distance(q, vec3(cell) + 0.7f * (Scatter(cell) - 0.5f));
            // Has to come before nearest is updated. With 0.5 and 0.8 so far, a new 0.3 moves the
            // 0.5 into second place.
            second = std::min(second, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
        }
        // Zero on the wall, where two points are equally near, and positive on both sides. Walls
        // gain width only when something is subtracted.
        return (second - nearest) * m_Size / 2;
    }
};

class Clouds : public Pattern {
public:
    using Pattern::Pattern;

    float Distance(vec3 p) const override {
        // The second layer is 2.7 times finer and half as strong, which roughens the outlines of
        // the blotches.
        return (Noise(p / m_Size) + 0.5f * Noise(p * 2.7f / m_Size)) * m_Size;
    }

private:
    static float Noise(vec3 q) {
        // The eased weights have no slope at the lattice planes, so no creases show there.
        const vec3 far = glm::smoothstep(vec3(0), vec3(1), glm::fract(q));
        float sum = 0;
        for (int i = 0; i < 8; ++i) {
            const vec3 weight = glm::mix(1.0f - far, far, vec3(Corner(i)));
            sum +=
                weight.x * weight.y * weight.z * Scatter(glm::ivec3(glm::floor(q)) + Corner(i)).x;
        }
        return sum - 0.5f;
    }
};

class Mirrored : public Shape {
public:
    explicit Mirrored(ShapePtr shape) : m_Shape(std::move(shape)) {
        m_Bounds = m_Shape->Bounds();
        // The order matters: high takes the larger reach first and low copies it. A box from -7 to
        // -1 becomes -7 to 7.
        m_Bounds.high.x = std::max(m_Bounds.high.x, -m_Bounds.low.x);
        m_Bounds.low.x = -m_Bounds.high.x;
    }

    float Distance(vec3 p) const override {
        return std::min(m_Shape->Distance(p), m_Shape->Distance({-p.x, p.y, p.z}));
    }

private:
    ShapePtr m_Shape;
};

}  // namespace

vec3 Shape::Normal(vec3 p, float span) const {
    vec3 slope{0};
    // Four corners of a tetrahedron are enough for a gradient. Their signs cancel on each axis, so
    // the constant part of the distance drops out.
    for (const vec3& corner : {vec3(1, -1, -1), vec3(-1, -1, 1), vec3(-1, 1, -1), vec3(1, 1, 1)}) {
        slope += corner * Distance(p + corner * (span / 2));
    }
    // Where the slope vanishes, as at a centre, a fixed direction avoids normalising zero.
    return glm::length(slope) > kTiny ? glm::normalize(slope) : vec3(0, 0, 1);
}

vec3 Shape::Settle(vec3 p) const {
    // The sign of the distance brings points back from either side. Where the field is only near
    // the true distance, the repeated steps reduce what error remains.
    for (int i = 0; i < 5; ++i) p -= Normal(p) * Distance(p);
    return p;
}

ShapePtr MakeBall(vec3 centre, vec3 radii, vec3 degrees) {
    return std::make_shared<Ball>(centre, radii, degrees);
}

ShapePtr MakeDisc(vec3 centre, vec3 normal, float radius, float sag) {
    return std::make_shared<Disc>(centre, normal, radius, sag);
}

ShapePtr MakeLoft(std::span<const Section> sections, float squareness) {
    return std::make_shared<Loft>(sections, squareness);
}

Strand Interpolate(const Strand& knots, float step) {
    Strand curve;
    for (size_t i = 0; i + 1 < knots.size(); ++i) {
        const vec4& from = knots[i];
        const vec4& to = knots[i + 1];
        // The missing neighbour at an end is the next knot mirrored through the end knot, so the
        // curve sets off straight towards that next knot.
        const vec4 before = i > 0 ? knots[i - 1] : 2.0f * from - to;
        const vec4 after = i + 2 < knots.size() ? knots[i + 2] : 2.0f * to - from;
        // At least one point, even for coinciding knots. Knots 1 cm apart with a step of 0.3 give
        // three.
        const int count = std::max(1, int(std::round(glm::distance(vec3(from), vec3(to)) / step)));
        for (int k = 0; k < count; ++k) {
            curve.push_back(glm::catmullRom(before, from, to, after, float(k) / float(count)));
        }
    }
    // Each piece leaves out its end, which the next one starts with, so the last knot has to be
    // added here.
    curve.push_back(knots.back());
    return curve;
}

ShapePtr MakeTube(std::span<const Strand> strands, const TubeStyle& style) {
    return std::make_shared<Tube>(strands, style);
}

ShapePtr MakeCells(float size) {
    return std::make_shared<Cells>(size);
}

ShapePtr MakeClouds(float size) {
    return std::make_shared<Clouds>(size);
}

ShapePtr MakeMirrored(ShapePtr shape) {
    return std::make_shared<Mirrored>(std::move(shape));
}

vec3 Scatter(glm::ivec3 seed) {
    const glm::uvec3 bits(seed);
    // Negative seeds wrap round in unsigned arithmetic. The final 1 keeps the seed (0, 0, 0) from
    // hashing to zero.
    uint32_t hash = bits.x * 0x9E3779B1u + bits.y * 0x7FEB352Du + bits.z * 0x846CA68Bu + 1;
    hash = (hash ^ hash >> 15) * 0x85EBCA6Bu;
    hash = (hash ^ hash >> 13) * 0xC2B2AE35u;
    hash ^= hash >> 16;
    return vec3(hash & 1023, hash >> 10 & 1023, hash >> 20 & 1023) / 1023.0f;
}

}  // namespace atlas::content::organs
