#include "body/skin/body_material_setuper.h"

#include "engine/render/meshes/lod_group.h"

namespace atlas {
namespace {

constexpr float kFadedAlpha = 0.3f;
constexpr int kShadersQueue = -1;

struct Preset {
    Blend blend;
    bool depth_write;
    std::string_view keyword;
    int queue;
};

/// By `RenderingMode`.
constexpr Preset kPresets[] = {
    {{}, true, "", kShadersQueue},
    {{}, true, "_ALPHATEST_ON", render_queue::kCutout},
    {kAlphaBlend, false, "_ALPHABLEND_ON", render_queue::kTransparent},
    {kPremultipliedBlend, false, "_ALPHAPREMULTIPLY_ON", render_queue::kTransparent},
};

}  // namespace

void BodyMaterialSetuper::SwitchFade(bool btransparent) {
    Renderer& renderer = *GetComponent<MeshRenderer>();
    for (int slot = 0; slot < renderer.MaterialCount(); ++slot) {
        const auto material = renderer.OwnMaterial(slot);
        if (!material) continue;
        material->SetMainColor(WithAlpha(colors::kWhite, btransparent ? kFadedAlpha : 1));
        SetMaterialRenderingMode(*material,
                                 btransparent ? RenderingMode::Transparent : RenderingMode::Opaque);
    }
}

void BodyMaterialSetuper::SetMaterialRenderingMode(Material& material, RenderingMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    if (index >= std::size(kPresets)) return;
    const Preset& preset = kPresets[index];
    material.SetInt("_SrcBlend", static_cast<int>(preset.blend.source));
    material.SetInt("_DstBlend", static_cast<int>(preset.blend.target));
    material.SetInt("_ZWrite", preset.depth_write);
    for (const Preset& any : kPresets) {
        if (!any.keyword.empty()) material.SetKeyword(std::string(any.keyword), &any == &preset);
    }
    material.SetQueue(preset.queue);
}

void BodyMaterialSwitcher::Switch(const std::shared_ptr<Material>& material) {
    GetComponent<MeshRenderer>()->SetSharedMaterial(material);
}

void BodyMaterialSwitcherLOD::Switch(const std::shared_ptr<Material>& material) {
    for (const LodGroup::Level& level : GetComponent<LodGroup>()->Levels()) {
        level.renderers.at(0)->SetSharedMaterial(material);
    }
}

}  // namespace atlas
