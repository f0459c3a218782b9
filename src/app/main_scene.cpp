#include "app/main_scene.h"

#include "app/scene_builder.h"
#include "app/screens/help_pane.h"
#include "app/screens/main_frame.h"
#include "app/screens/privacy_page.h"
#include "app/screens/settings_panel.h"
#include "shell/ui/shell_templates.h"

namespace atlas {

void RegisterTemplates() {
    RegisterShellTemplates();
    RegisterPrivacyPage();
}

std::vector<std::function<void()>> MainScenePreloads() {
    return {};
}

void BuildMainScene(SceneObject& holder) {
    const MainLayout layout = BuildMainFrame(holder);
    layout.scene.AddComponent<SceneBuilder>().OperatorMenuParent = layout.operator_menu.Object();

    BuildHelpPane(layout);
    BuildSettingsPanel(layout);
}

}  // namespace atlas
