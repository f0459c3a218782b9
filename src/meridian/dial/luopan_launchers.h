#pragma once

#include "meridian/dial/luopan_switcher.h"
#include "shell/ui/ui_manager.h"

namespace atlas {

/// On a button that stands in for the closed dial's own: that one is hidden whenever this appears.
/// Its object is shown at the scene point "Normal" only.
class luopanProxy : public Component {
public:
    Ref<LuopanSwitcher> luopan;

private:
    void OnEnable() override { luopan->SetIsBreivaActive(false); }
    void Start() override {
        IUIManager::ScenePoints::Register({IUIManager::ScenePoints::Normal}, Object());
    }
};

/// On a button that gives way to a dial which is hidden until then.
class Launch_luopan : public Component {
public:
    Ref<SceneObject> m_Luopan;

    void Lauch() {
        Object().SetActive(false);
        m_Luopan->SetActive(true);
    }
};

/// Only logs: for checking a dial's click bindings.
class StartRotate : public Component {
public:
    void Begin() { LogInfo("StartRotate.Begin"); }
    void Accelerate() { LogInfo("StartRotate.Accelerate"); }
};

}  // namespace atlas
