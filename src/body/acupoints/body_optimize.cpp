/*
 * Replaces the children of each active meridian group by copies of two templates, each with a
 * strategy that switches its renderer between a shared and an individual material. Start dresses
 * the label template and builds the name atlas before any copying, because label copies need both.
 * Within a group the marker copies are attached first and the label copies after them; the
 * originals go last, since the copies take their names, places and colours from them.
 */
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
    // Whatever material the renderer wears now is kept as the shared one, so the template must be
    // dressed before it is copied.
    SwitchMaterial(engine::Renderer& renderer, engine::Vec4 value,
                   std::shared_ptr<engine::Material> individual)
        : m_obj(renderer),
          m_value(value),
          m_optMaterial(renderer.SharedMaterial()),
          m_Material(std::move(individual)) {}

    void Enable() override { m_obj->SetSharedMaterial(m_optMaterial); }

protected:
    void WearOwn(engine::PropertyId property) {
        m_obj->SetSharedMaterial(m_Material);
        // Adds to the present block instead of starting a new one, so a label keeps "_Tilingoff",
        // from which LabelRenderer tells wide tiles from narrow ones.
        engine::PropertyBlock block = m_obj->Block();
        block.SetVector(property, m_value);
        m_obj->SetBlock(std::move(block));
    }

    void ResetBlock(engine::PropertyId property) {
        engine::PropertyBlock block;
        block.SetVector(property, m_value);
        m_obj->SetBlock(std::move(block));
    }

private:
    engine::Ref<engine::Renderer> m_obj;
    engine::Vec4 m_value;
    std::shared_ptr<engine::Material> m_optMaterial, m_Material;
};

class SwitchMaterialXueWei : public SwitchMaterial {
public:
    SwitchMaterialXueWei(engine::Renderer& marker, engine::Color color,
                         std::shared_ptr<engine::Material> individual)
        : SwitchMaterial(marker, color, std::move(individual)) {
        ResetBlock("_Color");
    }

    // Enable needs no counterpart here: both looks read the same property, so the block is right
    // for either.
    void Disable() override { WearOwn("_Color"); }
};

class SwitchMaterialXueWeiName : public SwitchMaterial {
public:
    SwitchMaterialXueWeiName(engine::Renderer& label, engine::Vec4 tile,
                             std::shared_ptr<engine::Material> individual)
        : SwitchMaterial(label, tile, std::move(individual)) {
        ResetBlock("_Tilingoff");
    }

    void Enable() override {
        SwitchMaterial::Enable();
        // A fresh block drops the "_MainTex_ST" that WearOwn added. If it stayed, LabelRenderer
        // would go on ranking this label as the selected one, ahead of its neighbours.
        ResetBlock("_Tilingoff");
    }
    void Disable() override { WearOwn("_MainTex_ST"); }
};

// The position is passed in because a label is placed by the centre of its bounds, a marker by its
// own position.
engine::SceneObject& CopyInPlaceOf(const engine::SceneObject& original,
                                   const engine::SceneObject& source, engine::Vec3 position) {
    engine::SceneObject& copy = engine::Instantiate(source);
    copy.SetName(original.Name());
    copy.SetPosition(position);
    copy.SetRotation(original.Rotation());
    return copy;
}

}  // namespace

std::vector<engine::Ref<engine::SceneObject>> MeridianGroups(const engine::SceneObject& body) {
    std::vector<engine::Ref<engine::SceneObject>> groups = body.Children();
    // Children of an inactive group are therefore never replaced and get no strategy here.
    std::erase_if(groups, [](const engine::Ref<engine::SceneObject>& child) {
        return !child->ActiveSelf() ||
               !engine::Contains(child->Name(), TavelinNames::JINGXUE_PREFIX);
    });
    return groups;
}

void BodyOptimize_GI_Prefab::Start() {
    nameOrg->GetComponent<engine::Renderer>()->SetSharedMaterial(nameMaterial);
    InitUVDict();
    OptimizeXueWei();
}

void BodyOptimize_GI_Prefab::OptimizeXueWei() {
    for (const engine::Ref<engine::SceneObject>& group : MeridianGroups(Object())) {
        // Listed before any copy is attached, so the loops below neither replace nor destroy the
        // copies.
        const std::vector<engine::Ref<engine::SceneObject>> replaced = group->Children();
        std::vector<engine::Ref<engine::SceneObject>> labels;
        for (const engine::Ref<engine::SceneObject>& child : replaced) {
            if (IsLabelName(child->Name())) {
                labels.push_back(child);
                continue;
            }
            // Runs at most once for the whole body: the first marker found serves as template for
            // the later groups too.
            if (!meshObjOrg) RememberObjOrg(*child);
            createNewReplacer(*child).SetParent(group);
        }
        // Labels A, B, C are attached as C, B, A.
        for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
            OptimizeName(**label).SetParent(group);
        }
        // At once, or the body manager would find them beside their copies.
        for (const engine::Ref<engine::SceneObject>& child : replaced) engine::DestroyNow(child);
    }
}

engine::SceneObject& BodyOptimize_GI_Prefab::createNewReplacer(const engine::SceneObject& point) {
    engine::SceneObject& copy = CopyInPlaceOf(point, *meshObjOrg, point.Position());
    // Read from the original, because the copy wears the template's shared material.
    const engine::Color color =
        point.GetComponent<engine::Renderer>()->SharedMaterial()->MainColor();
    copy.AddComponent<Optimizer>().SetStrategy(std::make_shared<SwitchMaterialXueWei>(
        *copy.GetComponent<engine::Renderer>(), color, noOptMaterial));
    return copy;
}

engine::SceneObject& BodyOptimize_GI_Prefab::OptimizeName(engine::SceneObject& label) {
    const engine::Vec3 centre = label.GetComponent<engine::Renderer>()->WorldBounds().Center();
    engine::SceneObject& copy = CopyInPlaceOf(label, *nameOrg, centre);
    copy.AddComponent<Optimizer>().SetStrategy(std::make_shared<SwitchMaterialXueWeiName>(
        *copy.GetComponent<engine::Renderer>(), getUVs(AcupointCode(label.Name())),
        noOptnameMaterial));
    // Renamed only now, as both the copy's name and the code for its tile come from the old name.
    label.SetName(label.Name() + "_old");
    return copy;
}

void BodyOptimize_GI_Prefab::RememberObjOrg(const engine::SceneObject& point) {
    // A separate instance, which outlives the marker when its group's originals are destroyed.
    meshObjOrg = engine::Instantiate(point);
    meshObjOrg->SetName("meshObjOrg");
    meshObjOrg->GetComponent<engine::Renderer>()->SetSharedMaterial(material);
}

}  // namespace atlas
