#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/system/files.h"

namespace atlas::content {

/// One line of a table in content/.
struct Row {
    /// "<file>:<line>"
    std::string source;
    std::map<std::string, std::string> cells;

    const std::string& operator[](const std::string& column) const { return cells.at(column); }
    /// Throws `std::runtime_error`: the source, then the cause.
    [[noreturn]] void Fail(const std::string& cause) const;
};

/// Reads tab-separated rows under a heading line that must be `columns`. Blank lines and those that
/// begin with '#' are skipped, and cells left off the end of a row are empty.
std::vector<Row> ReadTable(const engine::Path& file, const std::vector<std::string>& columns);

}  // namespace atlas::content
