/*
 * Assembles the body in two phases. `BuildBodyScene` creates the builder component and fills its
 * fields with templates, materials, buttons and the parts of the flow scene; `Awake` then
 * instantiates the figure and adds the components that work on it. The skin's selector ties the
 * parts together: the UI state and the body manager both receive it. The fields must therefore be
 * complete before the component wakes.
 */
#include "app/body_builder.h"

#include "body/acupoints/acupoint_selectable.h"
#include "body/acupoints/body_optimize.h"
#include "body/acupoints/label_renderer.h"
#include "body/acupoints/synonyms.h"
#include "body/body_resources.h"
#include "body/controls/camera_quick_pos.h"
#include "body/skin/material_factory.h"
#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "input/menu/select_panel.h"
#include "input/selection/touch_selector_manager.h"
#include "meridian/looper/looper_factory.h"
#include "meridian/luopan_looper.h"
#include "meridian/zangfu_adapter.h"
#include "shell/services/settings.h"
#include "shell/services/tavelin_names.h"

namespace atlas {

using namespace TavelinNames;

void BodyBuilder::Awake() {
    Body = engine::Instantiate(*BodyPrefab, Object());
    Body->Rotate(engine::Euler(0, -180, 0));
    // Sorts the figure's parts and the two marker templates before `AddOptimizer` hands those
    // templates on.
    AssignLayers();
    MakeMeridiansSelectable();

    engine::SceneObject& skin = *Body->FindChild(BODY_NAME);
    skin.AddComponent<engine::MeshCollider>();
    // The one optional field: without the toggle the problem is logged and the rest of the body is
    // still built.
    if (m_body_switcher) {
        m_body_switcher->body_obj = Body;
    } else {
        engine::LogError("m_switchTransparent uninitialized");
    }
    SelectBody& selector = MakeSkinSelectable(skin);
    m_uiStateManager->m_BodySelector = selector;

    AddFlow();

    // The optimiser has to start first: the manager works on the markers that it puts in place.
    AddOptimizer();
    auto& manager = Body->AddComponent<BodyManager1>();
    manager.SetBodySeletor(selector);
    VoiceIput->manager = manager;
}

void BodyBuilder::AssignLayers() {
    const int points = engine::Layers::Named(LAYER_XUEWEI),
              rest = engine::Layers::Named(LAYER_BODY);
    Body->Visit([&](engine::SceneObject& part) {
        // An inactive part keeps the layer it came with.
        if (!part.ActiveSelf()) return false;
        // The names decide: a part whose name contains either text goes to the acupoints' layer,
        // and the rest, the skin included, to the body's.
        const bool point = engine::Contains(part.Name(), COLLIDERS) ||
                           engine::Contains(part.Name(), JINGXUE_PREFIX);
        part.SetLayer(point ? points : rest);
        return true;
    });
    // The templates are not parts of the figure, so the visit above does not reach them.
    nameOrg->SetLayer(points);
    meshOrg->SetLayer(points);
}

// Makes each meridian respond to touch through a separate tube mesh. A group finds its tube under
// the colliders by its own name plus the postfix, so a new group in the model needs a tube named
// that way.
void BodyBuilder::MakeMeridiansSelectable() {
    const engine::SceneObject& colliders = *Body->FindChild(COLLIDERS);
    for (const engine::Ref<engine::SceneObject>& group : Body->Children()) {
        if (!group->Name().starts_with(JINGXUE_PREFIX)) continue;
        const auto tube = colliders.FindChild(group->Name() + COLLIDERS_POSTFIX);
        group->AddComponent<XueWeiStrategyJingluo>();
        group->AddComponent<engine::MeshCollider>(
            tube->GetComponent<engine::MeshRenderer>()->GetMesh());
    }
    // A second pass, since the first reads the meshes from these renderers. Without them the tubes
    // are no longer drawn, while the groups' colliders keep the shape.
    for (const engine::Ref<engine::SceneObject>& tube : colliders.Children()) {
        engine::DestroyNow(tube->GetComponent<engine::MeshRenderer>());
    }
}

SelectBody& BodyBuilder::MakeSkinSelectable(engine::SceneObject& skin) {
    auto& outline = skin.AddComponent<engine::Highlighter>();
    outline.SetOverlay(true);
    outline.SetAnimated(true);
    outline.SetAnimationGradient(SelectSettings::ghilight_color.gradient());
    // Set up in full but switched off, so the skin has no outline at the start.
    outline.SetEnabled(false);

    auto& selector = skin.AddComponent<SelectBody>();
    // The manager goes on the scene object, not on the skin like the selector.
    m_scene->AddComponent<SelectorMangerWithTouchSourcer>();
    SelectPanel::Create(skin, true, body_select_panel_prefab);

    // The factory returns a function that is then called with the skin, so the factory's current
    // instance decides which switcher is installed. The two materials are filled in afterwards.
    auto& switcher = MaterialFactory::IMaterialFactory::Instance().getBodyMaterialSwitcher()(skin);
    switcher.m_opaueMaterial = m_opaueMaterial;
    switcher.m_transparentMatreial = m_transparentMatreial;
    return selector;
}

// Passes on the templates, materials and name tables. They arrive after `AddComponent` has
// returned, so the optimiser cannot use them while it is being added.
void BodyBuilder::AddOptimizer() {
    auto& optimizer = Body->AddComponent<BodyOptimize_GI_Prefab>();
    optimizer.nameOrg = nameOrg;
    optimizer.meshObjOrg = meshOrg;
    optimizer.material = material;
    optimizer.noOptMaterial = noOptMaterial;
    optimizer.nameMaterial = nameMaterial;
    optimizer.noOptnameMaterial = noOptnameMaterial;
    optimizer.Dict = Dict;
    optimizer.XueWeiIndex = XueWeiIndex;
}

void BodyBuilder::AddFlow() {
    // The factory gets its observers before the looper is added, so that they are in place for
    // whatever the looper asks of it.
    JinLuoLooperFactory::GIntance().InitObserver(
        {m_ObjectSee, m_CamerSee, m_jingluosee, m_xueweisee, m_functionsee, Dict});
    auto& looper = Body->AddComponent<JingLuoLuopanLooper>();
    looper.m_luopanSwitcher = m_luopanSwitcher;
    m_uiStateManager->m_looper = looper;
    // The adapter is added only where the settings include the zangfu.
    if (Settings::Instance().HasZangfu())
        Body->AddComponent<ZangfuAdpterToLiuzhu>().SetLooper(looper);
    // The loopers live on the figure: while that is switched off, nothing would flow.
    looper.OnLoopStartHandlers.Add(this, [this] {
        // The switcher is looked up when a loop starts, and a figure without a toggle is left
        // alone.
        if (m_body_switcher) m_body_switcher->GetComponent<engine::Toggle>()->SetOn(true);
    });
}

BodyBuilder& BuildBodyScene(const MainLayout& layout) {
    using namespace body_resources;
    // One object carries both the synonyms and the acupoint dictionary.
    engine::SceneObject& names = layout.holder.AddChild("Dictionary");
    names.AddComponent<SynonymEnviorment>();

    auto& builder = layout.holder.AddChild("BodyBuilder").AddComponent<BodyBuilder>();
    builder.m_scene = layout.scene;
    builder.BodyPrefab = engine::Templates::Load(kBody);
    builder.nameOrg = engine::Templates::Load(kLabel);
    builder.meshOrg = engine::Templates::Load(kMarker);
    builder.body_select_panel_prefab = engine::Templates::Load(kBodyMenu);
    // Markers and labels each have two materials: the fields with `noOpt` in their names take the
    // selected look, the others the ordinary one.
    builder.material = engine::Resources::Require<engine::Material>(kMarkerMaterial);
    builder.noOptMaterial = engine::Resources::Require<engine::Material>(kSelectedMarkerMaterial);
    builder.nameMaterial = engine::Resources::Require<engine::Material>(kLabelMaterial);
    builder.noOptnameMaterial =
        engine::Resources::Require<engine::Material>(kSelectedLabelMaterial);
    builder.m_transparentMatreial =
        engine::Resources::Require<engine::Material>(kGlassSkinMaterial);
    builder.m_opaueMaterial = engine::Resources::Require<engine::Material>(kSkinMaterial);
    builder.Dict = names.AddComponent<xueWeiDictionaryAsset>();
    builder.XueWeiIndex = engine::Resources::Require<engine::TextResource>(kNameAtlas);

    ToolButton(layout.regions, "RegionsButton", "regions", "部位").With<CameraQuickPos>();
    builder.m_body_switcher =
        ToolToggle(layout.skin, "SkinToggle", "skin", "皮肤").Add<SwitchBody>();
    builder.VoiceIput = layout.voice_button.Object().AddComponent<CallVoiceInput>();

    // Acupoint labels are kept away from these three groups of controls.
    for (const engine::ui::Builder& controls :
         {layout.common, layout.canvas_rec, layout.operator_menu}) {
        LabelRenderer::KeepClearOf(controls.Object());
    }

    // `AddFlow` later passes these views to the looper factory, and the dial and the UI state to
    // the looper's wiring.
    const FlowScene flow = BuildFlowScene(layout);
    builder.m_CamerSee = flow.view.camerasee;
    builder.m_ObjectSee = flow.view.objsee;
    builder.m_jingluosee = flow.view.jingluo;
    builder.m_xueweisee = flow.view.xuewei;
    builder.m_functionsee = flow.view.function;
    builder.m_luopanSwitcher = flow.dial;
    builder.m_uiStateManager = flow.ui_state;
    return builder;
}

}  // namespace atlas
