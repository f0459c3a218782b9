#include "body/acupoints/acupoint_selectable.h"
#include "body/acupoints/label_renderer.h"
#include "body/acupoints/tile_viewer.h"
#include "body/acupoints/xuewei_strategy.h"
#include "body/body_resources.h"
#include "body/effects/draw_outline4.h"
#include "body/effects/select_object.h"
#include "body/effects/show_selected.h"
#include "body/instancing/body_optimize_gi.h"
#include "body/labels/fly_to.h"
#include "body/labels/follow_text.h"
#include "body/labels/world_space_factory.h"
#include "body/labels/world_text.h"
#include "body/organs/organ_menu.h"
#include "body/organs/organ_resources.h"
#include "body/organs/picker/zangfu_scrollview.h"
#include "body/organs/zangfu_state.h"
#include "body/skin/body_material_setuper.h"
#include "body/skin/material_helpers.h"
#include "engine/physics/physics.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/resources.h"
#include "input/camera/camera_controller.h"
#include "input/menu/select_ui_manager.h"
#include "shell/services/singleton.h"
#include "workbench/bench.h"
#include "workbench/body/trial_drawing.h"

namespace atlas::workbench {
namespace {

using namespace body_resources;

constexpr float kShapeSize = 1.2f, kShapeSpacing = 2.5f;

/// Shapes in a row across the view, from left to right.
std::vector<Ref<SceneObject>> Row(const Bench& bench, std::initializer_list<const char*> names,
                                  const std::shared_ptr<Mesh>& mesh = Mesh::Sphere(), float y = 0) {
    std::vector<Ref<SceneObject>> shapes;
    float x = -kShapeSpacing * (static_cast<float>(names.size()) - 1) / 2;
    for (const char* name : names) {
        // The view is along +Z, so the screen's right is the world's +X.
        shapes.push_back(bench.Shape(name, mesh, {x, y, 0}, theme::kJade, kShapeSize));
        x += kShapeSpacing;
    }
    return shapes;
}

/// A camera under the bench's that sees only `layers`, and draws only when an effect asks.
Camera& ExtraCamera(const Bench& bench, std::string name, LayerMask layers) {
    CameraSettings settings = bench.camera.settings;
    settings.culling_mask = layers;
    Camera& extra = bench.camera.Object().AddChild(std::move(name)).AddComponent<Camera>(settings);
    extra.SetEnabled(false);
    return extra;
}

void BuildMarkerLooks(const Bench& bench) {
    bench.camera.Object().AddComponent<DrawOutline4>(ExtraCamera(bench, "OutlineCamera", 0));
    const auto points = Row(bench, {"Highlighted", "SpotLit", "Outlined"});
    // A marker's forward leaves the skin; here it points at the camera.
    for (const Ref<SceneObject>& point : points) point->SetLocalRotation(Euler(0, 180, 0));
    points[0]->AddComponent<XueWeiStrategyHilight>();
    points[1]->AddComponent<XueWeiStrategyLight>();
    points[2]->AddComponent<XueWeiStrategyOutLine>();
    const auto all = [points](void (XueWeiStrategy::*change)()) {
        return [points, change] {
            for (const Ref<SceneObject>& point : points)
                (*point->GetComponent<XueWeiStrategy>().*change)();
        };
    };
    bench.AddButton("Select", "Select", all(&XueWeiStrategy::SetSelected));
    bench.AddButton("Unselect", "Unselect", all(&XueWeiStrategy::SetUnSelected));
}

/// A glowing ball, and a model of parts that turns while it glows.
template <class Glow>
void BuildGlow(const Bench& bench) {
    RegisterEffectResources();
    Glow& glow = bench.camera.Object().AddComponent<Glow>();
    glow.outterLineCamera = ExtraCamera(bench, "GlowCamera", Layers::Bit(ShowSelected::kGlowLayer));
    const auto shapes = Row(bench, {"Plain", "Parts"});
    shapes[0]->AddComponent<SphereCollider>();
    glow.targetsGroup1 = {shapes[0]};

    SceneObject& model = *shapes[1];
    model.GetComponent<Renderer>()->SetEnabled(false);
    model.AddComponent<SphereCollider>(0.6f);
    bench.Shape("Cap", Mesh::Cube(), {}, theme::kGold, 0.5f).SetParent(model, Keep::Local);
    model.Child(0).SetLocalPosition({0, 0.35f, 0});
    bench.Shape("Stem", Mesh::Cube(), {}, theme::kJade, 0.5f).SetParent(model, Keep::Local);
    model.Child(1).SetLocalScale({0.3f, 0.7f, 0.3f});
    model.AddComponent<ObjectAnimation>([](SceneObject& turned, float seconds) {
        turned.SetLocalRotation(Euler(0, 90 * seconds, 0));
    });
    glow.targetsGroup2 = {model};
}

void BuildRaindrops(const Bench& bench) {
    RegisterEffectResources();
    Row(bench, {"Left", "Middle", "Right"}, Mesh::Cube());
    bench.Shape("Ground", Mesh::Quad(), {0, -1.5f, 2}, theme::kGold, 12)
        .SetLocalRotation(Euler(80, 0, 0));
    bench.camera.Object().AddComponent<DropWinRender>();
}

void BuildInstancers(const Bench& bench) {
    bench.scene.FindChild("Pivot")->SetLocalPosition({2.5f, 1, 0});
    bench.camera.Object().SetLocalPosition({0, 0, -14});
    bench.holder.AddChild("Instancers").AddComponent<TrialInstancers>();
    // Its copies stand along +X from the origin, whatever its own place.
    SceneObject& demonstration = bench.holder.AddChild("Demonstration");
    demonstration.AddComponent<MeshRenderer>(Mesh::Cube(), nullptr);
    demonstration.AddComponent<GPUinstance>().instanceCount = TrialInstancers::kCount;
    bench.AddButton("Move", "Move", [] { SceneObject::FindOfType<TrialInstancers>()->MoveOne(); });
}

void BuildInstancedMarkers(const Bench& bench) {
    // The whole figure, as the app sets it up.
    bench.scene.FindChild("Pivot")->SetLocalPosition({0, 0.75f, 0});
    bench.camera.Object().SetLocalPosition({0, 0, -24});
    SceneObject& body = Instantiate(*Templates::Load(kBody), bench.holder);
    body.Rotate(Euler(0, -180, 0));

    const Ref<SceneObject> marker = Templates::Load(kMarker);
    SceneObject& proxy = SceneObject::CreateDormant("MarkerProxy");
    proxy.SetLocalScale(marker->LocalScale());
    auto instanced = Material::Create("marker");
    body.AddComponent<BodyOptimize_GI>(proxy, marker, std::move(instanced));
    bench.Readout([] {
        return fmt::format("{} markers in one instanced draw",
                           SceneObject::FindAllOfType<SelectXueWeiGI>().size());
    });
}

void BuildWorldLabels(const Bench& bench) {
    constexpr float kWorldCanvasScale = 0.01f;
    ui::Builder(bench.holder.AddChild("Canvas_world")).WorldCanvas(kWorldCanvasScale);
    WorldSpaceFactory::Init();
    const auto points = Row(bench, {"Hegu", "Zusanli", "Taiyuan"}, Mesh::Sphere(), -1);
    auto& follow = points[0]->AddComponent<FollowText>();
    follow.name = "跟随";
    // Clear of the scattered name, which stands 0.8 above its ball.
    follow.npcHeight = 1.5f;

    SceneObject& plate = bench.Shape("Plate", Mesh::Quad(), {0, 2.2f, 0}, theme::kGold, 1.5f);
    plate.AddComponent<FaceToCamera>();
    SceneObject& flyer = bench.Shape("Flyer", Mesh::Cube(), {}, theme::kAccent, 0.3f);
    auto& fly = flyer.AddComponent<FlyTo>();
    fly.m_target_obj = points[2];
    fly.m_interval = 2;

    auto scatter = std::make_shared<WorldObjectScatter>();
    bench.WhenStarted([] {
        const auto factory = std::make_shared<WorldTextFactory>(
            Singleton<IWorldSpaceFactory>::Instance()->GetCanvas());
        factory->SetWorldTextPrefab(Templates::Load(WorldTextFactory::kLabelPath));
        Singleton<IWorldTextFactory>::SetInstance(factory);
        SceneObject::Find("Scene")->AddComponent<TestWorldText>();
    });
    bench.AddButton("Scatter", "Scatter", [scatter, points] {
        constexpr std::array kNames{"合谷", "足三里", "太渊"};
        std::vector<String3D> names;
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            names.push_back({kNames[i], points[i]->Position() + Vec3(0, 0.8f, -0.7f)});
        }
        scatter->Add(Singleton<IWorldTextFactory>::Instance()->createWorldText(names));
        scatter->ReScatter();
    });
}

void BuildNameTiles(const Bench& bench) {
    // The copies stand unturned at the origin, so they face +Z: the camera looks from there.
    bench.scene.FindChild("Pivot")->SetLocalRotation(Euler(0, 180, 0));
    bench.camera.Object().SetLocalPosition({0, 0, -2.5f});
    SceneObject& names = bench.holder.AddChild("Dictionary");
    auto& viewer = names.AddComponent<copys>();
    viewer.Dict = names.AddComponent<xueWeiDictionaryAsset>();
    // The selected point's material is the one that shows a tile by "_MainTex_ST".
    SceneObject& tile = SceneObject::CreateDormant("NameTile");
    tile.AddComponent<LabelRenderer>(Resources::Require<Material>(kSelectedLabelMaterial));
    viewer.org = tile;
    viewer.XueWeiIndex = Resources::Require<TextResource>(kNameAtlas);
    // The viewer stacks its copies at the origin; spread out, each of the ten names shows twice.
    bench.WhenStarted([] {
        constexpr int kColumns = 5;
        constexpr Vec2 kPitch{0.3f, 0.1f};
        const auto tiles = SceneObject::FindAllOfType<uv>();
        const int rows = int(std::ssize(tiles) + kColumns - 1) / kColumns;
        for (int i = 0; i < std::ssize(tiles); ++i) {
            const Vec2 cell(float(i % kColumns) - (kColumns - 1) / 2.0f,
                            (rows - 1) / 2.0f - float(i / kColumns));
            tiles[i]->Object().SetPosition(Vec3(cell * kPitch, 0));
        }
    });
    const Ref<xueWeiDictionary> older = names.AddComponent<xueWeiDictionary>();
    bench.Readout([older] {
        const auto name = older->LookupChinese("xin_shaohai");
        return fmt::format("{}: xin_shaohai is {}", older->m_sFileName, name.value_or("not in it"));
    });
}

void BuildMaterialHelpers(const Bench& bench) {
    bench.camera.Object().SetLocalPosition({0, 0, -13});
    const auto shapes = Row(bench, {"Faded", "Swapped", "Tinted", "Detailed"});
    // The skin's colour is in its vertices, so a fade makes its material white.
    shapes[0]->GetComponent<Renderer>()->SharedMaterial()->SetMainColor(colors::kWhite);
    auto& fade = shapes[0]->AddComponent<BodyMaterialSetuper>();
    auto& swap = shapes[1]->AddComponent<BodyMaterialSwitcher>();
    swap.m_opaueMaterial = shapes[1]->GetComponent<Renderer>()->SharedMaterial();
    swap.m_transparentMatreial = Resources::Require<Material>(kGlassSkinMaterial);
    shapes[2]->AddComponent<SetColor>().setColor(theme::kAccent);
    auto& detail = shapes[3]->AddComponent<AddMap>();
    detail.material = shapes[3]->GetComponent<Renderer>()->SharedMaterial();
    detail.texture2 = std::make_shared<Texture>(TrialChecker());
    // What the first two let through.
    bench.Shape("Behind", Mesh::Quad(), {-2.5f, 0, 2}, theme::kGold)
        .SetLocalScale({4, kShapeSize / 2, 1});

    auto faded = std::make_shared<bool>(false);
    const Ref<BodyMaterialSetuper> first = fade, second = swap;
    bench.AddButton("Fade", "See through", [faded, first, second] {
        *faded = !*faded;
        first->SwitchFade(*faded);
        second->SwitchFade(*faded);
    });
}

void BuildOrganToggles(const Bench& bench) {
    const ui::Builder list = bench.canvas.Scroll("OrganToggles", Axis::Horizontal);
    constexpr int kOrgans = 4;
    list.Size(
            kOrgans * theme::kButtonWidth + (kOrgans - 1) * theme::kSmallGap + 2 * theme::kPadding,
            theme::kControlHeight + 2 * theme::kPadding)
        .At(Align::Top, 0, theme::kGap);
    list.Panel();
    list.Content().Row(theme::kSmallGap).Pad().FitWidth();
    for (const auto& [name, label] :
         {std::pair{"gan", "肝"}, {"xin", "心"}, {"fei", "肺"}, {"wei", "胃"}}) {
        list.Content()
            .Child("Row")
            .Size(theme::kButtonWidth, theme::kControlHeight)
            .Chip(std::string("eye_") + name)
            .Label(label)
            .With<ZangfuScrollview::Toggle_TAG>();
    }
    list.Add<ZangfuScrollview>();

    // An organ of the scene's own, with the looks that the organ menu switches.
    SceneObject& placed = bench.holder.AddChild("PlacedOrgan");
    placed.SetLocalPosition({4, 0, 0});
    const auto look = [](const char* shader) {
        return ZangfuState::Look{Material::Create(shader, theme::kGold)};
    };
    const ZangfuState::Look normal = look("lit");
    placed.AddComponent<MeshRenderer>(Mesh::Cube(), normal[0]);
    std::make_shared<ZangfuState>(normal, look("glow"), look("glass"))->Attach(placed);
    placed.AddComponent<ZangfuPressed>(Templates::Load(kOrganMenu));
    StateOperator::Of(placed)->SetNormal();
    // It has no selectable, so its menu is asked for directly.
    const Ref<SceneObject> object = placed;
    bench.AddButton("Menu", "Its menu", [object] {
        const Vec2 at = Camera::Main()->WorldToScreen(object->Position());
        Singleton<ISelectUIManager>::Instance()->ShowSelectedOperator(object, at);
    });
}

void BuildMeridianDoublePress(const Bench& bench) {
    auto presses = std::make_shared<int>(0);
    bench.WhenStarted([presses] {
        // The groups are made as the figure wakes, so they are found only now.
        SceneObject::Find("jingxue_fei")
            ->AddComponent<SelectJingLuo>()
            .SetSelectHandler([presses](SceneObject&) { ++*presses; });
        SceneObject::Find("jingxue_dachang")->AddComponent<OnJinLueCollide>();
        Singleton<ICameraController>::Instance()->CameraLookAt(
            SceneObject::Find("jingxue_fei_kongzui"), kUp, 4);
    });
    bench.Readout([presses] {
        const auto lung = SceneObject::Find("jingxue_fei");
        const bool lit = lung && lung->GetComponent<Highlighter>()->Enabled();
        return fmt::format("lung meridian: {} double presses, {}", *presses, lit ? "lit" : "unlit");
    });
}

}  // namespace

SceneList BodyScenes() {
    return {
        {"marker-looks",
         "XueWeiStrategyHilight, XueWeiStrategyLight and XueWeiStrategyOutLine with DrawOutline4.",
         "Select lights each point its own way; turn the view with a drag.", BuildMarkerLooks,
         Ground::Orbit},
        {"glow", "SelectObject with ShowSelected and ShowSelectedBump: a soft glow.",
         "Hover for the rim light; tap a shape to make it glow, again to stop.",
         BuildGlow<SelectObject>, Ground::Orbit},
        {"border", "SelectObjectNew with ShowSelected and ShowSelectedBump: a border.",
         "Hover for the rim light; tap a shape to border it, again to stop.",
         BuildGlow<SelectObjectNew>, Ground::Orbit},
        {"raindrops", "DropWinRender: the view through a wet window.", "Watch the drops run.",
         BuildRaindrops},
        {"instancers",
         "GPUinstancer, GPUinstancerMatBlock, GPUinstancerIndirect and GPUinstance, a row each.",
         "Move sends an indirect instance up and recolours it.", BuildInstancers, Ground::Orbit},
        {"instanced-markers", "BodyOptimize_GI: every marker of the figure in one instanced draw.",
         "Markers take their meridian's colour; labels stay as they are.", BuildInstancedMarkers,
         Ground::Orbit},
        {"world-labels",
         "WorldTextFactory, WorldObjectScatter, FlyTo, FaceToCamera, FollowText, TestWorldText.",
         "Scatter names the three balls; a name's button unfolds it.", BuildWorldLabels,
         Ground::Orbit},
        {"name-tiles", "copys and uv show ten tiles of the name picture; xueWeiDictionary.",
         "The older table reads xueweiDictionary.csv in the data folder.", BuildNameTiles,
         Ground::Orbit},
        {"material-helpers", "BodyMaterialSetuper, BodyMaterialSwitcher, SetColor and AddMap.",
         "See through fades the first two.", BuildMaterialHelpers, Ground::Orbit},
        {"organ-toggles", "ZangfuScrollview over toggles in the scene, and ZangfuPressed.",
         "A toggle adds or removes its organ; the gold cube has a menu of its own.",
         BuildOrganToggles, Ground::Atlas},
        {"meridian-double-press",
         "SelectJingLuo on the lung meridian, OnJinLueCollide on the large intestine's.",
         "Double-tap a line to light its meridian.", BuildMeridianDoublePress, Ground::Atlas},
    };
}

}  // namespace atlas::workbench
