#pragma once

#include "body/skin/body_material_setuper.h"

namespace atlas {

/// On the template `kPath`: the two materials for lines drawn along the body.
class MaterialFactory : public Component {
public:
    static constexpr char kPath[] = "prefabs/Materials/MaterialFactory";

    class IMaterialFactory {
    public:
        /// Adds a switcher of one particular type to an object.
        using SwitcherType = BodyMaterialSwitcher& (*)(SceneObject& skin);

        /// Throws if the template is not registered.
        IMaterialFactory();
        static IMaterialFactory& Instance() { return *gInstance; }

        SwitcherType getBodyMaterialSwitcher() const;
        /// `Qi` for exactly "Qi", else `Light`.
        std::shared_ptr<Material> GetLineMaterial(std::string_view type) const;

    private:
        static inline Static<IMaterialFactory> gInstance;
        Ref<MaterialFactory> This;
    };

    std::shared_ptr<Material> Qi, Light;
};

}  // namespace atlas
