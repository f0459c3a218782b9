/*
 * Builds the trial scenes for the body's components and lists them for the bench. A builder runs
 * while its scene is dormant: it places shapes or uses what the ground offers, attaches the
 * components on show and adds buttons or readouts. Steps that need services or objects made at
 * waking are put off with `WhenStarted`. Button actions and readouts outlive the builder, so they
 * capture references to objects and shared pointers by value, never the `Bench` or a local by
 * reference.
 */
#include "body/acupoints/acupoint_selectable.h"
#include "body/acupoints/label_renderer.h"
#include "body/acupoints/tile_viewer.h"
#include "body/acupoints/xuewei_strategy.h"
#include "body/body_resources.h"
#include "body/controls/body_toggles.h"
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
#include "body/skin/adaptive_lod_height.h"
#include "body/skin/body_material_setuper.h"
#include "body/skin/material_helpers.h"
#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/lod_group.h"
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
std::vector<engine::Ref<engine::SceneObject>> Row(
    const Bench& bench, std::initializer_list<const char*> names,
    const std::shared_ptr<engine::Mesh>& mesh = engine::Mesh::Sphere(), float y = 0) {
    std::vector<engine::Ref<engine::SceneObject>> shapes;
    // Centres the row on x = 0: three names start at -2.5 * 2 / 2 = -2.5 and go on to 0 and 2.5,
    // four start at -3.75, and a single one stands at 0. With no names the loop does not run and
    // the result is empty.
    float x = -kShapeSpacing * (static_cast<float>(names.size()) - 1) / 2;
    for (const char* name : names) {
        // The view is along +Z, so the screen's right is the world's +X.
        shapes.push_back(bench.Shape(name, mesh, {x, y, 0}, engine::theme::kJade, kShapeSize));
        x += kShapeSpacing;
    }
    return shapes;
}

/// A camera under the bench's that sees only `layers`, and draws only when an effect asks.
engine::Camera& ExtraCamera(const Bench& bench, std::string name, engine::LayerMask layers) {
    // A copy of the settings, so the extra camera shares the lens of the bench's as it is now;
    // later changes to the bench camera's settings do not reach it. Its pose does follow, because
    // it is a child.
    engine::CameraSettings settings = bench.camera.settings;
    settings.culling_mask = layers;
    engine::Camera& extra =
        bench.camera.Object().AddChild(std::move(name)).AddComponent<engine::Camera>(settings);
    extra.SetEnabled(false);
    return extra;
}

void BuildMarkerLooks(const Bench& bench) {
    // The mask 0 selects no layer, so this camera starts out with nothing of the scene in view.
    bench.camera.Object().AddComponent<DrawOutline4>(ExtraCamera(bench, "OutlineCamera", 0));
    const auto points = Row(bench, {"Highlighted", "SpotLit", "Outlined"});
    // A marker's forward leaves the skin; here it points at the camera.
    for (const engine::Ref<engine::SceneObject>& point : points)
        point->SetLocalRotation(engine::Euler(0, 180, 0));
    points[0]->AddComponent<XueWeiStrategyHilight>();
    points[1]->AddComponent<XueWeiStrategyLight>();
    points[2]->AddComponent<XueWeiStrategyOutLine>();
    // Takes a method of the base class and returns an action that calls it on every point. The
    // strategy is looked up through the base type at each press, so one button drives three
    // different classes; each point must carry one by then.
    const auto all = [points](void (XueWeiStrategy::*change)()) {
        return [points, change] {
            for (const engine::Ref<engine::SceneObject>& point : points)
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
    // `Glow` is `SelectObject` or `SelectObjectNew`. The template asks of it an `outterLineCamera`
    // and the two target groups, so another effect with those members would fit as well.
    Glow& glow = bench.camera.Object().AddComponent<Glow>();
    // This camera sees the glow layer alone, which keeps the rest of the scene out of its picture.
    glow.outterLineCamera =
        ExtraCamera(bench, "GlowCamera", engine::Layers::Bit(ShowSelected::kGlowLayer));
    const auto shapes = Row(bench, {"Plain", "Parts"});
    // `Shape` adds no collider, and without one the pointer has nothing to hit; the model below
    // gets its own for the same reason.
    shapes[0]->AddComponent<engine::SphereCollider>();
    glow.targetsGroup1 = {shapes[0]};

    engine::SceneObject& model = *shapes[1];
    // The model's own ball is hidden and serves as a parent for the parts. Its object stays
    // active, so the collider and the rotation still work.
    model.GetComponent<engine::Renderer>()->SetEnabled(false);
    // In the model's units, this reaches the top of the cap: its centre at 0.35 plus half its edge
    // of 0.5 makes 0.6. The model's scale of 1.2 enlarges parts and collider alike.
    model.AddComponent<engine::SphereCollider>(0.6f);
    bench.Shape("Cap", engine::Mesh::Cube(), {}, engine::theme::kGold, 0.5f)
        .SetParent(model, engine::Keep::Local);
    // Children are addressed by the order of the `SetParent` calls, so 0 is the cap and 1 the
    // stem. Another child put in before them would shift both numbers.
    model.Child(0).SetLocalPosition({0, 0.35f, 0});
    bench.Shape("Stem", engine::Mesh::Cube(), {}, engine::theme::kJade, 0.5f)
        .SetParent(model, engine::Keep::Local);
    // Replaces the even 0.5 from `Shape` with a narrow upright block.
    model.Child(1).SetLocalScale({0.3f, 0.7f, 0.3f});
    // The angle is worked out afresh from `seconds` rather than added to the last one, so it does
    // not drift: 1 gives 90 degrees, 4 a full turn.
    model.AddComponent<ObjectAnimation>([](engine::SceneObject& turned, float seconds) {
        turned.SetLocalRotation(engine::Euler(0, 90 * seconds, 0));
    });
    // The group names the parent, not the cap and stem, so that the parts are picked as one model.
    glow.targetsGroup2 = {model};
}

void BuildRaindrops(const Bench& bench) {
    RegisterEffectResources();
    Row(bench, {"Left", "Middle", "Right"}, engine::Mesh::Cube());
    // Turned through 80 of the 90 degrees that would lay an upright quad flat, and low enough to
    // pass under the cubes, whose lower faces are at -0.6.
    bench.Shape("Ground", engine::Mesh::Quad(), {0, -1.5f, 2}, engine::theme::kGold, 12)
        .SetLocalRotation(engine::Euler(80, 0, 0));
    bench.camera.Object().AddComponent<DropWinRender>();
}

void BuildInstancers(const Bench& bench) {
    // Moves the centre of the view's turning to (2.5, 1, 0), since the rows run to the right of
    // the origin; the camera then stands 14 units in front of that point.
    bench.scene.FindChild("Pivot")->SetLocalPosition({2.5f, 1, 0});
    bench.camera.Object().SetLocalPosition({0, 0, -14});
    bench.holder.AddChild("Instancers").AddComponent<TrialInstancers>();
    // Its copies stand along +X from the origin, whatever its own place.
    engine::SceneObject& demonstration = bench.holder.AddChild("Demonstration");
    demonstration.AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(), nullptr);
    demonstration.AddComponent<GPUinstance>().instanceCount = TrialInstancers::kCount;
    // The instancers are looked up at each press, so the action holds no reference, but they must
    // exist whenever the button can be pressed.
    bench.AddButton("Move", "Move",
                    [] { engine::SceneObject::FindOfType<TrialInstancers>()->MoveOne(); });
}

void BuildInstancedMarkers(const Bench& bench) {
    // The whole figure, as the app sets it up.
    bench.scene.FindChild("Pivot")->SetLocalPosition({0, 0.75f, 0});
    bench.camera.Object().SetLocalPosition({0, 0, -24});
    engine::SceneObject& body = engine::Instantiate(*engine::Templates::Load(kBody), bench.holder);
    body.Rotate(engine::Euler(0, -180, 0));

    const engine::Ref<engine::SceneObject> marker = engine::Templates::Load(kMarker);
    engine::SceneObject& proxy = engine::SceneObject::CreateDormant("MarkerProxy");
    proxy.SetLocalScale(marker->LocalScale());
    auto instanced = engine::Material::Create("marker");
    body.AddComponent<BodyOptimize_GI>(proxy, marker, std::move(instanced));
    // Counts the `SelectXueWeiGI` components afresh in every frame, so the number follows markers
    // that come or go. It is a count of components, not a measurement of draw calls.
    bench.Readout([] {
        return fmt::format("{} markers in one instanced draw",
                           engine::SceneObject::FindAllOfType<SelectXueWeiGI>().size());
    });
}

void BuildWorldLabels(const Bench& bench) {
    constexpr float kWorldCanvasScale = 0.01f;
    // At this scale 100 units of the canvas span one unit of the world, which lets labels be laid
    // out in ordinary UI sizes.
    engine::ui::Builder(bench.holder.AddChild("Canvas_world")).WorldCanvas(kWorldCanvasScale);
    WorldSpaceFactory::Init();
    const auto points = Row(bench, {"Hegu", "Zusanli", "Taiyuan"}, engine::Mesh::Sphere(), -1);
    auto& follow = points[0]->AddComponent<FollowText>();
    follow.name = "跟随";
    // Clear of the scattered name, which stands 0.8 above its ball.
    follow.npcHeight = 1.5f;

    engine::SceneObject& plate =
        bench.Shape("Plate", engine::Mesh::Quad(), {0, 2.2f, 0}, engine::theme::kGold, 1.5f);
    plate.AddComponent<FaceToCamera>();
    engine::SceneObject& flyer =
        bench.Shape("Flyer", engine::Mesh::Cube(), {}, engine::theme::kAccent, 0.3f);
    auto& fly = flyer.AddComponent<FlyTo>();
    fly.m_target_obj = points[2];
    fly.m_interval = 2;

    auto scatter = std::make_shared<WorldObjectScatter>();
    // The text factory takes its canvas from the world-space service, so it is made once
    // everything has started. It is registered before `TestWorldText` is added, and the Scatter
    // button uses the same singleton.
    bench.WhenStarted([] {
        const auto factory = std::make_shared<WorldTextFactory>(
            Singleton<IWorldSpaceFactory>::Instance()->GetCanvas());
        factory->SetWorldTextPrefab(engine::Templates::Load(WorldTextFactory::kLabelPath));
        Singleton<IWorldTextFactory>::SetInstance(factory);
        engine::SceneObject::Find("Scene")->AddComponent<TestWorldText>();
    });
    // The action owns the scatter, so one scatter gathers the texts from every press.
    bench.AddButton("Scatter", "Scatter", [scatter, points] {
        constexpr std::array kNames{"合谷", "足三里", "太渊"};
        std::vector<String3D> names;
        // Names and balls are paired by index, so `kNames` must keep the order and length of the
        // row above. The offset lifts a name 0.8 and brings it 0.7 towards the camera, just clear
        // of the ball's radius of 0.6: the third, at (2.5, -1, 0), gets its name at (2.5, -0.2,
        // -0.7).
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            names.push_back({kNames[i], points[i]->Position() + engine::Vec3(0, 0.8f, -0.7f)});
        }
        scatter->Add(Singleton<IWorldTextFactory>::Instance()->createWorldText(names));
        scatter->ReScatter();
    });
}

void BuildNameTiles(const Bench& bench) {
    // The copies stand unturned at the origin, so they face +Z: the camera looks from there.
    bench.scene.FindChild("Pivot")->SetLocalRotation(engine::Euler(0, 180, 0));
    // With the pivot turned half round, the local -2.5 puts the camera at z = +2.5 in the world,
    // looking along -Z.
    bench.camera.Object().SetLocalPosition({0, 0, -2.5f});
    engine::SceneObject& names = bench.holder.AddChild("Dictionary");
    auto& viewer = names.AddComponent<copys>();
    viewer.Dict = names.AddComponent<xueWeiDictionaryAsset>();
    // The selected point's material is the one that shows a tile by "_MainTex_ST".
    engine::SceneObject& tile = engine::SceneObject::CreateDormant("NameTile");
    tile.AddComponent<LabelRenderer>(
        engine::Resources::Require<engine::Material>(kSelectedLabelMaterial));
    viewer.org = tile;
    viewer.XueWeiIndex = engine::Resources::Require<engine::TextResource>(kNameAtlas);
    // The viewer stacks its copies at the origin; spread out, each of the ten names shows twice.
    bench.WhenStarted([] {
        constexpr int kColumns = 5;
        constexpr engine::Vec2 kPitch{0.3f, 0.1f};
        const auto tiles = engine::SceneObject::FindAllOfType<uv>();
        // Rounds up, so a last row that is partly filled still counts: 20 tiles make (20 + 4) / 5
        // = 4 rows, and 21 make 5. With no tiles there are no rows and the loop is skipped.
        const int rows = int(std::ssize(tiles) + kColumns - 1) / kColumns;
        for (int i = 0; i < std::ssize(tiles); ++i) {
            // Cells are counted from the middle of the grid. With 20 tiles the first gets (-2,
            // 1.5), which the pitch turns into (-0.6, 0.15), and the last gets (2, -1.5), or (0.6,
            // -0.15). As the camera looks along -Z, column 0 stands at the right of the screen.
            const engine::Vec2 cell(float(i % kColumns) - (kColumns - 1) / 2.0f,
                                    (rows - 1) / 2.0f - float(i / kColumns));
            tiles[i]->Object().SetPosition(engine::Vec3(cell * kPitch, 0));
        }
    });
    const engine::Ref<xueWeiDictionary> older = names.AddComponent<xueWeiDictionary>();
    // Looked up again in every frame, so the line also shows a table that is filled later; a name
    // without an entry gives "not in it" instead of failing.
    bench.Readout([older] {
        const auto name = older->LookupChinese("xin_shaohai");
        return fmt::format("{}: xin_shaohai is {}", older->m_sFileName, name.value_or("not in it"));
    });
}

void BuildMaterialHelpers(const Bench& bench) {
    // Four shapes reach from -3.75 to 3.75, so the camera stands further back than the usual 10
    // units.
    bench.camera.Object().SetLocalPosition({0, 0, -13});
    const auto shapes = Row(bench, {"Faded", "Swapped", "Tinted", "Detailed"});
    // The skin's colour is in its vertices, so a fade makes its material white.
    shapes[0]->GetComponent<engine::Renderer>()->SharedMaterial()->SetMainColor(
        engine::colors::kWhite);
    auto& fade = shapes[0]->AddComponent<BodyMaterialSetuper>();
    auto& swap = shapes[1]->AddComponent<BodyMaterialSwitcher>();
    // The switcher gets the shape's present material as its opaque one, so that switching back
    // restores the look it began with.
    swap.m_opaueMaterial = shapes[1]->GetComponent<engine::Renderer>()->SharedMaterial();
    swap.m_transparentMatreial = engine::Resources::Require<engine::Material>(kGlassSkinMaterial);
    shapes[2]->AddComponent<SetColor>().setColor(engine::theme::kAccent);
    auto& detail = shapes[3]->AddComponent<AddMap>();
    // This is the material the fourth shape is drawn with, and no other shape shares it, so the
    // added texture appears there alone.
    detail.material = shapes[3]->GetComponent<engine::Renderer>()->SharedMaterial();
    detail.texture2 = std::make_shared<engine::Texture>(TrialChecker());
    // What the first two let through.
    bench.Shape("Behind", engine::Mesh::Quad(), {-2.5f, 0, 2}, engine::theme::kGold)
        .SetLocalScale({4, kShapeSize / 2, 1});

    // One flag, owned by the button's action, drives both components, so they cannot fall out of
    // step. It starts at false, and the first press therefore fades.
    auto faded = std::make_shared<bool>(false);
    const engine::Ref<BodyMaterialSetuper> first = fade, second = swap;
    bench.AddButton("Fade", "See through", [faded, first, second] {
        *faded = !*faded;
        first->SwitchFade(*faded);
        second->SwitchFade(*faded);
    });
}

void BuildOrganToggles(const Bench& bench) {
    const engine::ui::Builder list = bench.canvas.Scroll("OrganToggles", engine::Axis::Horizontal);
    // Has to match the number of pairs in the loop below, because the list's width is computed
    // from it: four buttons, the three gaps between them and the padding at both ends.
    constexpr int kOrgans = 4;
    list.Size(kOrgans * engine::theme::kButtonWidth + (kOrgans - 1) * engine::theme::kSmallGap +
                  2 * engine::theme::kPadding,
              engine::theme::kControlHeight + 2 * engine::theme::kPadding)
        .At(engine::Align::Top, 0, engine::theme::kGap);
    list.Panel();
    list.Content().Row(engine::theme::kSmallGap).Pad().FitWidth();
    // The first of each pair becomes part of the toggle's object name, as in "eye_gan", and the
    // second is the label that the user sees.
    for (const auto& [name, label] :
         {std::pair{"gan", "肝"}, {"xin", "心"}, {"fei", "肺"}, {"wei", "胃"}}) {
        list.Content()
            .Child("Row")
            .Size(engine::theme::kButtonWidth, engine::theme::kControlHeight)
            .Chip(std::string("eye_") + name)
            .Label(label)
            .With<ZangfuScrollview::Toggle_TAG>();
    }
    list.Add<ZangfuScrollview>();

    // An organ of the scene's own, with the looks that the organ menu switches.
    engine::SceneObject& placed = bench.holder.AddChild("PlacedOrgan");
    placed.SetLocalPosition({4, 0, 0});
    const auto look = [](const char* shader) {
        return ZangfuState::Look{engine::Material::Create(shader, engine::theme::kGold)};
    };
    // Kept in a variable because it is used twice: the renderer starts with the very material that
    // the state holds as its normal look.
    const ZangfuState::Look normal = look("lit");
    placed.AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(), normal[0]);
    std::make_shared<ZangfuState>(normal, look("glow"), look("glass"))->Attach(placed);
    placed.AddComponent<ZangfuPressed>(engine::Templates::Load(kOrganMenu));
    StateOperator::Of(placed)->SetNormal();
    // It has no selectable, so its menu is asked for directly.
    const engine::Ref<engine::SceneObject> object = placed;
    bench.AddButton("Menu", "Its menu", [object] {
        // The place is projected at the moment of the press, so the menu opens where the cube
        // appears then, even after the view has been turned.
        const engine::Vec2 at = engine::Camera::Main()->WorldToScreen(object->Position());
        Singleton<ISelectUIManager>::Instance()->ShowSelectedOperator(object, at);
    });
}

void BuildMeridianDoublePress(const Bench& bench) {
    // Shared by the press handler, which raises it, and the readout, which prints it, since both
    // go on after this function has returned.
    auto presses = std::make_shared<int>(0);
    bench.WhenStarted([presses] {
        // The groups are made as the figure wakes, so they are found only now.
        engine::SceneObject::Find("jingxue_fei")
            ->AddComponent<SelectJingLuo>()
            .SetSelectHandler([presses](engine::SceneObject&) { ++*presses; });
        engine::SceneObject::Find("jingxue_dachang")->AddComponent<OnJinLueCollide>();
        Singleton<ICameraController>::Instance()->CameraLookAt(
            engine::SceneObject::Find("jingxue_fei_kongzui"), engine::kUp, 4);
    });
    bench.Readout([presses] {
        // Searched for in every frame, because the group does not exist in the first ones. Until
        // it is found the null check makes the line read "unlit". The lit state comes from the
        // highlighter and not from the count, so the two can be compared.
        const auto lung = engine::SceneObject::Find("jingxue_fei");
        const bool lit = lung && lung->GetComponent<engine::Highlighter>()->Enabled();
        return fmt::format("lung meridian: {} double presses, {}", *presses, lit ? "lit" : "unlit");
    });
}

void BuildSkinSwitch(const Bench& bench) {
    // The chip's own `SwitchTransparent` does the work, so no action is attached here.
    bench.Controls().Chip("SeeThrough").Label("透视").FitWidth().With<SwitchTransparent>();
}

/// The levels' thresholds as they were authored, for a screen 2400 pixels high.
constexpr std::array kAuthoredHeights{0.6f, 0.3f, 0.0f};
// One colour for each threshold, matched by index, so the colour on the screen tells which level
// is drawn: jade for the finest, then gold, then accent.
constexpr std::array kLevelColors{engine::theme::kJade, engine::theme::kGold,
                                  engine::theme::kAccent};
/// Of the view's height.
constexpr float kLevelsBallSize = 0.75f;

void BuildLodHeights(const Bench& bench) {
    // The height that the view covers at 10 units, the distance at which a bare ground places its
    // camera; if that distance changes, this 10 must follow. A field of view of 60 degrees, for
    // example, gives about 11.5, and a ball about 8.7 across.
    const float view_height =
        2 * std::tan(glm::radians(bench.camera.settings.field_of_view / 2)) * 10;
    engine::SceneObject& ball = bench.holder.AddChild("Levels");
    std::vector<engine::LodGroup::Level> levels;
    // Levels go from the finest to the coarsest with falling thresholds. At 2400 pixels 0.6 and
    // 0.3 stand for 1440 and 720 pixels. The ball fills 0.75 of any height: 1800 pixels of 2400
    // take level 0, 900 of 1200 take level 1, and 675 of 900 take level 2.
    for (std::size_t i = 0; i < kAuthoredHeights.size(); ++i) {
        engine::SceneObject& level =
            bench.Shape(fmt::format("Level{}", i), engine::Mesh::Sphere(), {}, kLevelColors[i],
                        kLevelsBallSize * view_height);
        level.SetParent(ball, engine::Keep::Local);
        levels.push_back({kAuthoredHeights[i], {level.GetComponent<engine::Renderer>()}});
    }
    ball.AddComponent<engine::LodGroup>().SetLevels(std::move(levels));
    // Added after `SetLevels`, so that the group already has its authored thresholds when this
    // component comes to adapt them.
    ball.AddComponent<AdaptiveLODHeight>();

    const engine::Ref<engine::LodGroup> group = ball.GetComponent<engine::LodGroup>();
    // Reads the thresholds back from the group instead of the constants, so the line shows them as
    // adapted. The level is -1 when the group draws none for the main camera.
    bench.Readout([group] {
        std::string heights;
        for (const engine::LodGroup::Level& level : group->Levels())
            heights += fmt::format(" {:.2f}", level.min_height);
        const std::optional<int> drawn = group->LevelFor(*engine::Camera::Main());
        return fmt::format("屏高 {} 像素，门槛{}，画第 {} 级", engine::Screen::Height(), heights,
                           drawn ? *drawn : -1);
    });
}

}  // namespace

// An entry gives name, contents, usage, builder and ground, and one that leaves the ground out
// gets `Ground::Bare`. Scenes that reach for the figure's meridians, skin or organ menu need
// `Ground::Atlas`. The builder is a plain function pointer, so it cannot carry state of its own;
// `BuildGlow` is therefore listed once for each component.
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
        {"skin-switch", "SwitchTransparent: a toggle of the skin's transparency.",
         "透视 makes the skin see-through and opaque again; it does not follow the body's menu.",
         BuildSkinSwitch, Ground::Atlas},
        {"lod-heights",
         "AdaptiveLODHeight: levels authored for a screen 2400 pixels high switch at the same "
         "size in pixels on this one.",
         "Make the window shorter: the ball has fewer pixels and takes a coarser level.",
         BuildLodHeights},
        {"meridian-double-press",
         "SelectJingLuo on the lung meridian, OnJinLueCollide on the large intestine's.",
         "Double-tap a line to light its meridian.", BuildMeridianDoublePress, Ground::Atlas},
    };
}

}  // namespace atlas::workbench
