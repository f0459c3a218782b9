/*
 * Swaps the marker objects of the body for proxies and draws all of them with one instanced call.
 * Awake gathers the markers, sizes the instancer to their number, replaces them one by one and
 * commits; Update then queues the draw each frame. Each proxy remembers its slot in the instancer,
 * and its colour is found from the marker's name.
 */
#include "body/instancing/body_optimize_gi.h"

#include "body/acupoints/acupoint_names.h"
#include "body/acupoints/body_optimize.h"
#include "engine/core/text.h"
#include "engine/render/renderer.h"

namespace atlas {

void SelectXueWeiGI::RegistGI(GPUinstancer& instancer, engine::Color color) {
    // The matrix is copied, so moving the object later does not move its instance.
    instanceID = instancer.Regist(Object().LocalToWorld(), color);
}

BodyOptimize_GI::BodyOptimize_GI(engine::Ref<engine::SceneObject> proxy,
                                 engine::Ref<engine::SceneObject> mesh_object,
                                 std::shared_ptr<engine::Material> instanced)
    : xueWeiObjorg(std::move(proxy)),
      meshObjOrg(std::move(mesh_object)),
      material(std::move(instanced)) {}

engine::Color BodyOptimize_GI::ColorOf(std::string_view name) const {
    // The pericardium comes before the heart, whose name begins its own.
    const std::pair<const char*, engine::Color> meridians[] = {
        {"jingxue_dachang", m_genjin},   {"jingxue_dan", m_jiamu},
        {"jingxue_dumai", m_dumai},      {"jingxue_fei", m_xinjin},
        {"jingxue_gan", m_yimu},         {"jingxue_pangguang", m_renshui},
        {"jingxue_pi", m_jitu},          {"jingxue_renmai", m_wutu},
        {"jingxue_sanjiao", m_xianghuo}, {"jingxue_shen", m_guishui},
        {"jingxue_wei", m_wutu},         {"jingxue_xiaochang", m_binghuo},
        {"jingxue_xinbao", m_xianghuo},  {"jingxue_xin", m_dinghuo},
    };
    for (const auto& [meridian, color] : meridians) {
        // The key may stand anywhere in the name, and the first match in table order wins.
        if (engine::Contains(name, meridian)) return color;
    }
    return engine::colors::kClear;
}

void BodyOptimize_GI::Awake() {
    // Gathered in full before anything is replaced, because Replace adds and destroys children of
    // the very groups walked here, and because the instancer needs the final count up front.
    std::vector<engine::Ref<engine::SceneObject>> markers;
    for (const engine::Ref<engine::SceneObject>& group : MeridianGroups(Object())) {
        std::ranges::copy_if(group->Children(), std::back_inserter(markers),
                             [](const auto& child) { return !IsLabelName(child->Name()); });
    }
    gPUinstancer.emplace(static_cast<int>(markers.size()),
                         meshObjOrg->GetComponent<engine::MeshRenderer>()->GetMesh(), material);
    // Takes exactly one slot per marker, so the instancer is full but never overrun. The commit
    // must follow, since it hands over the colours collected here.
    for (const engine::Ref<engine::SceneObject>& marker : markers) Replace(*marker);
    gPUinstancer->CommitBuffers();
}

void BodyOptimize_GI::Update() {
    if (gPUinstancer) gPUinstancer->DoDraw();
}

void BodyOptimize_GI::Replace(engine::SceneObject& marker) {
    engine::SceneObject& proxy = engine::Instantiate(*xueWeiObjorg);
    proxy.SetName(marker.Name());
    proxy.SetPosition(marker.Position());
    proxy.SetRotation(marker.Rotation());
    // Registering reads the world matrix at once, so position and rotation have to be set before.
    // The proxy has not been put under the marker's parent yet.
    proxy.AddComponent<SelectXueWeiGI>().RegistGI(*gPUinstancer, ColorOf(marker.Name()));
    proxy.SetParent(marker.Parent());
    // The marker is still in place, so its index is valid: in a, marker, b the proxy goes to 1,
    // and once the marker is destroyed the order is a, proxy, b.
    proxy.SetSiblingIndex(marker.SiblingIndex());
    // Has to come last, as the steps above read from the marker.
    engine::DestroyNow(marker);
}

}  // namespace atlas
