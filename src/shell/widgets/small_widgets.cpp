#include "shell/widgets/small_widgets.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "shell/panels/hitter_auto_hide.h"
#include "shell/ui/ui_manager.h"

namespace atlas {

void ShowBody::Start() {
    GetComponent<engine::Toggle>()->changed.Add(this,
                                                [this](bool on) { body_root->SetActive(on); });
}

void ShowHelp::Start() {
    GetComponent<engine::Button>()->clicked.Add(this, &ShowHelp::onClick);
    // Were the button outside, its press would close the pane and its click open it again.
    helpPane->AddComponent<HitterAutoHide::MultiHitterStub>().AddAdditonTester(Object(), true);
    IUIManager::ScenePoints::Register({IUIManager::ScenePoints::Normal}, Object());
}

}  // namespace atlas
