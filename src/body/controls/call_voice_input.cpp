/*
 * Sends a listening request to the host on each click and receives the answer through a method
 * registered under a name.
 */
#include "body/controls/call_voice_input.h"

#include "engine/ui/controls/button.h"
#include "shell/ui/ui_manager.h"

namespace atlas {

void CallVoiceInput::OnEnable() {
    // Enabling can happen many times; the flag lets the registration happen only once.
    if (std::exchange(is_Called, true)) return;
    engine::LogInfo("CallVoiceInput Regist Doselect");
    RegisterWithHost(IHostActivity::kVoiceTag, "DoSelect", {this, &CallVoiceInput::DoSelect});
}

void CallVoiceInput::Start() {
    GetComponent<engine::Button>()->clicked.Add(this, &CallVoiceInput::OnClick);
    IUIManager::ScenePoints::Register({IUIManager::ScenePoints::Normal}, Object());
}

void CallVoiceInput::OnClick() {
    engine::LogInfo("BeginVoiceInput ");
    CallHost(IHostActivity::kBeginVoiceInput);
}

}  // namespace atlas
