#pragma once

#include "engine/scene/scene_object.h"

namespace atlas::AvatorUI::Factory {

struct AccountTemplates {
    Ref<SceneObject> picker, picker_item, small_button, own_panel, login_form;
};

/// On the one resource through which the account's templates are reached.
class FactoryTemplateHolder final : public Component {
public:
    static constexpr char kPath[] = "prefabs/account/FactoryTemplateHolder";

    AccountTemplates templates;
};

/// Makes the pieces of the account's UI. `RegisterAccountTemplates` comes first.
class UIFactory {
public:
    static UIFactory& Instance();

    UIFactory();

    SceneObject& CreateAvatorSmall(SceneObject& parent) const;
    /// One item of the picker, and the picker.
    SceneObject& CreateAvatorImgSeletor(SceneObject& parent) const;
    SceneObject& CreateAvatorSeletor(SceneObject& canvas) const;
    /// With `AvatorPanelMeAutoUpdate`.
    SceneObject& CreateAvatorPanelMe(SceneObject& parent) const;
    /// With `PanelLogin`, which on an active canvas is ready at once.
    SceneObject& CreatePanelLogin(SceneObject& canvas) const;

private:
    AccountTemplates m_templates;
};

}  // namespace atlas::AvatorUI::Factory
