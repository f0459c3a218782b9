#pragma once

#include "body/effects/image_effect.h"

namespace atlas {

/// Outlines the meshes on and below its targets, through whatever stands in front of them.
class DrawOutline4 : public ImageEffect {
public:
    /// "PostEffect": all that the extra camera sees.
    static constexpr int kPostEffectLayer = 30;

    /// The extra camera is this effect's from then on, and draws only when the effect asks.
    explicit DrawOutline4(engine::Ref<engine::Camera> extra_camera)
        : additionalCamera(std::move(extra_camera)) {}

    std::shared_ptr<engine::Shader> targetShader = engine::Shader::Find("effects/outline");
    std::shared_ptr<engine::Shader> drawOccupied = engine::Shader::Find("effects/occupied");
    engine::Color outlineColor{0, 1, 0, 1};
    /// In pixels.
    int outlineWidth = 4;
    /// Rings of samples within that width.
    int iterations = 1;
    /// How much the outer rings fade, 0 to 1.
    float gradient = 1;

    /// Does nothing for an object that is a target already.
    void Add(const engine::Ref<engine::SceneObject>& obj);
    void Remove(const engine::Ref<engine::SceneObject>& obj) { std::erase(targets, obj); }
    const std::shared_ptr<engine::Material>& OccupiedMaterial() {
        return MadeOnce(occupiedMaterial, drawOccupied);
    }

private:
    void Awake() override { SetupAddtionalCamera(); }
    void SetupAddtionalCamera();
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
    void QueueTarget(engine::SceneObject& target);

    engine::Ref<engine::Camera> additionalCamera;
    std::shared_ptr<engine::Material> targetMaterial, occupiedMaterial;
    std::vector<engine::Ref<engine::SceneObject>> targets;
};

}  // namespace atlas
