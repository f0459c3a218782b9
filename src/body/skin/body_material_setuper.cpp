/*
 * Shows a body see-through or opaque in one of two ways. The base class edits the renderer's own
 * materials, taking blending, depth writing, keyword and queue from a preset table. The switchers
 * leave the materials as they are and put another one on the renderer, or on one renderer per
 * level of detail.
 */
#include "body/skin/body_material_setuper.h"

#include "engine/render/meshes/lod_group.h"

namespace atlas {
namespace {

constexpr float kFadedAlpha = 0.3f;
constexpr int kShadersQueue = -1;

struct Preset {
    engine::Blend blend;
    bool depth_write;
    std::string_view keyword;
    int queue;
};

/// By `RenderingMode`.
constexpr Preset kPresets[] = {
    {{}, true, "", kShadersQueue},
    {{}, true, "_ALPHATEST_ON", engine::render_queue::kCutout},
    {engine::kAlphaBlend, false, "_ALPHABLEND_ON", engine::render_queue::kTransparent},
    {engine::kPremultipliedBlend, false, "_ALPHAPREMULTIPLY_ON",
     engine::render_queue::kTransparent},
};

}  // namespace

void BodyMaterialSetuper::SwitchFade(bool btransparent) {
    engine::Renderer& renderer = *GetComponent<engine::MeshRenderer>();
    for (int slot = 0; slot < renderer.MaterialCount(); ++slot) {
        const auto material = renderer.OwnMaterial(slot);
        if (!material) continue;
        // The main colour is replaced, not scaled: white at alpha 0.3 when faded, white at 1 when
        // opaque.
        material->SetMainColor(
            engine::WithAlpha(engine::colors::kWhite, btransparent ? kFadedAlpha : 1));
        SetMaterialRenderingMode(*material,
                                 btransparent ? RenderingMode::Transparent : RenderingMode::Opaque);
    }
}

void BodyMaterialSetuper::SetMaterialRenderingMode(engine::Material& material, RenderingMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    // A value outside the table leaves the material untouched.
    if (index >= std::size(kPresets)) return;
    const Preset& preset = kPresets[index];
    material.SetInt("_SrcBlend", static_cast<int>(preset.blend.source));
    material.SetInt("_DstBlend", static_cast<int>(preset.blend.target));
    material.SetInt("_ZWrite", preset.depth_write);
    for (const Preset& any : kPresets) {
        // Comparing addresses turns on the chosen preset's keyword and turns off those of the
        // others, so nothing lingers from the previous mode. The opaque preset has no keyword, and
        // choosing it turns all three off.
        if (!any.keyword.empty()) material.SetKeyword(std::string(any.keyword), &any == &preset);
    }
    material.SetQueue(preset.queue);
}

void BodyMaterialSwitcher::Switch(const std::shared_ptr<engine::Material>& material) {
    GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
}

void BodyMaterialSwitcherLOD::Switch(const std::shared_ptr<engine::Material>& material) {
    for (const engine::LodGroup::Level& level : GetComponent<engine::LodGroup>()->Levels()) {
        // Each level must have a renderer, since at(0) throws on an empty list.
        level.renderers.at(0)->SetSharedMaterial(material);
    }
}

}  // namespace atlas
