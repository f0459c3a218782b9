/*
 * Grows curves over and within shapes: lines settled on a surface, twigs along a vessel, and a
 * long gut packed into a room. A strand's points carry position in xyz and radius in w. Nothing is
 * kept between calls, and variation comes from the position through Wobble, so equal input grows
 * equal curves.
 */
#include "content/organs/growth.h"

#include <algorithm>

namespace atlas::content::organs {
namespace {

using glm::vec3;
using glm::vec4;

constexpr float kTwigStep = 0.25f;

/// A repeatable nudge of up to half a unit each way, different from place to place.
vec3 Wobble(vec3 p) {
    return Scatter(glm::ivec3(p * 64.0f)) - 0.5f;
}

vec3 Veer(vec3 heading, vec3 normal, float amount) {
    // For a unit heading along the surface, the amount is the tangent of the turn: 0.9 gives about
    // 42 degrees. Its sign picks the side.
    return glm::normalize(heading + amount * glm::cross(normal, heading));
}

void GrowTwig(vec4 root, vec3 heading, float length, int forks, const Shape& surface,
              std::vector<Strand>& twigs) {
    const int steps = std::max(2, int(length / kTwigStep));
    Strand twig{root};
    for (int i = 1; i <= steps; ++i) {
        const vec3 from = twig.back();
        const vec3 normal = surface.Normal(from);
        // One hundredth of the normal part is kept, so that a heading straight along the normal
        // doesn't become zero before it is normalised.
        heading = Veer(heading - normal * glm::dot(heading, normal) * 0.99f, normal,
                       0.7f * Wobble(from).x);
        const float radius = root.w * (1 - 0.7f * float(i) / float(steps));
        twig.emplace_back(surface.Settle(from + heading * kTwigStep), radius);
        // Length 3 gives 12 steps, with forks at steps 4 and 7 to opposite sides. The falling fork
        // count ends the recursion.
        if (forks > 0 && (i == steps / 3 || i == steps * 3 / 5)) {
            const float side = i == steps / 3 ? 0.9f : -0.9f;
            GrowTwig(twig.back(), Veer(heading, normal, side), length / 2, forks - 1, surface,
                     twigs);
        }
    }
    twigs.push_back(std::move(twig));
}

float Length(const std::vector<vec3>& line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    return length;
}

/// The same line as `count` evenly spaced points.
std::vector<vec3> Respace(const std::vector<vec3>& line, size_t count) {
    const float spacing = Length(line) / float(count - 1);
    std::vector<vec3> even{line.front()};
    // Distance from the start of the current link to the next new point. Two links of 3 respaced
    // to 4 points have spacing 2: one point at 2, the next 1 into the second link.
    float ahead = spacing;
    for (size_t i = 1; i < line.size(); ++i) {
        const float length = glm::distance(line[i - 1], line[i]);
        for (; ahead < length && even.size() + 1 < count; ahead += spacing) {
            even.push_back(glm::mix(line[i - 1], line[i], ahead / length));
        }
        ahead -= length;
    }
    even.push_back(line.back());
    return even;
}

/// One step towards links of length `link`, gentle bends, and loops a diameter apart.
void RelaxCoil(std::vector<vec3>& line, float link, float radius) {
    constexpr size_t kNeighbours = 4;
    const float diameter = 2 * radius;
    std::vector<vec3> push(line.size(), vec3(0));
    const auto separate = [&](size_t a, size_t b, float wanted, float strength) {
        const vec3 apart = line[b] - line[a];
        const vec3 move = apart * (wanted / std::max(glm::length(apart), 1e-3f) - 1) * strength;
        push[a] -= move;
        push[b] += move;
    };
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        separate(i, i + 1, link, 0.3f);
        if (i > 0) {
            const vec3 bend = 0.03f * (line[i - 1] + line[i + 1] - 2.0f * line[i]);
            push[i - 1] -= bend;
            push[i] += 2.0f * bend;
            push[i + 1] -= bend;
        }
        // Four links of 0.75 radius span three radii, more than a diameter, so a straight stretch
        // doesn't push itself apart.
        for (size_t j = i + kNeighbours; j < line.size(); ++j) {
            const vec3 apart = line[j] - line[i];
            if (glm::dot(apart, apart) < diameter * diameter) separate(i, j, diameter, 0.15f);
        }
    }
    for (size_t i = 1; i + 1 < line.size(); ++i) line[i] += push[i];
}

}  // namespace

Strand Drape(Strand strand, const Shape& surface) {
    for (vec4& point : strand) point = vec4(surface.Settle(point), point.w);
    return strand;
}

std::vector<Strand> GrowTwigs(const Strand& vessel, const Shape& surface, float length,
                              float spacing) {
    std::vector<Strand> twigs;
    // With spacing 1 and points 0.4 apart, the first twig stands at 0.8 and the next ones 1.2
    // apart, on alternating sides.
    float ahead = spacing / 2, side = 1.6f;
    for (size_t i = 1; i < vessel.size(); ++i) {
        const vec3 here = vessel[i], step = here - vec3(vessel[i - 1]);
        ahead -= glm::length(step);
        if (ahead >= 0) continue;
        GrowTwig(vec4(here, 0.6f * vessel[i].w),
                 Veer(glm::normalize(step), surface.Normal(here), side),
                 length * (1 + 0.6f * Wobble(here).y), 1, surface, twigs);
        ahead = spacing;
        side = -side;
    }
    return twigs;
}

Strand GrowCoil(const Strand& gut, const Shape& room, float length) {
    constexpr int kRestingRounds = 30, kStepsPerRound = 6;
    const float radius = gut.front().w, link = 0.75f * radius;
    std::vector<vec3> line(gut.begin(), gut.end());
    const size_t full = size_t(length / link) + 2;
    size_t count = size_t(Length(line) / link) + 2;
    // Points are added two a round. Once they sit closer than a link they push apart, and the line
    // buckles into loops. At full count, 30 more rounds let it settle.
    for (int rested = 0; rested < kRestingRounds; count < full ? count += 2 : ++rested) {
        line = Respace(line, count);
        for (int step = 0; step < kStepsPerRound; ++step) RelaxCoil(line, link, radius);
        for (size_t i = 1; i + 1 < line.size(); ++i) {
            // Adding the radius judges the tube, not just its centre line. A point moves back by
            // at most half a radius a round, and the two ends are left in place.
            const float excess = room.Distance(line[i]) + radius;
            if (excess > 0) line[i] -= room.Normal(line[i]) * std::min(excess, radius / 2);
        }
    }
    Strand knots;
    for (const vec3& point : line) knots.emplace_back(point, radius);
    return Interpolate(knots, link / 2);
}

}  // namespace atlas::content::organs
