#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

/// The text of spline and normal files: a line with the count, then "x,y,z" on a line each.
namespace atlas {

/// None if the count is no number, lines are missing or a line has fewer than three numbers.
std::optional<std::vector<engine::Vec3>> ParseVectorList(std::string_view text);
/// The same for a spline, which is stored in tenths of a world unit.
std::optional<std::vector<engine::Vec3>> ParseSpline(std::string_view text);
std::string FormatVectorList(std::span<const engine::Vec3> vectors);

}  // namespace atlas
