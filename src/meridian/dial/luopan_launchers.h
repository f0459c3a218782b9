#pragma once

#include "meridian/dial/luopan_switcher.h"
#include "shell/ui/ui_manager.h"

namespace atlas {

/// On a button that stands in for the closed dial's own: that one is hidden whenever this appears.
/// Its object is shown at the scene point "Normal" only.
class luopanProxy : public engine::Component {
public:
    engine::Ref<LuopanSwitcher> luopan;

private:
    void OnEnable() override { luopan->SetIsBreivaActive(false); }
    void Start() override {
        IUIManager::ScenePoints::Register({IUIManager::ScenePoints::Normal}, Object());
    }
};

/// On a button that gives way to a dial which is hidden until then.
class Launch_luopan : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_Luopan;

    void Lauch() {
        Object().SetActive(false);
        m_Luopan->SetActive(true);
    }
};

/// Only logs: for checking a dial's click bindings.
class StartRotate : public engine::Component {
public:
    void Begin() { engine::LogInfo("StartRotate.Begin"); }
    void Accelerate() { engine::LogInfo("StartRotate.Accelerate"); }
};

}  // namespace atlas
