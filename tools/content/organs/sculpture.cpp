/*
 * Evaluates a solid that is stored as an ordered list of strokes. Evaluate starts in empty space
 * and lets one stroke after another change the running distance, colour and slot, so a stroke acts
 * on what the earlier ones left. Distance and At share that loop, but Distance leaves out paint
 * and colour.
 */
#include "content/organs/sculpture.h"

#include <algorithm>
#include <cmath>

namespace atlas::content::organs {
namespace {

constexpr float kReach = 4.0f;  // centimetres

// Equal inputs come out lower by blend / 4, and inputs at least blend apart give the plain
// minimum. With a blend of 0 the overlap is never positive, so nothing is divided by zero.
float SmoothMin(float a, float b, float blend) {
    const float overlap = blend - std::abs(a - b);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

float SmoothMax(float a, float b, float blend) {
    return -SmoothMin(-a, -b, blend);
}

/// 1 well below zero and 0 well above it, never sharper than a texel can show.
float Coverage(float distance, float softness) {
    const float half = std::max(softness, 0.05f);
    return 1 - glm::smoothstep(-half, half, distance);
}

/// How far away the stroke's shape can be and still matter where the solid is `distance` away.
float Influence(const Stroke& stroke, float distance) {
    switch (stroke.kind) {
        case Stroke::Kind::Add: return distance + stroke.swell + stroke.blend + 0.1f;
        case Stroke::Kind::Carve: return stroke.gap + stroke.blend - distance;
        // This kind removes what lies outside its shape, so it has an effect at any distance from
        // it.
        case Stroke::Kind::Within: return std::numeric_limits<float>::max();
        default: return stroke.blend + 0.1f;
    }
}

}  // namespace

void Sculpture::Apply(Stroke stroke) {
    if (stroke.kind == Stroke::Kind::Add) {
        // One rounded joint bulges by at most blend / 4, which this margin covers. The other kinds
        // do not enlarge the bounds.
        m_Bounds.Include(stroke.shape->Bounds().low, stroke.swell + stroke.blend / 2);
        m_Bounds.Include(stroke.shape->Bounds().high, stroke.swell + stroke.blend / 2);
    }
    m_Strokes.push_back(std::move(stroke));
}

template <bool kColoured>
Sculpture::Sample Sculpture::Evaluate(glm::vec3 p) const {
    Sample sample{kReach, glm::vec3(1), 0};
    float& distance = sample.distance;
    for (const Stroke& stroke : m_Strokes) {
        if (!kColoured && stroke.kind == Stroke::Kind::Paint) continue;
        // Nothing solid has come near this point yet, so there is nothing to cut, groove or paint.
        if (stroke.kind != Stroke::Kind::Add && distance >= kReach) continue;
        if (stroke.shape->Bounds().Distance(p) > std::max(Influence(stroke, distance), 0.0f))
            continue;

        const float tool = stroke.shape->Distance(p) - stroke.swell;
        float cover = 0;
        switch (stroke.kind) {
            case Stroke::Kind::Add:
                // Must be taken before distance changes, since it compares the new shape with the
                // solid so far. Above 0.5 the new shape is the nearer one and its slot wins.
                cover = Coverage(stroke.gap + tool - distance, stroke.blend / 3);
                if (cover > 0.5f) sample.slot = stroke.slot;
                distance = SmoothMin(distance, stroke.gap + tool, stroke.blend);
                break;
            case Stroke::Kind::Carve:
                cover = Coverage(distance + tool - stroke.gap, stroke.blend);
                distance = SmoothMax(distance, stroke.gap - tool, stroke.blend);
                break;
            case Stroke::Kind::Within:
                distance = SmoothMax(distance, stroke.gap + tool, stroke.blend);
                break;
            case Stroke::Kind::Groove:
                cover = 1 - glm::smoothstep(0.0f, stroke.blend, tool);
                distance += stroke.depth * cover;
                // The colour gathers at the bottom: at half depth the cover of 0.5 becomes 0.125.
                cover *= cover * cover;
                break;
            case Stroke::Kind::Paint: cover = Coverage(tool, stroke.blend); break;
        }
        if (kColoured)
            sample.colour = glm::mix(sample.colour, stroke.colour, cover * stroke.strength);
    }
    return sample;
}

float Sculpture::Distance(glm::vec3 p) const {
    return Evaluate<false>(p).distance;
}

Sculpture::Sample Sculpture::At(glm::vec3 p) const {
    return Evaluate<true>(p);
}

}  // namespace atlas::content::organs
