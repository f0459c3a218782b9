#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

/// Where the features join the app.
namespace atlas {

void RegisterTemplates();
/// Slow loading, for a worker to do behind the progress bar.
std::vector<std::function<void()>> MainScenePreloads();
void BuildMainScene(engine::SceneObject& holder);

}  // namespace atlas
