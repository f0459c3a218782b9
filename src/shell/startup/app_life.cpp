#include "shell/startup/app_life.h"

#include "engine/runtime/application.h"
#include "engine/ui/controls/button.h"

namespace atlas {

void Engine::Start() {
    Application::Settings() = {
        .target_frame_rate = 60, .run_in_background = true, .never_sleep = true};
    Object().KeepAcrossScenes();
}

void CloseScenceButton::Start() {
    GetComponent<Button>()->clicked.Add([] {
        LogInfo("CloseScenceButton OnClick");
        Application::Close();
    });
}

void ApplicationManager::Quit() {
    Application::Quit();
}

}  // namespace atlas
