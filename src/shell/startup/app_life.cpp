/*
 * Components that set how the app runs when they start, or that end it on a click or a call.
 */
#include "shell/startup/app_life.h"

#include "engine/runtime/application.h"
#include "engine/ui/controls/button.h"

namespace atlas {

void Engine::Start() {
    // Replaces the settings as a whole: one not named here falls back to its default.
    engine::Application::Settings() = {
        .target_frame_rate = 60, .run_in_background = true, .never_sleep = true};
    Object().KeepAcrossScenes();
}

void CloseScenceButton::Start() {
    GetComponent<engine::Button>()->clicked.Add([] {
        engine::LogInfo("CloseScenceButton OnClick");
        engine::Application::Close();
    });
}

void ApplicationManager::Quit() {
    engine::Application::Quit();
}

}  // namespace atlas
