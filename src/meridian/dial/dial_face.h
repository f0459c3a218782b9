#pragma once

#include "engine/ui/builder.h"
#include "meridian/dial/luopan_switcher.h"

namespace atlas {

/// The side of the open dial with its shadow, in canvas units.
inline constexpr float kDialSize = 364;

/// Reads the dial's pictures, from a worker while the main scene loads.
void PreloadDialArt();

/// Builds the dial, closed, on a dormant object. `opener` is the toolbar's button for it.
LuopanSwitcher& BuildDial(engine::ui::Builder dial, engine::ui::Builder opener);

}  // namespace atlas
