#pragma once

#include <span>

#include "shell/panels/hitter_auto_hide.h"
#include "shell/ui/main_layout.h"
#include "shell/ui/ui_manager.h"
#include "shell/widgets/rotate_button.h"

namespace atlas {

/// Makes the fold button on its object open and close the organ picker. The picker folds when
/// the note editor opens, whose brush panel lies where the list would be, and when another control
/// is pressed. While a press on the figure has hidden the open picker, the button shows it again
/// instead of folding it.
class ZangfuShowButton : public engine::Component, public IUIManager::Listener {
public:
    /// The list is put into it. Set before it wakes.
    engine::Ref<engine::SceneObject> panel;
    /// A part of the button that does not turn with it, for the first-use tip to point at; the
    /// button itself when unset.
    engine::Ref<engine::SceneObject> upright;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEneterScenePoint(const std::string& point_name) override;
    void OnAnyPress(std::span<const engine::Pointer> pressed);
    void OnClick();
    void fold(bool isfolded);

    engine::Ref<RotateButton> rotateButton;
    engine::Ref<HitterAutoHide> stub;
    bool m_open_at_press = false;
};

/// "OrgansButton" in its slot, and the panel "OrganPicker" beside the toolbar.
void BuildOrganPicker(const MainLayout& layout);

}  // namespace atlas
