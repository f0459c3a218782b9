#pragma once

#include <string_view>

#include "engine/core/maths.h"

namespace atlas::Utility {

/// From "(x, y, z)" and "(x, y, z, w)". A piece that is no number counts as 0; too few pieces throw
/// `std::out_of_range`.
engine::Vec3 ParseVector3(std::string_view str);
engine::Quat ParseQuaternion(std::string_view str);

}  // namespace atlas::Utility
