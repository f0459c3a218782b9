#pragma once

#include "shell/ui/main_layout.h"

namespace atlas {

/// "SettingsButton" and its panel: sensitivities, orientation and the way to the privacy page.
void BuildSettingsPanel(const MainLayout& layout);

}  // namespace atlas
