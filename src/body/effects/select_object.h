#pragma once

#include "body/effects/image_effect.h"

namespace atlas {

/// What the two glows share. When it starts it gives its targets their hover components; a pressed
/// target goes onto the layer that the glow camera sees, and glows. It switches itself off where
/// nothing can be drawn or a shader is missing.
class SelectGlow : public ImageEffect {
public:
    Color outterColor{0.133f, 1, 0, 1};
    /// They get a `ShowSelected` and a `ShowSelectedBump`.
    std::vector<Ref<SceneObject>> targetsGroup1, targetsGroup2;
    /// Has the same view, and sees `ShowSelected::kGlowLayer`. It draws only when the effect asks.
    Ref<Camera> outterLineCamera;
    std::shared_ptr<Shader> compositeShader = Shader::Find("effects/glow_composite");
    std::shared_ptr<Shader> blurShader;

protected:
    explicit SelectGlow(const std::string& blur_shader) : blurShader(Shader::Find(blur_shader)) {}

    virtual bool HasShaders() const { return compositeShader && blurShader; }
    /// Lays the glow of the silhouettes in `lines` over `destination`.
    virtual void AddGlow(const RenderTexture& lines, RenderTexture& destination) = 0;

    /// Through the blur material; the offsets are in pixels.
    void BlitMultiTap(const Texture& source, RenderTexture& dest, std::vector<Vec4> offsets);
    void Composite(const Texture& glow, RenderTexture& destination);

    void OnDisable() override;

private:
    void OnEnable() override;
    void Start() override;
    void OnPreRender();
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

    std::shared_ptr<Material> m_CompositeMaterial, m_BlurMaterial, m_outterLineMat;
    std::shared_ptr<RenderTexture> outterLineTexture;
};

/// A soft glow: the silhouettes blurred, less the silhouettes themselves.
class SelectObject : public SelectGlow {
public:
    SelectObject() : SelectGlow("effects/glow_blur") {}

    /// Blur passes, and the pixels by which each reaches further than the last. Drawing clamps them
    /// to 0..15 and 0.5..6.
    int Iterations = 3;
    float Spread = 0.7f;
    std::shared_ptr<Shader> cutoffShader = Shader::Find("effects/glow_cutoff");

    void FourTapCone(const Texture& source, RenderTexture& dest, int iteration);

private:
    bool HasShaders() const override { return SelectGlow::HasShaders() && cutoffShader; }
    void AddGlow(const RenderTexture& lines, RenderTexture& destination) override;
    void OnDisable() override;

    std::shared_ptr<Material> m_cutoffMaterial;
};

/// A border, in one pass.
class SelectObjectNew : public SelectGlow {
public:
    SelectObjectNew() : SelectGlow("effects/glow_border") {}

    /// In pixels. Drawing clamps it to 1..5.
    int borderWidth = 3;

private:
    void AddGlow(const RenderTexture& lines, RenderTexture& destination) override;
};

}  // namespace atlas
