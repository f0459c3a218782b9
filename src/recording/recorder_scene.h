#pragma once

#include "shell/ui/main_layout.h"

namespace atlas {

/// Adds the host to the camera that draws the view and its controls, and to "Canvas_rec", which is
/// drawn later and so stays out of the clips, "MenuBtn", and the rows of the layout's hidden
/// recorder panel. The composition root brings those two to life; this returns the button.
engine::Button& BuildRecorder(const MainLayout& layout);

}  // namespace atlas
