/*
 * Turns a table of Chinese names into texture tiles keyed by acupoint code; the constructor
 * records column and row, and getUVs converts them to scale and offset.
 */
#include "body/acupoints/name_atlas.h"

#include "engine/core/text.h"

namespace atlas {
namespace {

constexpr float kRows = 29, kTileHeight = 0.0356f;
/// The bottom rows hold the long names, in fewer and wider tiles.
constexpr int kWideRows = 4;
constexpr float kColumns = 13, kTileWidth = 0.07777f;
constexpr float kWideColumns = 10, kWideTileWidth = 0.101f;

}  // namespace

NameAtlas::NameAtlas(std::string_view index, const XueWeiNames& names) {
    const std::vector<std::string> lines = engine::Split(index, "\n");
    // Counts down to 0 at the last line: of 29 lines, the first is row 28.
    int row = static_cast<int>(lines.size());
    for (const std::string& line : lines) {
        --row;
        int column = 0;
        for (const std::string& cell : engine::Split(line, "\t")) {
            const auto code = names.LookupPinYin(std::string(engine::Trim(cell)));
            if (code) UvDict.emplace(*code, engine::IVec2(column, row));
            // Unknown names count too, or later cells would shift.
            ++column;
        }
    }
}

engine::Vec4 NameAtlas::getUVs(const std::string& code) const {
    const auto found = UvDict.find(code);
    if (found == UvDict.end()) return {1, 1, 0, 0};
    const engine::Vec2 cell = found->second;
    // Column 5 in row 2 is wide: scale 0.101 by 0.0356, offset 5/10 and 2/29.
    const bool wide = found->second.y < kWideRows;
    return {wide ? kWideTileWidth : kTileWidth, kTileHeight,
            cell.x / (wide ? kWideColumns : kColumns), cell.y / kRows};
}

}  // namespace atlas
