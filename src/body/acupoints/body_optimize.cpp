#include "body/acupoints/body_optimize.h"

#include "body/acupoints/acupoint_names.h"
#include "body/acupoints/optimizer.h"
#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "shell/services/tavelin_names.h"

namespace atlas {
namespace {

/// Swaps a renderer between the material that it has at first and an individual one.
class SwitchMaterial : public Optimizer::OptimizeStrategy {
public:
    SwitchMaterial(Renderer& renderer, Vec4 value, std::shared_ptr<Material> individual)
        : m_obj(renderer),
          m_value(value),
          m_optMaterial(renderer.SharedMaterial()),
          m_Material(std::move(individual)) {}

    void Enable() override { m_obj->SetSharedMaterial(m_optMaterial); }

protected:
    void WearOwn(PropertyId property) {
        m_obj->SetSharedMaterial(m_Material);
        PropertyBlock block = m_obj->Block();
        block.SetVector(property, m_value);
        m_obj->SetBlock(std::move(block));
    }

    void ResetBlock(PropertyId property) {
        PropertyBlock block;
        block.SetVector(property, m_value);
        m_obj->SetBlock(std::move(block));
    }

private:
    Ref<Renderer> m_obj;
    Vec4 m_value;
    std::shared_ptr<Material> m_optMaterial, m_Material;
};

class SwitchMaterialXueWei : public SwitchMaterial {
public:
    SwitchMaterialXueWei(Renderer& marker, Color color, std::shared_ptr<Material> individual)
        : SwitchMaterial(marker, color, std::move(individual)) {
        ResetBlock("_Color");
    }

    void Disable() override { WearOwn("_Color"); }
};

class SwitchMaterialXueWeiName : public SwitchMaterial {
public:
    SwitchMaterialXueWeiName(Renderer& label, Vec4 tile, std::shared_ptr<Material> individual)
        : SwitchMaterial(label, tile, std::move(individual)) {
        ResetBlock("_Tilingoff");
    }

    void Enable() override {
        SwitchMaterial::Enable();
        ResetBlock("_Tilingoff");
    }
    void Disable() override { WearOwn("_MainTex_ST"); }
};

SceneObject& CopyInPlaceOf(const SceneObject& original, const SceneObject& source, Vec3 position) {
    SceneObject& copy = Instantiate(source);
    copy.SetName(original.Name());
    copy.SetPosition(position);
    copy.SetRotation(original.Rotation());
    return copy;
}

}  // namespace

std::vector<Ref<SceneObject>> MeridianGroups(const SceneObject& body) {
    std::vector<Ref<SceneObject>> groups = body.Children();
    std::erase_if(groups, [](const Ref<SceneObject>& child) {
        return !child->ActiveSelf() || !Contains(child->Name(), TavelinNames::JINGXUE_PREFIX);
    });
    return groups;
}

void BodyOptimize_GI_Prefab::Start() {
    nameOrg->GetComponent<Renderer>()->SetSharedMaterial(nameMaterial);
    InitUVDict();
    OptimizeXueWei();
}

void BodyOptimize_GI_Prefab::OptimizeXueWei() {
    for (const Ref<SceneObject>& group : MeridianGroups(Object())) {
        const std::vector<Ref<SceneObject>> replaced = group->Children();
        std::vector<Ref<SceneObject>> labels;
        for (const Ref<SceneObject>& child : replaced) {
            if (IsLabelName(child->Name())) {
                labels.push_back(child);
                continue;
            }
            if (!meshObjOrg) RememberObjOrg(*child);
            createNewReplacer(*child).SetParent(group);
        }
        for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
            OptimizeName(**label).SetParent(group);
        }
        // At once, or the body manager would find them beside their copies.
        for (const Ref<SceneObject>& child : replaced) DestroyNow(child);
    }
}

SceneObject& BodyOptimize_GI_Prefab::createNewReplacer(const SceneObject& point) {
    SceneObject& copy = CopyInPlaceOf(point, *meshObjOrg, point.Position());
    const Color color = point.GetComponent<Renderer>()->SharedMaterial()->MainColor();
    copy.AddComponent<Optimizer>().SetStrategy(std::make_shared<SwitchMaterialXueWei>(
        *copy.GetComponent<Renderer>(), color, noOptMaterial));
    return copy;
}

SceneObject& BodyOptimize_GI_Prefab::OptimizeName(SceneObject& label) {
    const Vec3 centre = label.GetComponent<Renderer>()->WorldBounds().Center();
    SceneObject& copy = CopyInPlaceOf(label, *nameOrg, centre);
    copy.AddComponent<Optimizer>().SetStrategy(std::make_shared<SwitchMaterialXueWeiName>(
        *copy.GetComponent<Renderer>(), getUVs(AcupointCode(label.Name())), noOptnameMaterial));
    label.SetName(label.Name() + "_old");
    return copy;
}

void BodyOptimize_GI_Prefab::RememberObjOrg(const SceneObject& point) {
    meshObjOrg = Instantiate(point);
    meshObjOrg->SetName("meshObjOrg");
    meshObjOrg->GetComponent<Renderer>()->SetSharedMaterial(material);
}

}  // namespace atlas
