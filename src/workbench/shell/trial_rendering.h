#pragma once

#include "body/effects/image_effect.h"
#include "engine/render/effects/ribbon_renderer.h"

/// Trial components for the look of things: frame captures, shader keywords, see-through
/// materials, line widths and spinning.
namespace atlas::workbench {

/// Saves the first sixteen pictures of the camera on its object, numbered 0 to 15, as
/// "content2/<object name><n>.png" in the data folder, and passes every picture on unchanged.
class bakePng : public ImageEffect {
public:
    int count = 0;

    /// Replaces the file; creates the folder when it is missing.
    bool SaveRenderTextureToPNG(const engine::RenderTexture& rt, const std::string& contents,
                                const std::string& pngName) const;

private:
    void OnEnable() override { ImageEffect::OnEnable(); }
    void OnDisable() override { ImageEffect::OnDisable(); }
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

/// Says in the log that the camera on its object has drawn, and leaves the picture black.
class test : public ImageEffect {
    void OnEnable() override { ImageEffect::OnEnable(); }
    void OnDisable() override { ImageEffect::OnDisable(); }
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

/// Turns the keyword "DB_ON" of a material on while it is enabled.
class multiCompile : public engine::Component {
public:
    std::shared_ptr<engine::Material> mat;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps the shared material of the renderer on its object half see-through.
class transparent : public engine::Component {
public:
    void SetMaterialsColor(float Transpa);

private:
    void Start() override { SetMaterialsColor(0.5f); }
    void Update() override { SetMaterialsColor(0.5f); }
};

/// Scales the widths of the line on its object, every frame.
class line : public engine::Component {
public:
    float widthMultiplier = 1;

private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::RibbonRenderer> lineRenderer;
    /// The widths that the line had when this started.
    std::vector<engine::RibbonRenderer::WidthKey> m_widths;
    /// The multiplier the line has now; its widths are rebuilt only when that changes.
    float m_applied = 1;
};

/// Turns its object about its own z axis, 5 degrees a second.
class rotate : public engine::Component {
    void Update() override;
};

}  // namespace atlas::workbench
