/*
 * Supplies the body's look in code: materials are registered under resource paths, and so are
 * builder functions that furnish an object when its template is instantiated. The builders fetch
 * the materials, the model and the name picture by path, so these must be obtainable when a
 * template is used. The spot light is the one shape computed here, as a cone of vertices whose
 * length matches the distance at which the selection strategy places it.
 */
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

std::shared_ptr<engine::Material> Shared(const char* path) {
    return engine::Resources::Require<engine::Material>(path);
}

// The plain and the selected label material differ only in their shader; both read the same
// picture of names.
std::shared_ptr<engine::Material> LabelMaterial(const char* shader) {
    auto material = engine::Material::Create(shader, engine::theme::kAccent);
    material->SetMainTexture(engine::Resources::Require<engine::Texture>(kNameAtlas));
    return material;
}

void RegisterMaterials() {
    engine::Resources::Register<engine::Material>(kSkinMaterial,
                                                  [] { return engine::Material::Create("lit"); });
    engine::Resources::Register<engine::Material>(kGlassSkinMaterial, [] {
        auto material = engine::Material::Create("glass", engine::Rgb(0xA8DCFF, 0.17f));
        material->SetFloat("_RimPower", 1.6f);
        return material;
    });
    engine::Resources::Register<engine::Material>(
        kMarkerMaterial, [] { return engine::Material::Create("marker"); });
    // Same shader as the plain marker; only the keyword sets the selected look apart.
    engine::Resources::Register<engine::Material>(kSelectedMarkerMaterial, [] {
        auto material = engine::Material::Create("marker");
        material->SetKeyword("SELECTED", true);
        return material;
    });
    engine::Resources::Register<engine::Material>(kLabelMaterial,
                                                  [] { return LabelMaterial("label"); });
    engine::Resources::Register<engine::Material>(kSelectedLabelMaterial,
                                                  [] { return LabelMaterial("label_selected"); });
}

// The first three renderers below the skin are taken as finest, middle and coarsest, so the model
// has to list them in that order. A figure 2 views high lies between 1.3 and 3 and gets the middle
// one; below 1.3 the last one serves, down to 0.
void DressSkin(engine::SceneObject& skin) {
    const auto renderers = skin.GetComponentsInChildren<engine::Renderer>();
    for (const engine::Ref<engine::Renderer>& renderer : renderers)
        renderer->SetSharedMaterial(Shared(kSkinMaterial));
    skin.AddComponent<engine::LodGroup>().SetLevels({{kFinestSkinFrom, {renderers.at(0)}},
                                                     {kMiddleSkinFrom, {renderers.at(1)}},
                                                     {0, {renderers.at(2)}}});
}

void BuildBody(engine::SceneObject& body) {
    // Has to come first: the skin and the meridian groups looked up below are objects that the
    // model brings. The skin is dereferenced unchecked, so the model must contain a node with that
    // name.
    engine::BuildModel(body, kBodyModel);
    DressSkin(*body.FindChild(TavelinNames::BODY_NAME));
    for (const engine::Ref<engine::SceneObject>& group : MeridianGroups(body)) {
        // Changes the shader on the material that the group already has, so its other users change
        // with it.
        group->GetComponent<engine::Renderer>()->SharedMaterial()->SetShader(
            engine::Shader::Find("meridian_line"));
    }
}

void BuildMarker(engine::SceneObject& marker) {
    // Borrows the mesh of the first node two levels below the model's root, so the first group
    // must exist and its first child must be a marker.
    const engine::ModelNode& any =
        engine::Resources::Require<engine::Model>(kBodyModel)->root.children.at(0).children.at(0);
    marker.AddComponent<engine::MeshRenderer>(engine::Mesh::Of(any.mesh), Shared(kMarkerMaterial));
}

void BuildLabel(engine::SceneObject& label) {
    label.AddComponent<LabelRenderer>(Shared(kLabelMaterial));
}

void BuildLineMaterials(engine::SceneObject& holder) {
    auto& factory = holder.AddComponent<MaterialFactory>();
    // Both line materials use the glow shader, but only `Qi` gets a colour and a `_Core` value
    // here.
    factory.Qi = engine::Material::Create("glow", engine::Rgb(0x7FD8C8, 0.35f));
    factory.Qi->SetFloat("_Core", 0.25f);
    factory.Light = engine::Material::Create("glow");
}

/// The studio light travels with the camera, so a spot light is shown as its beam.
void BuildSpotLight(engine::SceneObject& light) {
    constexpr std::uint32_t kSides = 32;
    constexpr float kSpotRadius = 0.2f;
    constexpr engine::Color kBeam = engine::Rgb(0xFFF1C8);
    // Vertex 0 is the tip, at the lamp itself and fully transparent. The rim vertices have an
    // alpha of 0.3, so the beam grows stronger away from the lamp.
    engine::MeshData cone{.positions = {engine::Vec3()}, .colors = {engine::WithAlpha(kBeam, 0)}};
    for (std::uint32_t i = 0; i < kSides; ++i) {
        // The float factor comes first, so nothing is lost to integer division: side 1 stands at
        // 11.25 degrees, side 8 at 90.
        const engine::Vec3 spoke =
            engine::AngleAxis(360.0f * i / kSides, engine::kForward) * engine::kRight;
        // `XueWeiStrategyLight` puts the lamp this far from the acupoint and turns it towards the
        // point. Without scaling, the centre of the rim therefore falls on the point. Changing the
        // constant moves both together.
        cone.positions.push_back(spoke * kSpotRadius +
                                 engine::kForward * XueWeiStrategyLight::kLightDistance);
        cone.colors.push_back(engine::WithAlpha(kBeam, 0.3f));
        // One triangle from the tip to two neighbouring rim vertices. The modulo closes the cone:
        // the last side, 31, gives 0, 32, 1 instead of asking for a vertex 33.
        cone.indices.insert(cone.indices.end(), {0, 1 + i, 1 + (i + 1) % kSides});
    }
    const auto material = engine::Material::Create("unlit_transparent");
    // Additive blending brightens what lies behind the beam and never darkens it.
    material->SetBlend(engine::kAdditiveBlend);
    light.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(cone)),
                                             material);
}

void BuildWorldText(engine::ui::Builder label) {
    label.Size(engine::theme::kIconButtonSize);
    label.IconButton("Button", "notes");
    // The text starts one gap to the right of the icon button, and is empty until someone fills it
    // in.
    label.Text("Text", "", engine::theme::kTitle)
        .At(engine::Align::Left, engine::theme::kIconButtonSize + engine::theme::kGap)
        .Get<engine::Text>()
        .SetShadow(engine::theme::kScrim);
}

}  // namespace

// Has to run before any of these templates is instantiated. Where a component loads its own
// template, the path constant of that component is used, so loading and registration cannot drift
// apart.
void RegisterBodyResources() {
    RegisterMaterials();
    engine::Templates::Register(kBody, BuildBody);
    engine::Templates::Register(kMarker, BuildMarker);
    engine::Templates::Register(kLabel, BuildLabel);
    engine::Templates::Register(kBodyMenu, BuildBodyMenu);
    engine::Templates::Register(CameraQuickPos::kPanelPath, BuildQuickPosPanel);
    engine::Templates::Register(MaterialFactory::kPath, BuildLineMaterials);
    engine::Templates::Register(XueWeiStrategyLight::kLightPath, BuildSpotLight);
    engine::Templates::Register(WorldTextFactory::kLabelPath, BuildWorldText);
}

}  // namespace atlas
