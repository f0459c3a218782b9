#pragma once

#include "engine/render/materials/material.h"
#include "engine/scene/resources.h"

namespace atlas {

/// Shows a spline file with the line renderer on its object; a malformed file shows nothing.
class LineBuilder : public engine::Component {
public:
    struct PointsAsset {
        std::shared_ptr<engine::TextResource> asset;

        /// In world units.
        std::vector<engine::Vec3> getPoints() const;
    };

    std::shared_ptr<engine::TextResource> Points;
    std::shared_ptr<engine::Material> material;

private:
    void Start() override;
};

}  // namespace atlas
