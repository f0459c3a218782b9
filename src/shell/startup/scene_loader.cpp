/*
 * Shows progress while the main scene loads, and holds the scene back until the display has
 * reached 100. `Load` turns the real progress into a target. `RaiseTo` walks the display up to it,
 * a frame for each step.
 */
#include "shell/startup/scene_loader.h"

#include "engine/scene/scenes.h"
#include "shell/host/call_android.h"

namespace atlas {

void SceneLoader::Start() {
    StartRoutine(Load(0));
    CallAndroidFunc().CallFunc(CallAndroidFunc::CLEAR_SPLASH, CallAndroidFunc::PARAM_NULL);
}

engine::Routine SceneLoader::Load(float start_fraction) {
    loadingText->SetText("正在加载");
    const int startProgress = static_cast<int>(start_fraction * 100);
    displayProgress = startProgress;

    const std::shared_ptr<engine::SceneLoad> load =
        engine::Scenes::LoadInBackground(kMainSceneIndex);
    load->AllowActivation(false);
    while (load->Progress() < engine::SceneLoad::kLoaded) {
        // With a start fraction of 0.5 and progress at 0.5, the target is 50 + 25 = 75.
        co_await RaiseTo(startProgress +
                         static_cast<int>(load->Progress() * (1 - start_fraction) * 100));
        // `RaiseTo` waits for no frame when the target is already reached; without this wait the
        // loop would then spin within one frame.
        co_await engine::NextFrame{};
    }
    co_await RaiseTo(100);
    load->AllowActivation(true);
}

engine::Routine SceneLoader::RaiseTo(int toProgress) {
    while (displayProgress < toProgress) {
        ++displayProgress;
        loadingBar->SetValue(displayProgress * 0.01f);
        loadingProgress->SetText(fmt::format("{} %", displayProgress));
        co_await engine::NextFrame{};
    }
}

}  // namespace atlas
