#pragma once

#include "app/screens/main_frame.h"
#include "engine/scene/scenes.h"
#include "shell/ui/shell_templates.h"
#include "shell/ui/ui_manager.h"
#include "support/driven_test.h"

namespace atlas {

/// The main scene's frame, with a UI manager and no feature.
class FrameTest : public DrivenTest {
protected:
    FrameTest() {
        RegisterShellTemplates();
        Singleton<IUIManager>::SetInstance(std::make_shared<UIManager>());
        engine::Scenes::Register({"Frame", BuildMainFrame});
        engine::Scenes::Load("Frame");
        app.Frames(2);
    }
};

}  // namespace atlas
