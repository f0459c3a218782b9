#pragma once

#include <vector>

#include "content/figure/placer.h"

namespace atlas::content {

/// The eyeball's radius; the lids close on a sphere of this size.
inline constexpr float kEyeRadius = 0.138f;

/// The colour of the skin at any point of it: its tone, the brows, lashes, lips and nipples, and
/// the shadow of cropped hair, which shows the hairlines that the scalp is measured from.
class Complexion {
public:
    explicit Complexion(Placer& placer);

    engine::Vec3 At(engine::Vec3 point) const;

private:
    float Hair(engine::Vec3 p) const;
    float Brow(engine::Vec3 p) const;
    float Lips(engine::Vec3 p) const;
    float Bearing(engine::Vec3 p) const;

    engine::Vec3 m_eye, m_nipple, m_ear, m_browInner, m_browPeak, m_browOuter;
    engine::Vec3 m_lipTop, m_lipParting, m_lipBottom, m_mouthCorner;
    /// Bearing round the head and height, from brow to nape.
    std::vector<engine::Vec2> m_hairline;
};

}  // namespace atlas::content
