#pragma once

#include "app/app.h"
#include "workbench/bench.h"

namespace atlas::workbench {

/// Every scene, topic by topic.
SceneList AllScenes();

/// Installs the app's layers, templates and host in a fresh runtime, and has that scene come in
/// with the first frame. Throws for an unknown name.
void OpenScene(std::string_view name, const AppOptions& options = {});

}  // namespace atlas::workbench
