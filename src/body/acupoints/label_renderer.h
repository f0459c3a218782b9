#pragma once

#include "engine/render/renderer.h"

namespace atlas {

/// Draws an acupoint's name beside its marker, the parent object, upright and square to each
/// camera. It fades away when it gets too small to read, when its skin turns from the camera, and
/// when the name of a nearer point, or of the selected one, runs into it. The length of the model's
/// z axis tells the shader how opaque it is.
class LabelRenderer : public MeshRenderer {
public:
    explicit LabelRenderer(std::shared_ptr<Material> material);

    Bounds WorldBounds() const override;
    Geometry GeometryFor(const Camera& camera) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Lays out all labels, unless that has been done for this view already.
    static void Arrange(const Camera& camera);
    /// Lays this one out as if it were alone.
    void Place(const Camera& camera);

    Mat4 m_model{1};
    float m_opacity = 0;
    /// Where its characters are, on a plane one unit ahead of the camera.
    Rect m_lettering;
    /// Of two that collide, the lower stays.
    float m_rank = 0;
};

}  // namespace atlas
