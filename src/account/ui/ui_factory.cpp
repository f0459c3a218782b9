#include "account/ui/ui_factory.h"

#include "account/ui/avator_panel_me.h"
#include "account/ui/panel_login.h"
#include "engine/scene/resources.h"

namespace atlas::AvatorUI::Factory {

UIFactory& UIFactory::Instance() {
    static engine::Static<UIFactory> instance;
    return *instance;
}

UIFactory::UIFactory() {
    const engine::Ref<FactoryTemplateHolder> holder =
        engine::Templates::Instantiate(FactoryTemplateHolder::kPath)
            .GetComponent<FactoryTemplateHolder>();
    m_templates = holder->templates;
    engine::Destroy(holder);
}

engine::SceneObject& UIFactory::CreateAvatorSmall(engine::SceneObject& parent) const {
    return engine::Instantiate(*m_templates.small_button, parent);
}

engine::SceneObject& UIFactory::CreateAvatorImgSeletor(engine::SceneObject& parent) const {
    return engine::Instantiate(*m_templates.picker_item, parent);
}

engine::SceneObject& UIFactory::CreateAvatorSeletor(engine::SceneObject& canvas) const {
    return engine::Instantiate(*m_templates.picker, canvas);
}

engine::SceneObject& UIFactory::CreateAvatorPanelMe(engine::SceneObject& parent) const {
    engine::SceneObject& panel = engine::Instantiate(*m_templates.own_panel, parent);
    panel.AddComponent<UserLogic::AvatorPanelMeAutoUpdate>();
    return panel;
}

engine::SceneObject& UIFactory::CreatePanelLogin(engine::SceneObject& canvas) const {
    engine::SceneObject& form = engine::Instantiate(*m_templates.login_form, canvas);
    form.AddComponent<LoginUI::PanelLogin>();
    return form;
}

}  // namespace atlas::AvatorUI::Factory
