#pragma once

#include "engine/scene/scene_object.h"

namespace atlas::AvatorUI::Factory {

struct AccountTemplates {
    engine::Ref<engine::SceneObject> picker, picker_item, small_button, own_panel, login_form;
};

/// On the one resource through which the account's templates are reached.
class FactoryTemplateHolder final : public engine::Component {
public:
    static constexpr char kPath[] = "prefabs/account/FactoryTemplateHolder";

    AccountTemplates templates;
};

/// Makes the pieces of the account's UI. `RegisterAccountTemplates` comes first.
class UIFactory {
public:
    static UIFactory& Instance();

    UIFactory();

    engine::SceneObject& CreateAvatorSmall(engine::SceneObject& parent) const;
    /// One item of the picker, and the picker.
    engine::SceneObject& CreateAvatorImgSeletor(engine::SceneObject& parent) const;
    engine::SceneObject& CreateAvatorSeletor(engine::SceneObject& canvas) const;
    /// With `AvatorPanelMeAutoUpdate`.
    engine::SceneObject& CreateAvatorPanelMe(engine::SceneObject& parent) const;
    /// With `PanelLogin`, which on an active canvas is ready at once.
    engine::SceneObject& CreatePanelLogin(engine::SceneObject& canvas) const;

private:
    AccountTemplates m_templates;
};

}  // namespace atlas::AvatorUI::Factory
