/*
 * Turns a tab-separated file into rows keyed by column name, each carrying its file and line so
 * that Fail can say where the trouble is.
 */
#include "content/table.h"

#include <utility>

#include "engine/core/text.h"

namespace atlas::content {

void Row::Fail(const std::string& cause) const {
    throw std::runtime_error(source + ": " + cause);
}

std::vector<Row> ReadTable(const engine::Path& file, const std::vector<std::string>& columns) {
    std::vector<Row> rows;
    bool headed = false;
    int number = 0;
    for (const std::string& line : engine::Split(engine::ReadFile(file), "\n")) {
        // Counted before lines are skipped, so the number matches the file.
        Row row{fmt::format("{}:{}", file.string(), ++number)};
        // Only a '#' in the very first place marks a comment; an indented one is read as data.
        if (engine::Trim(line).empty() || line[0] == '#') continue;
        std::vector<std::string> cells = engine::Split(line, "\t");
        if (cells.size() > columns.size()) row.Fail("too many cells");
        // Padding comes after the check above, since it would also cut off surplus cells
        // unnoticed.
        cells.resize(columns.size());
        for (std::string& cell : cells) cell = std::string(engine::Trim(cell));
        // The first line that is not skipped is the heading, and it yields no row.
        if (!std::exchange(headed, true)) {
            if (cells != columns) row.Fail("the columns should be " + engine::Join(columns, ", "));
            continue;
        }
        for (std::size_t i = 0; i < columns.size(); ++i) row.cells[columns[i]] = cells[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace atlas::content
