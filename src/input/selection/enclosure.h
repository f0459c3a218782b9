#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

/// Marks a see-through selectable that surrounds others. A tap offers it after everything else
/// that it meets, however near its surface is.
class Enclosure : public engine::Component {};

}  // namespace atlas
