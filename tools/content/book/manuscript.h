#pragma once

#include <string>
#include <vector>

#include "content/acupoint_table.h"

namespace atlas::content {

/// What a line is never broken inside: one character, or a point's name that the index lists.
struct Atom {
    std::string text;
    bool indexed = false;

    /// In 16-bit units, as the reader counts.
    int Length() const;
};
using Line = std::vector<Atom>;

int LengthOf(const Line& line);

struct Passage {
    enum class Kind {
        /// Listed in the chapter drop-down and walked; a line is a subtitle.
        Chapter,
        /// Shown for each point that it marks; a line is a paragraph.
        Page,
        /// A page with buttons that label and walk its points.
        Set,
    };

    Kind kind = Kind::Page;
    std::string name;
    /// "<file>:<line>", to begin an error about it with.
    std::string source;
    std::vector<Line> lines;
};

struct Section {
    /// Empty for what comes before the first section.
    std::string name;
    std::vector<Passage> passages;
};

/// Reads the book's marked-up source; docs/content.md lists the marks. Throws `std::runtime_error`
/// that names the file and line of a mark it does not know or a subtitle that is too long.
std::vector<Section> ReadManuscript(const std::filesystem::path& file,
                                    const std::vector<Acupoint>& points);

}  // namespace atlas::content
