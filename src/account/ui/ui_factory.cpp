#include "account/ui/ui_factory.h"

#include "account/ui/avator_panel_me.h"
#include "account/ui/panel_login.h"
#include "engine/scene/resources.h"

namespace atlas::AvatorUI::Factory {

UIFactory& UIFactory::Instance() {
    static Static<UIFactory> instance;
    return *instance;
}

UIFactory::UIFactory() {
    const Ref<FactoryTemplateHolder> holder =
        Templates::Instantiate(FactoryTemplateHolder::kPath).GetComponent<FactoryTemplateHolder>();
    m_templates = holder->templates;
    Destroy(holder);
}

SceneObject& UIFactory::CreateAvatorSmall(SceneObject& parent) const {
    return Instantiate(*m_templates.small_button, parent);
}

SceneObject& UIFactory::CreateAvatorImgSeletor(SceneObject& parent) const {
    return Instantiate(*m_templates.picker_item, parent);
}

SceneObject& UIFactory::CreateAvatorSeletor(SceneObject& canvas) const {
    return Instantiate(*m_templates.picker, canvas);
}

SceneObject& UIFactory::CreateAvatorPanelMe(SceneObject& parent) const {
    SceneObject& panel = Instantiate(*m_templates.own_panel, parent);
    panel.AddComponent<UserLogic::AvatorPanelMeAutoUpdate>();
    return panel;
}

SceneObject& UIFactory::CreatePanelLogin(SceneObject& canvas) const {
    SceneObject& form = Instantiate(*m_templates.login_form, canvas);
    form.AddComponent<LoginUI::PanelLogin>();
    return form;
}

}  // namespace atlas::AvatorUI::Factory
