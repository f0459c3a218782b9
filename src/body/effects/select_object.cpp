/*
 * Makes selected objects glow in two steps per frame. Before the camera renders, OnPreRender has
 * the glow camera draw its layer in one solid colour into a texture; afterwards OnRenderImage
 * copies the picture and AddGlow turns those silhouettes into a halo on top. SelectObject blurs
 * them repeatedly and cuts the middle out, while SelectObjectNew needs a single border pass.
 * Materials are made on first use and dropped when the effect is disabled.
 */
#include "body/effects/select_object.h"

#include <algorithm>

#include "body/effects/show_selected.h"
#include "engine/render/frame.h"

namespace atlas {
namespace {

// The colour becomes part of the shader text, so the material never follows a later change. The
// format always prints a decimal point: 0.133, 1, 0, 1 gives vec4(0.133000, 1.000000, 0.000000,
// 1.000000).
std::shared_ptr<engine::Material> SolidMaterial(engine::Color color) {
    const std::string text =
        fmt::format("#define COLOR vec4({:f}, {:f}, {:f}, {:f})\n#include \"effects/occupied\"\n",
                    color.r, color.g, color.b, color.a);
    return std::make_shared<engine::Material>(
        std::make_shared<engine::Shader>("Hidden/SolidBody1", text));
}

std::shared_ptr<engine::RenderTexture> TemporaryLike(const engine::Texture& texture) {
    return engine::RenderTexture::Temporary(texture.Width(), texture.Height());
}

}  // namespace

void SelectGlow::OnEnable() {
    ImageEffect::OnEnable();
    OwnCamera().before_render.Add(this, &SelectGlow::OnPreRender);
}

void SelectGlow::OnDisable() {
    ImageEffect::OnDisable();
    if (const auto camera = GetComponent<engine::Camera>()) {
        camera->before_render.Remove(this, &SelectGlow::OnPreRender);
    }
    // The camera holds the texture too, so clearing only the member would not free it.
    if (outterLineCamera) outterLineCamera->settings.target = nullptr;
    outterLineTexture = nullptr;
    // The solid material is made anew after the next enabling, and takes up the outterColor of
    // that moment.
    m_CompositeMaterial = m_BlurMaterial = m_outterLineMat = nullptr;
}

void SelectGlow::Start() {
    if (!engine::CanRender()) return SetEnabled(false);
    // Unlike the line above this does not return, so the targets still get their hover components
    // when a shader is missing.
    if (!HasShaders()) SetEnabled(false);
    for (const engine::Ref<engine::SceneObject>& target : targetsGroup1) {
        target->AddComponent<ShowSelected>().outterColor = outterColor;
    }
    for (const engine::Ref<engine::SceneObject>& target : targetsGroup2) {
        target->AddComponent<ShowSelectedBump>().outterColor = outterColor;
    }
    outterLineCamera->SetEnabled(false);
    // The passes tell silhouettes from the ground by their alpha.
    outterLineCamera->settings.clear = engine::ClearMode::SolidColor;
    outterLineCamera->settings.clear_color = engine::colors::kClear;
}

void SelectGlow::OnPreRender() {
    const engine::IVec2 size(OwnCamera().PixelWidth(), OwnCamera().PixelHeight());
    // The texture follows the camera's pixel size, so that silhouettes and picture cover each
    // other after a resize.
    if (!outterLineTexture || outterLineTexture->Size() != size) {
        outterLineTexture = std::make_shared<engine::RenderTexture>(size.x, size.y);
    }
    if (!m_outterLineMat) m_outterLineMat = SolidMaterial(outterColor);
    outterLineCamera->settings.target = outterLineTexture;
    outterLineCamera->Render(m_outterLineMat.get());
}

void SelectGlow::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    // The picture must be in place first, because AddGlow draws over it.
    engine::Blit(source, destination);
    if (outterLineTexture && HasShaders()) AddGlow(*outterLineTexture, destination);
}

void SelectGlow::BlitMultiTap(const engine::Texture& source, engine::RenderTexture& dest,
                              std::vector<engine::Vec4> offsets) {
    // The material is null without its shader; callers get here only after HasShaders has said
    // yes.
    MadeOnce(m_BlurMaterial, blurShader)->SetVectorArray("_Offsets", std::move(offsets));
    engine::Blit(source, dest, *m_BlurMaterial);
}

void SelectGlow::Composite(const engine::Texture& glow, engine::RenderTexture& destination) {
    engine::Blit(glow, destination, *MadeOnce(m_CompositeMaterial, compositeShader));
}

void SelectObject::FourTapCone(const engine::Texture& source, engine::RenderTexture& dest,
                               int iteration) {
    // Each pass samples the four diagonals a little further out. With a Spread of 0.7, passes 0, 1
    // and 2 use 0.5, 1.2 and 1.9 pixels.
    const float d = 0.5f + iteration * Spread;
    BlitMultiTap(source, dest, {{d, d, 0, 0}, {-d, d, 0, 0}, {d, -d, 0, 0}, {-d, -d, 0, 0}});
}

void SelectObject::AddGlow(const engine::RenderTexture& lines, engine::RenderTexture& destination) {
    // Clamps the public fields themselves, so out-of-range settings read back changed.
    Iterations = std::clamp(Iterations, 0, 15);
    Spread = std::clamp(Spread, 0.5f, 6.0f);

    auto glow = TemporaryLike(lines), spare = TemporaryLike(lines);
    engine::Blit(lines, *glow);
    for (int i = 0; i < Iterations; ++i) {
        FourTapCone(*glow, *spare, i);
        // A texture cannot be read and written in one pass, so the two trade places; glow holds
        // the latest result, or the plain silhouettes after no passes.
        std::swap(glow, spare);
    }
    // The sharp silhouettes go over their own blur through the cutoff material, which leaves just
    // the part outside them.
    engine::Blit(lines, *glow, *MadeOnce(m_cutoffMaterial, cutoffShader));
    Composite(*glow, destination);
}

void SelectObject::OnDisable() {
    SelectGlow::OnDisable();
    m_cutoffMaterial = nullptr;
}

void SelectObjectNew::AddGlow(const engine::RenderTexture& lines,
                              engine::RenderTexture& destination) {
    borderWidth = std::clamp(borderWidth, 1, 5);
    const auto border = TemporaryLike(lines);
    BlitMultiTap(lines, *border, {engine::Vec4(borderWidth, borderWidth, 0, 0)});
    Composite(*border, destination);
}

}  // namespace atlas
