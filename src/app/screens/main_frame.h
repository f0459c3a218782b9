#pragma once

#include "shell/ui/main_layout.h"

namespace atlas {

/// The main scene before any feature is in it: cameras, canvases, slots, the search field, and the
/// close and return buttons. `holder` has to be dormant.
MainLayout BuildMainFrame(engine::SceneObject& holder);

/// Puts a button into the right toolbar, in the `row` counted from 0 at the top, that opens and
/// closes a dialog. Gives the dialog's column, which so far holds its title.
struct ToolDialog {
    int row = 0;
    /// The button is named "<name>Button", and the one in the title row "<name>Close".
    std::string name, dialog_name, icon, title;
};
engine::ui::Builder BuildToolDialog(const MainLayout& layout, const ToolDialog& tool);

}  // namespace atlas
