#include "content/book/columns.h"

#include "book/capacity.h"
#include "engine/core/text.h"

namespace atlas::content {
namespace {

/// A label and the space after it.
constexpr std::size_t kLabelCells = 3;
constexpr std::string_view kNeverFirst = "，。、：；！？）》”’」】";
constexpr std::string_view kNeverLast = "（《“‘「【";

/// Runs of atoms that stay in one column.
std::vector<Line> Clusters(const Line& paragraph) {
    std::vector<Line> clusters;
    for (const Atom& atom : paragraph) {
        const bool joins = !clusters.empty() && (Contains(kNeverFirst, atom.text) ||
                                                 Contains(kNeverLast, clusters.back().back().text));
        if (!joins) clusters.emplace_back();
        clusters.back().push_back(atom);
    }
    return clusters;
}

std::vector<Line> Break(const std::vector<Line>& paragraphs, std::size_t hang) {
    std::vector<Line> columns;
    for (const Line& paragraph : paragraphs) {
        const bool labelled =
            paragraph.size() > kLabelCells && paragraph[kLabelCells - 1].text == " ";
        columns.emplace_back();
        for (const Line& cluster : Clusters(paragraph)) {
            if (LengthOf(columns.back()) + LengthOf(cluster) > kColumnLength) {
                columns.emplace_back(labelled ? hang : 0, Atom{" "});
            }
            columns.back().insert(columns.back().end(), cluster.begin(), cluster.end());
        }
    }
    return columns;
}

}  // namespace

std::vector<Line> SetInColumns(const Passage& page) {
    std::vector<Line> columns = Break(page.lines, kLabelCells);
    if (std::ssize(columns) > kPageColumns) columns = Break(page.lines, 0);
    if (std::ssize(columns) > kPageColumns) {
        throw std::runtime_error(fmt::format("{}: {} takes {} columns, and a page holds {}",
                                             page.source, page.name, columns.size(), kPageColumns));
    }
    return columns;
}

}  // namespace atlas::content
