#pragma once

#include "body/acupoints/name_atlas.h"
#include "engine/render/materials/material.h"

namespace atlas {

/// The active children of the body root that are meridian groups.
std::vector<engine::Ref<engine::SceneObject>> MeridianGroups(const engine::SceneObject& body);

/// When it starts, replaces the markers and labels of the body by copies of two templates, which
/// keep their names and places, share two materials and so take two draw calls. Each copy gets an
/// `Optimizer`.
class BodyOptimize_GI_Prefab : public engine::Component {
public:
    engine::Ref<engine::SceneObject> nameOrg;
    /// It wears `material` already. Without one, a copy of the first marker serves.
    engine::Ref<engine::SceneObject> meshObjOrg;
    /// The shared materials read "_Color" and "_Tilingoff" from each renderer's block.
    std::shared_ptr<engine::Material> material, nameMaterial;
    /// The individual ones read "_Color" and "_MainTex_ST".
    std::shared_ptr<engine::Material> noOptMaterial, noOptnameMaterial;
    engine::Ref<xueWeiDictionaryAsset> Dict;
    std::shared_ptr<engine::TextResource> XueWeiIndex;

    engine::Vec4 getUVs(const std::string& code) const { return m_atlas.getUVs(code); }

private:
    void Start() override;

    void InitUVDict() { m_atlas = NameAtlas(XueWeiIndex->text, *Dict); }
    void OptimizeXueWei();
    engine::SceneObject& createNewReplacer(const engine::SceneObject& point);
    engine::SceneObject& OptimizeName(engine::SceneObject& label);
    void RememberObjOrg(const engine::SceneObject& point);

    NameAtlas m_atlas;
};

}  // namespace atlas
