/*
 * Colours a point of skin by laying tints over one another, each faded in by a weight. The
 * constructor looks up the landmarks once and turns those of the hair into a smoothed line of
 * bearing against height. At folds the point onto one half of the figure, then blends in nipple,
 * hair, flush, brow, lip and lash colours in that order, so that a later tint covers an earlier
 * one. Brow and Lips rely on that fold, as they measure from landmarks on one side only.
 */
#include "content/figure/complexion.h"

namespace atlas::content {
namespace {

constexpr engine::Color kTone = engine::Rgb(0xE6BC9C), kFlush = engine::Rgb(0xDE9C86),
                        kStubble = engine::Rgb(0x92807A);
constexpr engine::Color kBrow = engine::Rgb(0x43342C), kLash = engine::Rgb(0x2E221E),
                        kLip = engine::Rgb(0xC88B7A);
constexpr engine::Color kAreola = engine::Rgb(0xBE8670), kNipple = engine::Rgb(0xA46A58);
/// A man's areola and nipple.
constexpr float kAreolaRadius = 0.13f, kNippleRadius = 0.04f;

/// 1 well inside an outline, 0 well outside it.
float Inside(float depth, float softness) {
    return glm::smoothstep(-softness, softness, depth);
}

// Puts two points on each edge, at 0.2 and 0.8 of its length, in place of the inner corners. Both
// ends stay, so n points become 2n. The line must not be empty.
std::vector<engine::Vec2> CutCorners(const std::vector<engine::Vec2>& line) {
    std::vector<engine::Vec2> rounder{line.front()};
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        for (const float t : {0.2f, 0.8f}) rounder.push_back(engine::Lerp(line[i], line[i + 1], t));
    }
    rounder.push_back(line.back());
    return rounder;
}

}  // namespace

Complexion::Complexion(Placer& placer)
    : m_eye(placer.Locate("eye")),
      m_nipple(placer.Locate("nipple")),
      m_ear(placer.Locate("ear_apex")),
      m_browInner(placer.Locate("brow_inner")),
      m_browPeak(placer.Locate("brow_peak")),
      m_browOuter(placer.Locate("brow_outer")),
      m_lipTop(placer.Locate("lip_top")),
      m_lipParting(placer.Locate("lip_parting")),
      m_lipBottom(placer.Locate("lip_bottom")),
      m_mouthCorner(placer.Locate("mouth_corner")) {
    // Hair needs the bearings to rise in the order of these names. The two passes below turn the 8
    // points into 16 and then 32.
    for (const char* name : {"front_hairline", "forehead_corner", "temple_hairline", "sideburn",
                             "hair_over_ear", "hair_behind_ear", "nape_corner", "back_hairline"}) {
        const engine::Vec3 p = placer.Locate(name);
        m_hairline.emplace_back(Bearing(p), p.y);
    }
    for (int pass = 0; pass < 2; ++pass) m_hairline = CutCorners(m_hairline);
}

// In radians: 0 straight ahead of the ear, a quarter turn level with it and half a turn behind it,
// alike on both sides.
float Complexion::Bearing(engine::Vec3 p) const {
    return std::atan2(std::abs(p.x), p.z - m_ear.z);
}

float Complexion::Hair(engine::Vec3 p) const {
    // The head is about this far round for each radian of bearing.
    constexpr engine::Vec2 kToLength{0.75f, 1};
    const engine::Vec2 at(Bearing(p), p.y);
    float distance = engine::kInfinity;
    bool above = false;
    for (std::size_t i = 0; i + 1 < m_hairline.size(); ++i) {
        const engine::Vec2 from = m_hairline[i], to = m_hairline[i + 1];
        const engine::Vec2 edge = (to - from) * kToLength, offset = (at - from) * kToLength;
        distance = std::min(distance,
                            engine::Distance(offset, edge * engine::Clamp01(glm::dot(offset, edge) /
                                                                            glm::dot(edge, edge))));
        // The last edge that starts at or before this bearing settles the side, and the first edge
        // also serves bearings short of the line. An edge of no width in bearing would divide by
        // zero.
        if (i == 0 || at.x >= from.x) above = at.y > engine::Lerp(from.y, to.y, offset.x / edge.x);
    }
    return Inside(above ? distance : -distance, 0.03f);
}

float Complexion::Brow(engine::Vec3 p) const {
    const float t = (p.x - m_browInner.x) / (m_browOuter.x - m_browInner.x);
    const engine::Vec3 end = p.x < m_browPeak.x ? m_browInner : m_browOuter;
    // 0 at the peak and 1 at either end, so two half parabolas meet level at the peak.
    const float from_peak = (p.x - m_browPeak.x) / (end.x - m_browPeak.x);
    const float middle = glm::mix(m_browPeak.y, end.y, from_peak * from_peak);
    const float half_height = engine::Lerp(0.032f, 0.012f, t * t);
    return Inside(half_height - std::abs(p.y - middle), 0.018f) * Inside(t - 0.04f, 0.14f) *
           Inside(1 - t, 0.1f);
}

float Complexion::Lips(engine::Vec3 p) const {
    const float t = p.x / m_mouthCorner.x;
    const float parting = engine::Lerp(m_lipParting.y, m_mouthCorner.y, t * t);
    // Full at the midline, 0.875 halfway and 0 at the corner. Beyond the corner it turns negative,
    // the top edge falls below the bottom one and the lips fade out.
    const float fullness = 1 - t * t * t;
    const float bow = 0.012f * (1 - glm::smoothstep(0.0f, 0.25f, t));
    const float top = parting + (m_lipTop.y - m_lipParting.y) * fullness - bow;
    const float bottom = parting + (m_lipBottom.y - m_lipParting.y) * fullness;
    return Inside(std::min(top - p.y, p.y - bottom), 0.012f);
}

engine::Vec3 Complexion::At(engine::Vec3 point) const {
    const engine::Vec3 p(std::abs(point.x), point.y, point.z);
    const float from_nipple = engine::Distance(p, m_nipple);
    engine::Color color =
        engine::Lerp(kTone, kAreola, 0.8f * Inside(kAreolaRadius - from_nipple, 0.02f));
    color = engine::Lerp(color, kNipple, 0.85f * Inside(kNippleRadius - from_nipple, 0.01f));
    if (p.y < m_lipBottom.y - 0.1f) return color;

    color = engine::Lerp(color, kStubble, Hair(p));
    // Brow and Lips ignore depth, so without this return they would also paint the back of the
    // head.
    if (p.z < m_eye.z - 0.2f) return color;

    const engine::Vec3 cheek = m_eye + engine::Vec3(0.1f, -0.33f, 0.1f);
    color = engine::Lerp(color, kFlush, 0.3f * Inside(0.15f - engine::Distance(p, cheek), 0.17f));
    color = engine::Lerp(color, kBrow, 0.88f * Brow(p));
    color = engine::Lerp(color, kLip, 0.72f * Lips(p));
    const float upper_lid = Inside(p.y - m_eye.y + 0.015f, 0.025f);
    // Half strength at 0.155 from the eye's centre, just outside the eyeball, and gone by 0.163.
    const float lid_edge = Inside(kEyeRadius + 0.017f - engine::Distance(p, m_eye), 0.008f);
    return engine::Lerp(color, kLash, lid_edge * engine::Lerp(0.25f, 0.95f, upper_lid));
}

}  // namespace atlas::content
