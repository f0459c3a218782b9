#pragma once

#include "body/instancing/gpu_instancer.h"

namespace atlas {

/// On a marker's proxy: its place in an instancer.
class SelectXueWeiGI : public engine::Component {
public:
    /// Registers its object's present pose.
    void RegistGI(GPUinstancer& instancer, engine::Color color);
    int InstanceID() const { return instanceID; }

private:
    int instanceID = -1;
};

/// When it wakes on the body root, replaces each marker by a proxy with the marker's name and pose,
/// and from then on draws them all in one call, coloured by meridian. Labels stay as they are.
class BodyOptimize_GI : public engine::Component {
public:
    /// Named after the heavenly stems and their phases.
    engine::Color m_dumai = engine::Rgb(0x2122FB), m_binghuo = engine::Rgb(0xFF0000),
                  m_dinghuo = engine::Rgb(0xB34551);
    engine::Color m_genjin = engine::Rgb(0xE2E2E2), m_guishui = engine::Rgb(0x4F4F4F),
                  m_jiamu = engine::Rgb(0x2180FF);
    engine::Color m_jitu = engine::Rgb(0xB15815), m_renshui = engine::Rgb(0x3B3939),
                  m_wutu = engine::Rgb(0xFFFB96);
    engine::Color m_xianghuo = engine::Rgb(0xAC0000), m_xinjin = engine::Rgb(0xC6C6C6),
                  m_yimu = engine::Rgb(0x70FB9E);

    /// The proxy's template, the object whose mesh is drawn for each, and a material with an
    /// instanced "_Color".
    BodyOptimize_GI(engine::Ref<engine::SceneObject> proxy,
                    engine::Ref<engine::SceneObject> mesh_object,
                    std::shared_ptr<engine::Material> instanced);

    /// By the marker's name; clear for one of no meridian.
    engine::Color ColorOf(std::string_view name) const;

private:
    void Awake() override;
    void Update() override;
    void Replace(engine::SceneObject& marker);

    engine::Ref<engine::SceneObject> xueWeiObjorg, meshObjOrg;
    std::shared_ptr<engine::Material> material;
    std::optional<GPUinstancer> gPUinstancer;
};

}  // namespace atlas
