#pragma once

#include <string>
#include <vector>

#include "content/acupoint_table.h"
#include "engine/media/picture.h"

namespace atlas::content {

/// Width over height of the quad that shows a tile. Narrow and wide tiles are each drawn so that
/// their characters come out square, centred and of one size on such a quad.
inline constexpr float kLabelAspect = 2.5f;

/// The names of all points in one picture, pale with a dark halo.
struct LabelAtlas {
    engine::Picture picture;
    /// A line of tab-separated names for each row of tiles, the top row first.
    std::string index;
};

/// Throws, naming the point's row, for a name that is too long or that the font cannot draw.
LabelAtlas DrawLabelAtlas(const std::vector<Acupoint>& points, const engine::Path& font);

}  // namespace atlas::content
