#pragma once

#include "content/book/manuscript.h"

namespace atlas::content {

/// Breaks a page's paragraphs into its columns. The reader would cut anywhere; here no column
/// begins with a stop, no marked name is split, and phrases stay whole where that takes no more
/// room. What follows a paragraph's two-character label hangs below it, unless only a flush setting
/// fits. Throws, naming the passage's source, if the page would overflow.
std::vector<Line> SetInColumns(const Passage& page);

/// Whether `SetInColumns` would take the page.
bool FitsOnAPage(const Passage& page);

}  // namespace atlas::content
