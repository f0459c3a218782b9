#pragma once

#include "body/controls/body_toggles.h"
#include "body/controls/call_voice_input.h"
#include "engine/render/materials/material.h"
#include "meridian/flow_scene.h"
#include "shell/ui/main_layout.h"

namespace atlas {

/// The composition root of the body. When it wakes it instantiates the figure and installs all
/// that makes it selectable, switchable and searchable. Every field but the skin toggle is
/// required.
class BodyBuilder : public engine::Component {
public:
    engine::Ref<engine::Camera> m_CamerSee;
    engine::Ref<engine::SceneObject> m_ObjectSee;
    engine::Ref<engine::Text> m_jingluosee, m_xueweisee, m_functionsee;
    engine::Ref<LuopanSwitcher> m_luopanSwitcher;
    engine::Ref<UIStateManager> m_uiStateManager;
    engine::Ref<engine::SceneObject> BodyPrefab, nameOrg, meshOrg, body_select_panel_prefab;
    std::shared_ptr<engine::Material> material, noOptMaterial, nameMaterial, noOptnameMaterial;
    std::shared_ptr<engine::Material> m_transparentMatreial, m_opaueMaterial;
    engine::Ref<xueWeiDictionaryAsset> Dict;
    std::shared_ptr<engine::TextResource> XueWeiIndex;
    engine::Ref<SwitchBody> m_body_switcher;
    engine::Ref<CallVoiceInput> VoiceIput;

    /// "Scene", which takes the selection's manager.
    engine::Ref<engine::SceneObject> m_scene;

    /// The root of the figure, once it has woken.
    engine::Ref<engine::SceneObject> Body;

private:
    void Awake() override;

    void AssignLayers();
    void MakeMeridiansSelectable();
    SelectBody& MakeSkinSelectable(engine::SceneObject& skin);
    void AddOptimizer();
    void AddFlow();
};

/// Puts the dictionaries, the assembly, the body's buttons and the flow into the main scene.
BodyBuilder& BuildBodyScene(const MainLayout& layout);

}  // namespace atlas
