#pragma once

#include "engine/scene/scene_object.h"

namespace atlas::engine {

/// Beside a world canvas: it is drawn after the rest of the scene, and nothing there hides it.
class InFrontOfScene : public Component {};

}  // namespace atlas::engine
