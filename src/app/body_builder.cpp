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
    Body = Instantiate(*BodyPrefab, Object());
    Body->Rotate(Euler(0, -180, 0));
    AssignLayers();
    MakeMeridiansSelectable();

    SceneObject& skin = *Body->FindChild(BODY_NAME);
    skin.AddComponent<MeshCollider>();
    if (m_body_switcher) {
        m_body_switcher->body_obj = Body;
    } else {
        LogError("m_switchTransparent uninitialized");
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
    const int points = Layers::Named(LAYER_XUEWEI), rest = Layers::Named(LAYER_BODY);
    Body->Visit([&](SceneObject& part) {
        if (!part.ActiveSelf()) return false;
        const bool point =
            Contains(part.Name(), COLLIDERS) || Contains(part.Name(), JINGXUE_PREFIX);
        part.SetLayer(point ? points : rest);
        return true;
    });
    nameOrg->SetLayer(points);
    meshOrg->SetLayer(points);
}

void BodyBuilder::MakeMeridiansSelectable() {
    const SceneObject& colliders = *Body->FindChild(COLLIDERS);
    for (const Ref<SceneObject>& group : Body->Children()) {
        if (!group->Name().starts_with(JINGXUE_PREFIX)) continue;
        const auto tube = colliders.FindChild(group->Name() + COLLIDERS_POSTFIX);
        group->AddComponent<XueWeiStrategyJingluo>();
        group->AddComponent<MeshCollider>(tube->GetComponent<MeshRenderer>()->GetMesh());
    }
    for (const Ref<SceneObject>& tube : colliders.Children()) {
        DestroyNow(tube->GetComponent<MeshRenderer>());
    }
}

SelectBody& BodyBuilder::MakeSkinSelectable(SceneObject& skin) {
    auto& outline = skin.AddComponent<Highlighter>();
    outline.SetOverlay(true);
    outline.SetAnimated(true);
    outline.SetAnimationGradient(SelectSettings::ghilight_color.gradient());
    outline.SetEnabled(false);

    auto& selector = skin.AddComponent<SelectBody>();
    SceneObject::Find("Scene")->AddComponent<SelectorMangerWithTouchSourcer>();
    SelectPanel::Create(skin, true, body_select_panel_prefab);

    auto& switcher = MaterialFactory::IMaterialFactory::Instance().getBodyMaterialSwitcher()(skin);
    switcher.m_opaueMaterial = m_opaueMaterial;
    switcher.m_transparentMatreial = m_transparentMatreial;
    return selector;
}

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
    JinLuoLooperFactory::GIntance().InitObserver(
        {m_ObjectSee, m_CamerSee, m_jingluosee, m_xueweisee, m_functionsee, Dict});
    auto& looper = Body->AddComponent<JingLuoLuopanLooper>();
    looper.m_luopanSwitcher = m_luopanSwitcher;
    m_uiStateManager->m_looper = looper;
    if (Settings::Instance().HasZangfu())
        Body->AddComponent<ZangfuAdpterToLiuzhu>().SetLooper(looper);
    // The loopers live on the figure: while that is switched off, nothing would flow.
    looper.OnLoopStartHandlers.Add(this, [this] {
        if (m_body_switcher) m_body_switcher->GetComponent<Toggle>()->SetOn(true);
    });
}

BodyBuilder& BuildBodyScene(const MainLayout& layout) {
    using namespace body_resources;
    SceneObject& names = layout.holder.AddChild("Dictionary");
    names.AddComponent<SynonymEnviorment>();

    auto& builder = layout.holder.AddChild("BodyBuilder").AddComponent<BodyBuilder>();
    builder.BodyPrefab = Templates::Load(kBody);
    builder.nameOrg = Templates::Load(kLabel);
    builder.meshOrg = Templates::Load(kMarker);
    builder.body_select_panel_prefab = Templates::Load(kBodyMenu);
    builder.material = Resources::Require<Material>(kMarkerMaterial);
    builder.noOptMaterial = Resources::Require<Material>(kSelectedMarkerMaterial);
    builder.nameMaterial = Resources::Require<Material>(kLabelMaterial);
    builder.noOptnameMaterial = Resources::Require<Material>(kSelectedLabelMaterial);
    builder.m_transparentMatreial = Resources::Require<Material>(kGlassSkinMaterial);
    builder.m_opaueMaterial = Resources::Require<Material>(kSkinMaterial);
    builder.Dict = names.AddComponent<xueWeiDictionaryAsset>();
    builder.XueWeiIndex = Resources::Require<TextResource>(kNameAtlas);

    ToolButton(layout.regions, "RegionsButton", "regions", "部位").With<CameraQuickPos>();
    builder.m_body_switcher =
        ToolToggle(layout.skin, "SkinToggle", "skin", "皮肤").Add<SwitchBody>();
    builder.VoiceIput = layout.voice_button.Object().AddComponent<CallVoiceInput>();

    for (const ui::Builder& controls : {layout.common, layout.canvas_rec, layout.operator_menu}) {
        LabelRenderer::KeepClearOf(controls.Object());
    }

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
