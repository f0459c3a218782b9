#pragma once

#include "body/skin/body_material_setuper.h"

namespace atlas {

/// On the template `kPath`: the two materials for lines drawn along the body.
class MaterialFactory : public engine::Component {
public:
    static constexpr char kPath[] = "prefabs/Materials/MaterialFactory";

    class IMaterialFactory {
    public:
        /// Adds a switcher of one particular type to an object.
        using SwitcherType = BodyMaterialSwitcher& (*)(engine::SceneObject& skin);

        /// Throws if the template is not registered.
        IMaterialFactory();
        static IMaterialFactory& Instance() { return *gInstance; }

        SwitcherType getBodyMaterialSwitcher() const;
        /// `Qi` for exactly "Qi", else `Light`.
        std::shared_ptr<engine::Material> GetLineMaterial(std::string_view type) const;

    private:
        static inline engine::Static<IMaterialFactory> gInstance;
        engine::Ref<MaterialFactory> This;
    };

    std::shared_ptr<engine::Material> Qi, Light;
};

}  // namespace atlas
