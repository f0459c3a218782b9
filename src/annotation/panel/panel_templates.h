#pragma once

namespace atlas {

/// The brush panel, its two lists and their cells.
void RegisterBrushPanelTemplates();

}  // namespace atlas
