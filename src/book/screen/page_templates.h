#pragma once

#include "engine/ui/builder.h"

namespace atlas {

/// Reads the book's pictures, from a worker while the main scene loads.
void PreloadBookArt();

/// The acupoint panel: a thread-bound book, open at one leaf.
void BuildBookPages(engine::ui::Builder book);
/// A button in a leaf's top margin, cut like a seal.
void BuildCommandButton(engine::ui::Builder button);

}  // namespace atlas
