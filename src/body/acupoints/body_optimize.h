#pragma once

#include "body/acupoints/name_atlas.h"
#include "engine/render/materials/material.h"

namespace atlas {

/// The active children of the body root that are meridian groups.
std::vector<Ref<SceneObject>> MeridianGroups(const SceneObject& body);

/// When it starts, replaces the markers and labels of the body by copies of two templates, which
/// keep their names and places, share two materials and so take two draw calls. Each copy gets an
/// `Optimizer`.
class BodyOptimize_GI_Prefab : public Component {
public:
    Ref<SceneObject> nameOrg;
    /// It wears `material` already. Without one, a copy of the first marker serves.
    Ref<SceneObject> meshObjOrg;
    /// The shared materials read "_Color" and "_Tilingoff" from each renderer's block.
    std::shared_ptr<Material> material, nameMaterial;
    /// The individual ones read "_Color" and "_MainTex_ST".
    std::shared_ptr<Material> noOptMaterial, noOptnameMaterial;
    Ref<xueWeiDictionaryAsset> Dict;
    std::shared_ptr<TextResource> XueWeiIndex;

    Vec4 getUVs(const std::string& code) const { return m_atlas.getUVs(code); }

private:
    void Start() override;

    void InitUVDict() { m_atlas = NameAtlas(XueWeiIndex->text, *Dict); }
    void OptimizeXueWei();
    SceneObject& createNewReplacer(const SceneObject& point);
    SceneObject& OptimizeName(SceneObject& label);
    void RememberObjOrg(const SceneObject& point);

    NameAtlas m_atlas;
};

}  // namespace atlas
