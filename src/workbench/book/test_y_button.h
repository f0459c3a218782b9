#pragma once

#include <optional>

#include "shell/widgets/buttons.h"

namespace atlas::workbench {

/// Fills a docker with four acupoint buttons on its own object, then every three seconds moves it
/// to another panel or turns it, so that each place and orientation can be looked at: 45 s in all.
class TestYButton : public engine::Component {
public:
    std::optional<ButtonDocker> docker;
    engine::Ref<engine::SceneObject> button_template;
    /// The bottom right one is never visited.
    engine::Ref<engine::SceneObject> PanelLeftTop, PanelRightTop, PanelRightBottom, PanelLeftBottom;

private:
    void Start() override;
    engine::Routine Run();
    engine::Task<bool> ChangePanel(engine::Ref<engine::SceneObject> panel);
    engine::Task<bool> ChangeOrient(int orient);
};

}  // namespace atlas::workbench
