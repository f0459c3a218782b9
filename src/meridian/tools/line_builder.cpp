/*
 * Parses a text resource into points and gives them to the line renderer on the same object,
 * adding that renderer if there is none.
 */
#include "meridian/tools/line_builder.h"

#include "engine/render/effects/ribbon_renderer.h"
#include "meridian/looper/vector_list.h"

namespace atlas {

std::vector<engine::Vec3> LineBuilder::PointsAsset::getPoints() const {
    if (auto points = ParseSpline(asset->text)) return std::move(*points);
    engine::LogError("{} is not a list of points", asset->name);
    return {};
}

void LineBuilder::Start() {
    auto& line = Object().GetOrAddComponent<engine::LineRenderer>();
    // Without a file the positions stay as they are; the material is set regardless.
    if (Points) line.SetPositions(PointsAsset{Points}.getPoints());
    line.SetSharedMaterial(material);
}

}  // namespace atlas
