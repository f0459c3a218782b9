#pragma once

#include <span>

#include "engine/render/renderer.h"

namespace atlas {

/// Draws an acupoint's name beside its marker, the parent object, upright and square to each
/// camera. It fades away when it gets too small to read, when its skin turns from the camera, and
/// when the name of a nearer point, or of the selected one, runs into it, and in the main view as
/// it slides under the controls laid over the screen (`KeepClearOf`) or off its edge. The length of
/// the model's z axis tells the shader how opaque it is.
class LabelRenderer : public engine::MeshRenderer {
public:
    explicit LabelRenderer(std::shared_ptr<engine::Material> material);

    /// Labels fade as they pass under what the children of this UI object draw, while it is
    /// active: for the controls that stand over the main view.
    static void KeepClearOf(engine::SceneObject& holder);

    engine::Bounds WorldBounds() const override;
    Geometry GeometryFor(const engine::Camera& camera) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Lays out all labels, unless that has been done for this view already.
    static void Arrange(const engine::Camera& camera);
    /// Lays this one out as if it were alone.
    void Place(const engine::Camera& camera);
    /// Fades it by the share of its lettering under one of these screen rectangles, or off-screen.
    void YieldTo(const engine::Camera& camera, std::span<const engine::Rect> controls);

    engine::Mat4 m_model{1};
    float m_opacity = 0;
    /// Where its characters are, on a plane one unit ahead of the camera.
    engine::Rect m_lettering;
    /// The share of its tile that its characters fill.
    engine::Vec2 m_share{1};
    /// Of two that collide, the lower stays.
    float m_rank = 0;
};

}  // namespace atlas
