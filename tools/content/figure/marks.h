#pragma once

#include <vector>

#include "content/acupoint_table.h"
#include "content/figure/placer.h"

namespace atlas::content {

inline constexpr float kMarkerRadius = 0.028f;
/// In the proportions of a tile of the label atlas.
inline constexpr engine::Vec2 kLabelSize{0.175f, 0.08f};

/// An acupoint's marker and label in the template's frame.
struct Mark {
    const Acupoint* point = nullptr;
    engine::Vec3 position;
    /// Of both. +Z points at where the camera stands to show the point, +Y up its screen.
    engine::Quat rotation;
    engine::Vec3 label_position;
};

/// Defines the points in `placer`, under their international numbers, and marks each of them.
/// `points` must outlive the result.
std::vector<Mark> PlaceMarks(const std::vector<Acupoint>& points, Placer& placer,
                             const Surface& skin);

}  // namespace atlas::content
