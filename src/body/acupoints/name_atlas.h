#pragma once

#include "body/acupoints/dictionary.h"

namespace atlas {

/// Where each acupoint's name stands in the label picture.
class NameAtlas {
public:
    NameAtlas() = default;
    /// `index` has a line of tab-separated Chinese names for each row, top row first. Unknown
    /// names are skipped, and a name's first cell counts.
    NameAtlas(std::string_view index, const XueWeiNames& names);

    /// Scale x and y, offset x and y; the whole picture for a code without a cell.
    engine::Vec4 getUVs(const std::string& code) const;

private:
    /// Column, and row from the bottom.
    std::unordered_map<std::string, engine::IVec2> UvDict;
};

}  // namespace atlas
