#pragma once

#include "engine/render/materials/material.h"
#include "engine/scene/scene_object.h"

namespace atlas {

/// Makes its object see-through or opaque, by changing the renderer's own copies of its materials.
class BodyMaterialSetuper : public engine::Component {
public:
    enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

    virtual void SwitchFade(bool btransparent);

    /// Sets the blending, depth writing, keywords and queue of a "lit" material.
    static void SetMaterialRenderingMode(engine::Material& material, RenderingMode mode);
};

/// The same by swapping the renderer's first material.
class BodyMaterialSwitcher : public BodyMaterialSetuper {
public:
    std::shared_ptr<engine::Material> m_transparentMatreial, m_opaueMaterial;

    void SwitchFade(bool btransparent) override {
        Switch(btransparent ? m_transparentMatreial : m_opaueMaterial);
    }
    virtual void Switch(const std::shared_ptr<engine::Material>& material);
};

/// The same on the first renderer of each level of its object's `LodGroup`.
class BodyMaterialSwitcherLOD : public BodyMaterialSwitcher {
public:
    void Switch(const std::shared_ptr<engine::Material>& material) override;
};

}  // namespace atlas
