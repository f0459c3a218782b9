#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

/// The title and the progress bar, behind which the main scene loads.
void BuildLoadingScene(SceneObject& holder);

}  // namespace atlas
