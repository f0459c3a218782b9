#pragma once

#include "shell/panels/hitter_auto_hide.h"
#include "shell/ui/main_layout.h"
#include "shell/widgets/rotate_button.h"

namespace atlas {

/// Makes the fold button on its object open and close the organ picker.
class ZangfuShowButton : public Component {
public:
    /// The list is put into it. Set before it wakes.
    Ref<SceneObject> panel;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void fold(bool isfolded);

    Ref<RotateButton> rotateButton;
    Ref<HitterAutoHide> stub;
};

/// "OrgansButton" in its slot, and the panel "OrganPicker" beside the toolbar.
void BuildOrganPicker(const MainLayout& layout);

}  // namespace atlas
