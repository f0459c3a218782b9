#include "body/body_resources.h"

#include "body/acupoints/body_optimize.h"
#include "body/acupoints/label_renderer.h"
#include "body/acupoints/xuewei_strategy.h"
#include "body/controls/body_toggles.h"
#include "body/controls/camera_quick_pos.h"
#include "body/labels/world_text.h"
#include "body/skin/material_factory.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/render/meshes/model_objects.h"
#include "engine/ui/builder.h"
#include "shell/services/tavelin_names.h"

namespace atlas {
namespace {

using namespace body_resources;

/// How many views high the figure is when the skin takes its finest and its middle level.
constexpr float kFinestSkinFrom = 3, kMiddleSkinFrom = 1.3f;

std::shared_ptr<Material> Shared(const char* path) {
    return Resources::Require<Material>(path);
}

std::shared_ptr<Material> LabelMaterial(const char* shader) {
    auto material = Material::Create(shader, theme::kAccent);
    material->SetMainTexture(Resources::Require<Texture>(kNameAtlas));
    return material;
}

void RegisterMaterials() {
    Resources::Register<Material>(kSkinMaterial, [] { return Material::Create("lit"); });
    Resources::Register<Material>(kGlassSkinMaterial, [] {
        auto material = Material::Create("glass", Rgb(0xA8DCFF, 0.17f));
        material->SetFloat("_RimPower", 1.6f);
        return material;
    });
    Resources::Register<Material>(kMarkerMaterial, [] { return Material::Create("marker"); });
    Resources::Register<Material>(kSelectedMarkerMaterial, [] {
        auto material = Material::Create("marker");
        material->SetKeyword("SELECTED", true);
        return material;
    });
    Resources::Register<Material>(kLabelMaterial, [] { return LabelMaterial("label"); });
    Resources::Register<Material>(kSelectedLabelMaterial,
                                  [] { return LabelMaterial("label_selected"); });
}

void DressSkin(SceneObject& skin) {
    const auto renderers = skin.GetComponentsInChildren<Renderer>();
    for (const Ref<Renderer>& renderer : renderers)
        renderer->SetSharedMaterial(Shared(kSkinMaterial));
    skin.AddComponent<LodGroup>().SetLevels({{kFinestSkinFrom, {renderers.at(0)}},
                                             {kMiddleSkinFrom, {renderers.at(1)}},
                                             {0, {renderers.at(2)}}});
}

void BuildBody(SceneObject& body) {
    BuildModel(body, kBodyModel);
    DressSkin(*body.FindChild(TavelinNames::BODY_NAME));
    for (const Ref<SceneObject>& group : MeridianGroups(body)) {
        group->GetComponent<Renderer>()->SharedMaterial()->SetShader(Shader::Find("meridian_line"));
    }
}

void BuildMarker(SceneObject& marker) {
    const ModelNode& any =
        Resources::Require<Model>(kBodyModel)->root.children.at(0).children.at(0);
    marker.AddComponent<MeshRenderer>(Mesh::Of(any.mesh), Shared(kMarkerMaterial));
}

void BuildLabel(SceneObject& label) {
    label.AddComponent<LabelRenderer>(Shared(kLabelMaterial));
}

void BuildLineMaterials(SceneObject& holder) {
    auto& factory = holder.AddComponent<MaterialFactory>();
    factory.Qi = Material::Create("glow", Rgb(0x7FD8C8, 0.35f));
    factory.Qi->SetFloat("_Core", 0.25f);
    factory.Light = Material::Create("glow");
}

/// The studio light travels with the camera, so a spot light is shown as its beam.
void BuildSpotLight(SceneObject& light) {
    constexpr std::uint32_t kSides = 32;
    constexpr float kSpotRadius = 0.2f;
    constexpr Color kBeam = Rgb(0xFFF1C8);
    MeshData cone{.positions = {Vec3()}, .colors = {WithAlpha(kBeam, 0)}};
    for (std::uint32_t i = 0; i < kSides; ++i) {
        const Vec3 spoke = AngleAxis(360.0f * i / kSides, kForward) * kRight;
        cone.positions.push_back(spoke * kSpotRadius +
                                 kForward * XueWeiStrategyLight::kLightDistance);
        cone.colors.push_back(WithAlpha(kBeam, 0.3f));
        cone.indices.insert(cone.indices.end(), {0, 1 + i, 1 + (i + 1) % kSides});
    }
    const auto material = Material::Create("unlit_transparent");
    material->SetBlend(kAdditiveBlend);
    light.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(cone)), material);
}

void BuildWorldText(ui::Builder label) {
    label.Size(theme::kIconButtonSize);
    label.IconButton("Button", "notes");
    label.Text("Text", "", theme::kTitle)
        .At(Align::Left, theme::kIconButtonSize + theme::kGap)
        .Get<Text>()
        .SetShadow(theme::kScrim);
}

}  // namespace

void RegisterBodyResources() {
    RegisterMaterials();
    Templates::Register(kBody, BuildBody);
    Templates::Register(kMarker, BuildMarker);
    Templates::Register(kLabel, BuildLabel);
    Templates::Register(kBodyMenu, BuildBodyMenu);
    Templates::Register(CameraQuickPos::kPanelPath, BuildQuickPosPanel);
    Templates::Register(MaterialFactory::kPath, BuildLineMaterials);
    Templates::Register(XueWeiStrategyLight::kLightPath, BuildSpotLight);
    Templates::Register(WorldTextFactory::kLabelPath, BuildWorldText);
}

}  // namespace atlas
