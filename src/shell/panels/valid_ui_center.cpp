#include "shell/panels/valid_ui_center.h"

#include "shell/widgets/rotate_button.h"

namespace atlas {

ValidUICenter& ValidUICenter::Instance() {
    static engine::Static<engine::Ref<ValidUICenter>> ginstance;
    if (!*ginstance)
        *ginstance = engine::SceneObject::Find("Scene")->GetOrAddComponent<ValidUICenter>();
    return **ginstance;
}

void ValidUICenter::AddListener(IVliadUIListener& listener) {
    m_valid_op_listeners.Add(&listener, &IVliadUIListener::OnValidUIOp);
}

void ValidUICenter::RemoveListener(IVliadUIListener& listener) {
    m_valid_op_listeners.Remove(&listener, &IVliadUIListener::OnValidUIOp);
}

void AutoFolder::Awake() {
    button = GetComponent<RotateButton>();
    center = ValidUICenter::Instance();
}

void AutoFolder::OnDisable() {
    if (center) center->RemoveListener(*this);
}

void AutoFolder::OnValidUIOp(const engine::Ref<engine::SceneObject>& obj) {
    if (obj.Get() != &Object()) button->SetFolded(true);
}

namespace UIOpReporter {

ButtonReporter& ButtonReporter::Watch(engine::Button& button) {
    auto& reporter = button.Object().AddComponent<ButtonReporter>();
    button.clicked.Add(&reporter, [&reporter] { reporter.Report(); });
    return reporter;
}

ToggleReporter& ToggleReporter::Watch(engine::Toggle& toggle) {
    auto& reporter = toggle.Object().AddComponent<ToggleReporter>();
    toggle.changed.Add(&reporter, [&reporter](bool) { reporter.Report(); });
    return reporter;
}

}  // namespace UIOpReporter
}  // namespace atlas
