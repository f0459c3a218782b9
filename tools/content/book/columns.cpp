/*
 * Sets a passage's paragraphs into columns by greedy filling under rules on where a line may
 * break. Each paragraph is filled twice, once breaking wherever the rules allow and once only
 * after punctuation, and the second is kept if it takes no more columns. The page is set with
 * hanging labels first and flush if that overflows. Both public functions go through the same
 * setting, so the test agrees with the final result.
 */
#include "content/book/columns.h"

#include <algorithm>

#include "book/capacity.h"
#include "engine/core/text.h"

namespace atlas::content {
namespace {

/// A label and the space after it.
constexpr std::size_t kLabelCells = 3;
constexpr std::string_view kNeverFirst = "，。、：；！？）》”’」】";
constexpr std::string_view kNeverLast = "（《“‘「【";

enum class Breaks { BetweenPhrases, Anywhere };

bool MayBreak(const Atom& before, const Atom& after, Breaks breaks) {
    if (engine::Contains(kNeverFirst, after.text) || engine::Contains(kNeverLast, before.text))
        return false;
    // Of the two gaps in "甲，乙", the one before the stop was refused above, and the one after it
    // passes here in either mode.
    return breaks == Breaks::Anywhere || engine::Contains(kNeverFirst, before.text);
}

/// Fills each column as far as it can; a run with no break in it may overfill one.
std::vector<Line> Fill(const Line& paragraph, std::size_t hang, Breaks breaks) {
    std::vector<Line> columns(1);
    for (auto run = paragraph.begin(); run != paragraph.end();) {
        auto end = std::next(run);
        while (end != paragraph.end() && !MayBreak(end[-1], *end, breaks)) ++end;
        if (run != paragraph.begin() &&
            LengthOf(columns.back()) + LengthOf(Line(run, end)) > kColumnLength) {
            // The hang consists of space atoms that count towards the length, so a hang of 3
            // leaves 3 cells fewer for text.
            columns.emplace_back(hang, Atom{" "});
        }
        columns.back().insert(columns.back().end(), run, end);
        run = end;
    }
    return columns;
}

bool Fits(const std::vector<Line>& columns, std::size_t most) {
    return columns.size() <= most && std::ranges::all_of(columns, [](const Line& column) {
               return LengthOf(column) <= kColumnLength;
           });
}

std::vector<Line> Break(const std::vector<Line>& paragraphs, std::size_t label_hang) {
    std::vector<Line> columns;
    for (const Line& paragraph : paragraphs) {
        // A label is known by its shape, a space as third atom with more behind it. A heading such
        // as "[足三里] 足阳明胃经" has its space second, since a marked name is one atom, and gets no
        // hang.
        const bool labelled =
            paragraph.size() > kLabelCells && paragraph[kLabelCells - 1].text == " ";
        const std::size_t hang = labelled ? label_hang : 0;
        const std::vector<Line> tight = Fill(paragraph, hang, Breaks::Anywhere);
        const std::vector<Line> phrased = Fill(paragraph, hang, Breaks::BetweenPhrases);
        const std::vector<Line>& better = Fits(phrased, tight.size()) ? phrased : tight;
        columns.insert(columns.end(), better.begin(), better.end());
    }
    return columns;
}

/// Hangs what follows each label, unless only a flush setting fits.
std::vector<Line> Set(const Passage& page) {
    std::vector<Line> columns = Break(page.lines, kLabelCells);
    if (!Fits(columns, kPageColumns)) columns = Break(page.lines, 0);
    return columns;
}

}  // namespace

bool FitsOnAPage(const Passage& page) {
    return Fits(Set(page), kPageColumns);
}

std::vector<Line> SetInColumns(const Passage& page) {
    std::vector<Line> columns = Set(page);
    if (!Fits(columns, kPageColumns)) {
        throw std::runtime_error(
            fmt::format("{}: {} takes {} columns, and a page holds {} of {} characters",
                        page.source, page.name, columns.size(), kPageColumns, kColumnLength));
    }
    return columns;
}

}  // namespace atlas::content
