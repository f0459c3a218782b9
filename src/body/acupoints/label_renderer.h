#pragma once

#include "engine/render/renderer.h"

namespace atlas {

/// Draws an acupoint's name beside its marker, the parent object, upright and square to each
/// camera. It fades away when it gets too small to read, and when its skin turns from the camera.
/// The length of the model's z axis tells the shader how opaque it is.
class LabelRenderer : public MeshRenderer {
public:
    explicit LabelRenderer(std::shared_ptr<Material> material);

    Bounds WorldBounds() const override;
    Geometry GeometryFor(const Camera& camera) override;
};

}  // namespace atlas
