#pragma once

#include "body/instancing/gpu_instancer.h"

namespace atlas {

/// On a marker's proxy: its place in an instancer.
class SelectXueWeiGI : public Component {
public:
    /// Registers its object's present pose.
    void RegistGI(GPUinstancer& instancer, Color color);
    int InstanceID() const { return instanceID; }

private:
    int instanceID = -1;
};

/// When it wakes on the body root, replaces each marker by a proxy with the marker's name and pose,
/// and from then on draws them all in one call, coloured by meridian. Labels stay as they are.
class BodyOptimize_GI : public Component {
public:
    /// Named after the heavenly stems and their phases.
    Color m_dumai = Rgb(0x2122FB), m_binghuo = Rgb(0xFF0000), m_dinghuo = Rgb(0xB34551);
    Color m_genjin = Rgb(0xE2E2E2), m_guishui = Rgb(0x4F4F4F), m_jiamu = Rgb(0x2180FF);
    Color m_jitu = Rgb(0xB15815), m_renshui = Rgb(0x3B3939), m_wutu = Rgb(0xFFFB96);
    Color m_xianghuo = Rgb(0xAC0000), m_xinjin = Rgb(0xC6C6C6), m_yimu = Rgb(0x70FB9E);

    /// The proxy's template, the object whose mesh is drawn for each, and a material with an
    /// instanced "_Color".
    BodyOptimize_GI(Ref<SceneObject> proxy, Ref<SceneObject> mesh_object,
                    std::shared_ptr<Material> instanced);

    /// By the marker's name; clear for one of no meridian.
    Color ColorOf(std::string_view name) const;

private:
    void Awake() override;
    void Update() override;
    void Replace(SceneObject& marker);

    Ref<SceneObject> xueWeiObjorg, meshObjOrg;
    std::shared_ptr<Material> material;
    std::optional<GPUinstancer> gPUinstancer;
};

}  // namespace atlas
