#pragma once

#include <string>

#include "engine/media/model.h"
#include "engine/scene/scene_object.h"

namespace atlas::engine {

/// Gives `object` what `node` holds: its mesh, as a `MeshRenderer`, and a child for each of its
/// children, named and placed as in the model. The object's own name and place stay. Each material
/// becomes a "lit" one, shared by the nodes that agree on its name and colour.
void BuildModel(SceneObject& object, const ModelNode& node);
/// The same for the root of the package's "<path>.glb"; throws if there is none. Made for the
/// function that builds a template.
void BuildModel(SceneObject& object, const std::string& path);

}  // namespace atlas::engine
