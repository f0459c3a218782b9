#pragma once

#include "body/effects/image_effect.h"

namespace atlas {

/// What the two glows share. When it starts it gives its targets their hover components; a pressed
/// target goes onto the layer that the glow camera sees, and glows. It switches itself off where
/// nothing can be drawn or a shader is missing.
class SelectGlow : public ImageEffect {
public:
    engine::Color outterColor{0.133f, 1, 0, 1};
    /// They get a `ShowSelected` and a `ShowSelectedBump`.
    std::vector<engine::Ref<engine::SceneObject>> targetsGroup1, targetsGroup2;
    /// Has the same view, and sees `ShowSelected::kGlowLayer`. It draws only when the effect asks.
    engine::Ref<engine::Camera> outterLineCamera;
    std::shared_ptr<engine::Shader> compositeShader =
        engine::Shader::Find("effects/glow_composite");
    std::shared_ptr<engine::Shader> blurShader;

protected:
    explicit SelectGlow(const std::string& blur_shader)
        : blurShader(engine::Shader::Find(blur_shader)) {}

    virtual bool HasShaders() const { return compositeShader && blurShader; }
    /// Lays the glow of the silhouettes in `lines` over `destination`.
    virtual void AddGlow(const engine::RenderTexture& lines,
                         engine::RenderTexture& destination) = 0;

    /// Through the blur material; the offsets are in pixels.
    void BlitMultiTap(const engine::Texture& source, engine::RenderTexture& dest,
                      std::vector<engine::Vec4> offsets);
    void Composite(const engine::Texture& glow, engine::RenderTexture& destination);

    void OnDisable() override;

private:
    void OnEnable() override;
    void Start() override;
    void OnPreRender();
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    std::shared_ptr<engine::Material> m_CompositeMaterial, m_BlurMaterial, m_outterLineMat;
    std::shared_ptr<engine::RenderTexture> outterLineTexture;
};

/// A soft glow: the silhouettes blurred, less the silhouettes themselves.
class SelectObject : public SelectGlow {
public:
    SelectObject() : SelectGlow("effects/glow_blur") {}

    /// Blur passes, and the pixels by which each reaches further than the last. Drawing clamps them
    /// to 0..15 and 0.5..6.
    int Iterations = 3;
    float Spread = 0.7f;
    std::shared_ptr<engine::Shader> cutoffShader = engine::Shader::Find("effects/glow_cutoff");

    void FourTapCone(const engine::Texture& source, engine::RenderTexture& dest, int iteration);

private:
    bool HasShaders() const override { return SelectGlow::HasShaders() && cutoffShader; }
    void AddGlow(const engine::RenderTexture& lines, engine::RenderTexture& destination) override;
    void OnDisable() override;

    std::shared_ptr<engine::Material> m_cutoffMaterial;
};

/// A border, in one pass.
class SelectObjectNew : public SelectGlow {
public:
    SelectObjectNew() : SelectGlow("effects/glow_border") {}

    /// In pixels. Drawing clamps it to 1..5.
    int borderWidth = 3;

private:
    void AddGlow(const engine::RenderTexture& lines, engine::RenderTexture& destination) override;
};

}  // namespace atlas
