#pragma once

#include "shell/ui/main_layout.h"

namespace atlas {

/// "HelpButton" and the pane that explains mouse and touch.
void BuildHelpPane(const MainLayout& layout);

}  // namespace atlas
