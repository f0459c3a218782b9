/*
 * Looks up the factory component on its template once, at construction, then hands out its line
 * materials and a function that puts the level-of-detail switcher on a skin.
 */
#include "body/skin/material_factory.h"

#include "engine/scene/resources.h"

namespace atlas {

MaterialFactory::IMaterialFactory::IMaterialFactory()
    : This(engine::Templates::Load(kPath)->GetComponent<MaterialFactory>()) {}

MaterialFactory::IMaterialFactory::SwitcherType
MaterialFactory::IMaterialFactory::getBodyMaterialSwitcher() const {
    return [](engine::SceneObject& skin) -> BodyMaterialSwitcher& {
        return skin.AddComponent<BodyMaterialSwitcherLOD>();
    };
}

std::shared_ptr<engine::Material> MaterialFactory::IMaterialFactory::GetLineMaterial(
    std::string_view type) const {
    return type == "Qi" ? This->Qi : This->Light;
}

}  // namespace atlas
