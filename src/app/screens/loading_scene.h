#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

inline constexpr const char* kEmblem = "app/emblem";

/// The title and the progress bar, behind which the main scene loads.
void BuildLoadingScene(engine::SceneObject& holder);

}  // namespace atlas
