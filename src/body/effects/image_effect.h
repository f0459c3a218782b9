#pragma once

#include "engine/render/camera.h"

namespace atlas {

/// Reworks the picture of the camera on its object, while it is enabled.
class ImageEffect : public engine::Component {
protected:
    engine::Camera& OwnCamera() const { return *GetComponent<engine::Camera>(); }
    /// `material`, made from `shader` if it is null; it stays null without a shader.
    static const std::shared_ptr<engine::Material>& MadeOnce(
        std::shared_ptr<engine::Material>& material, const std::shared_ptr<engine::Shader>& shader);

    virtual void OnRenderImage(engine::RenderTexture& source,
                               engine::RenderTexture& destination) = 0;

    /// Overrides call these.
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows the view through a window with raindrops running down it.
class DropWinRender : public ImageEffect {
public:
    static constexpr char kMaterialPath[] = "GraphShader/material/DropMaterial";

private:
    void Start() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    std::shared_ptr<engine::Material> m_dropMaterial;
};

/// The raindrop material and the rim-light shaders. A scene that uses the effects calls it first.
void RegisterEffectResources();

}  // namespace atlas
