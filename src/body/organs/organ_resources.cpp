/*
 * Turns one table of organs into everything the organ code loads by path: object templates, looks,
 * portraits and captions. Registration only stores builders, which make materials and objects when
 * they run. BuildOrgan dresses an object in its normal look, while BuildFactory prepares all three
 * looks and both portraits under the organ's name. Zones take a separate course throughout, with
 * glass even as their normal look.
 */
#include "body/organs/organ_resources.h"

#include "body/organs/organ_menu.h"
#include "body/organs/organ_renderer.h"
#include "body/organs/picker/select_scroller.h"
#include "body/organs/picker/show_button.h"
#include "body/organs/zangfu_factory.h"
#include "engine/physics/physics.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/resources.h"
#include "input/selection/enclosure.h"
#include "shell/services/tavelin_names.h"

namespace atlas {
namespace {

/// An organ's qi shines in the colour of its phase.
constexpr engine::Color kWood = engine::Rgb(0x2FE08A), kFire = engine::Rgb(0xFF5A2E),
                        kEarth = engine::Rgb(0xFFB81F), kMetal = engine::Rgb(0xB4D2F0),
                        kWater = engine::Rgb(0x2E9BFF);

struct Organ {
    const char* name;
    const char* caption;
    engine::Color qi;
    /// A zone around other organs, which no look may hide.
    bool encloses = false;
};

// The name is the key for the resource path, the factory's assets and the caption, so a change
// here must match the files under "organs/". The only zone is SANJIAO.
constexpr Organ kOrgans[] = {
    {"GAN", "肝", kWood},         {"DAN", "胆", kWood},          {"XIN", "心", kFire},
    {"XIAOCHANG", "小肠", kFire}, {"SHE", "舌", kFire},          {"SANJIAO", "三焦", kFire, true},
    {"PI", "脾", kEarth},         {"PI_YIXIAN", "胰", kEarth},   {"WEI", "胃", kEarth},
    {"ZUI", "口", kEarth},        {"JUJUEJI", "咀嚼肌", kEarth}, {"FEI", "肺", kMetal},
    {"DACHANG", "大肠", kMetal},  {"SHEN", "肾", kWater},        {"PANGGUANG", "膀胱", kWater},
};

constexpr char kRootPath[] = "organs/Zangfu";
/// Opacities where the surface faces the camera, and what its silhouette adds.
constexpr engine::Vec2 kGlass{0.1f, 0.62f}, kZone{0.12f, 0.55f}, kGlassZone{0.01f, 0.25f};
/// Zones are drawn after the organs within them, and before the glass skin around both.
constexpr int kZoneQueue = engine::render_queue::kTransparent - 10;

// "GAN" gives "organs/GAN", which serves as the path of its mesh, texture, model and template
// alike; the portraits add a suffix.
std::string PathOf(const Organ& organ) {
    return std::string("organs/") + organ.name;
}

/// The same material in each slot of the organ's mesh.
ZangfuState::Look MakeLook(const Organ& organ, const char* shader, engine::Color color) {
    const auto material = engine::Material::Create(shader, color);
    material->SetMainTexture(engine::Resources::Require<engine::Texture>(PathOf(organ)));
    if (organ.encloses) {
        material->SetKeyword("ZONE", true);
        material->SetBlend(engine::kPremultipliedBlend);
        // A zone that wrote depth would block whatever is drawn later behind its surface.
        material->SetDepthWrite(false);
        material->SetQueue(kZoneQueue);
    }
    const bool two_slots = engine::Resources::Require<engine::Mesh>(PathOf(organ))->SlotCount() > 1;
    // Cloned last, so that the second slot carries the texture and zone settings made above. With
    // a single slot the second entry is null, and users of a look must check for it.
    return {material, two_slots ? material->Clone() : nullptr};
}

ZangfuState::Look GlassLook(const Organ& organ, engine::Vec2 opacity) {
    ZangfuState::Look look = MakeLook(organ, "organ_glass", engine::colors::kWhite);
    for (const auto& material : look) {
        // With kGlass this gives 0.1 where the surface faces the camera and 0.72 at the
        // silhouette, which adds 0.62.
        if (material) material->SetVector("_Opacity", engine::Vec4(opacity, 0, 0));
    }
    return look;
}

ZangfuState::Look NormalLook(const Organ& organ) {
    // An opaque zone would cover the organs inside it, so its normal look is glass too.
    return organ.encloses ? GlassLook(organ, kZone)
                          : MakeLook(organ, "organ", engine::colors::kWhite);
}

void BuildOrgan(engine::SceneObject& object, const Organ& organ) {
    const ZangfuState::Look look = NormalLook(organ);
    object.SetLayer(engine::Layers::Named(TavelinNames::LAYER_ZANGFU));
    auto& renderer = object.AddComponent<OrganRenderer>(
        engine::Resources::Require<engine::Mesh>(PathOf(organ)), look[0]);
    // The number of materials has to match the slots of the mesh, so the second is added only
    // where MakeLook made one.
    if (look[1]) renderer.AppendMaterial(look[1]);
    object.AddComponent<engine::MeshCollider>();
    if (organ.encloses) object.AddComponent<Enclosure>();
}

void BuildFactory(engine::SceneObject& holder) {
    auto& factory = holder.AddComponent<ZangFuFactory>();
    factory.root_template = engine::Templates::Load(kRootPath);
    for (const Organ& organ : kOrgans) {
        factory.assets[organ.name] = {
            .normal = NormalLook(organ),
            .qi = MakeLook(organ, "organ_qi", organ.qi),
            .trans = GlassLook(organ, organ.encloses ? kGlassZone : kGlass),
            .model = engine::Templates::Load(PathOf(organ)),
            .sprite = engine::LoadSprite(PathOf(organ) + "_portrait_muted"),
            .sprite_selected = engine::LoadSprite(PathOf(organ) + "_portrait"),
        };
    }
}

}  // namespace

void RegisterOrganResources() {
    for (const Organ& organ : kOrgans) {
        engine::Templates::Register(
            PathOf(organ), [&organ](engine::SceneObject& root) { BuildOrgan(root, organ); });
    }
    engine::Templates::Register(kRootPath, [](engine::SceneObject&) {});
    engine::Templates::Register(ZangFuFactory::kPath, BuildFactory);
    engine::Templates::Register(ZangFuFactory::kListPath, BuildOrganList);
    engine::Templates::Register(ZangFuFactory::kCellPath, BuildOrganCell);
    engine::Templates::Register(kOrganMenu, BuildOrganMenu);
}

void PreloadOrgans() {
    for (const Organ& organ : kOrgans) {
        engine::Resources::Require<engine::Model>(PathOf(organ));
        engine::Resources::Require<engine::Texture>(PathOf(organ));
        // These suffixes must stay the same as in BuildFactory, or the preloaded portraits are not
        // the ones shown later.
        engine::LoadSprite(PathOf(organ) + "_portrait_muted");
        engine::LoadSprite(PathOf(organ) + "_portrait");
    }
}

void BuildOrganScene(const MainLayout& layout) {
    // RegisterOrganResources must have run by now, as it registers the menu template that is
    // loaded here.
    layout.holder.AddChild("OrganMenus").AddComponent<FlyMenuDeorator>().menu_template =
        engine::Templates::Load(kOrganMenu);
    BuildOrganPicker(layout);
}

std::string OrganCaption(const std::string& name) {
    // The comparison is by content and case: "GAN" gives "肝", while "Gan" is not in the table and
    // comes back unchanged.
    const auto organ = std::ranges::find(kOrgans, name, &Organ::name);
    return organ == std::end(kOrgans) ? name : organ->caption;
}

}  // namespace atlas
