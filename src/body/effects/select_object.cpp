#include "body/effects/select_object.h"

#include <algorithm>

#include "body/effects/show_selected.h"
#include "engine/render/frame.h"

namespace atlas {
namespace {

std::shared_ptr<Material> SolidMaterial(Color color) {
    const std::string text =
        fmt::format("#define COLOR vec4({:f}, {:f}, {:f}, {:f})\n#include \"effects/occupied\"\n",
                    color.r, color.g, color.b, color.a);
    return std::make_shared<Material>(std::make_shared<Shader>("Hidden/SolidBody1", text));
}

std::shared_ptr<RenderTexture> TemporaryLike(const Texture& texture) {
    return RenderTexture::Temporary(texture.Width(), texture.Height());
}

}  // namespace

void SelectGlow::OnEnable() {
    ImageEffect::OnEnable();
    OwnCamera().before_render.Add(this, &SelectGlow::OnPreRender);
}

void SelectGlow::OnDisable() {
    ImageEffect::OnDisable();
    if (const auto camera = GetComponent<Camera>()) {
        camera->before_render.Remove(this, &SelectGlow::OnPreRender);
    }
    if (outterLineCamera) outterLineCamera->settings.target = nullptr;
    outterLineTexture = nullptr;
    m_CompositeMaterial = m_BlurMaterial = m_outterLineMat = nullptr;
}

void SelectGlow::Start() {
    if (!CanRender()) return SetEnabled(false);
    if (!HasShaders()) SetEnabled(false);
    for (const Ref<SceneObject>& target : targetsGroup1) {
        target->AddComponent<ShowSelected>().outterColor = outterColor;
    }
    for (const Ref<SceneObject>& target : targetsGroup2) {
        target->AddComponent<ShowSelectedBump>().outterColor = outterColor;
    }
    outterLineCamera->SetEnabled(false);
    // The passes tell silhouettes from the ground by their alpha.
    outterLineCamera->settings.clear = ClearMode::SolidColor;
    outterLineCamera->settings.clear_color = colors::kClear;
}

void SelectGlow::OnPreRender() {
    const IVec2 size(OwnCamera().PixelWidth(), OwnCamera().PixelHeight());
    if (!outterLineTexture || outterLineTexture->Size() != size) {
        outterLineTexture = std::make_shared<RenderTexture>(size.x, size.y);
    }
    if (!m_outterLineMat) m_outterLineMat = SolidMaterial(outterColor);
    outterLineCamera->settings.target = outterLineTexture;
    outterLineCamera->Render(m_outterLineMat.get());
}

void SelectGlow::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    Blit(source, destination);
    if (outterLineTexture && HasShaders()) AddGlow(*outterLineTexture, destination);
}

void SelectGlow::BlitMultiTap(const Texture& source, RenderTexture& dest,
                              std::vector<Vec4> offsets) {
    MadeOnce(m_BlurMaterial, blurShader)->SetVectorArray("_Offsets", std::move(offsets));
    Blit(source, dest, *m_BlurMaterial);
}

void SelectGlow::Composite(const Texture& glow, RenderTexture& destination) {
    Blit(glow, destination, *MadeOnce(m_CompositeMaterial, compositeShader));
}

void SelectObject::FourTapCone(const Texture& source, RenderTexture& dest, int iteration) {
    const float d = 0.5f + iteration * Spread;
    BlitMultiTap(source, dest, {{d, d, 0, 0}, {-d, d, 0, 0}, {d, -d, 0, 0}, {-d, -d, 0, 0}});
}

void SelectObject::AddGlow(const RenderTexture& lines, RenderTexture& destination) {
    Iterations = std::clamp(Iterations, 0, 15);
    Spread = std::clamp(Spread, 0.5f, 6.0f);

    auto glow = TemporaryLike(lines), spare = TemporaryLike(lines);
    Blit(lines, *glow);
    for (int i = 0; i < Iterations; ++i) {
        FourTapCone(*glow, *spare, i);
        std::swap(glow, spare);
    }
    Blit(lines, *glow, *MadeOnce(m_cutoffMaterial, cutoffShader));
    Composite(*glow, destination);
}

void SelectObject::OnDisable() {
    SelectGlow::OnDisable();
    m_cutoffMaterial = nullptr;
}

void SelectObjectNew::AddGlow(const RenderTexture& lines, RenderTexture& destination) {
    borderWidth = std::clamp(borderWidth, 1, 5);
    const auto border = TemporaryLike(lines);
    BlitMultiTap(lines, *border, {Vec4(borderWidth, borderWidth, 0, 0)});
    Composite(*border, destination);
}

}  // namespace atlas
