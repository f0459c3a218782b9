#pragma once

#include "content/figure/mannequin.h"
#include "content/steps.h"

namespace atlas::content {

inline constexpr const char* kSkinName = "ztpose005-pinghua-good";

/// The shaped and posed figure, whose vertices and joints the landmarks name.
Mannequin PosedMannequin(const Places& places);

}  // namespace atlas::content
