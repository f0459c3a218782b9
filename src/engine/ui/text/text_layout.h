#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/metrics.h"

namespace atlas::engine {

/// What becomes of a text that is too large for its rectangle.
enum class Overflow {
    /// Lines break between Chinese characters and between words; they may run out at the ends.
    Wrap,
    /// Lines end only at line feeds.
    Spill,
    /// Wraps, keeps the lines that fit (at least one), and ends the last with an ellipsis.
    Ellipsis,
};

struct TextFormat {
    /// A line's height as a multiple of the font size.
    static constexpr float kLineHeight = 1.3f;

    Font font = Font::Sans;
    int size = 22;
    /// Multiplies the distance from one line to the next.
    float line_spacing = 1;
    Align align = Align::Center;
    Overflow overflow = Overflow::Wrap;
    /// Reads <color=#RRGGBB[AA]> or <color=red> ... </color>; these tags then make no glyphs.
    bool rich = false;

    bool operator==(const TextFormat&) const = default;
};

/// A text set in a rectangle, in canvas units. Positions in the text count 16-bit units.
struct TextLayout {
    /// A space or a line feed makes none, and every other character exactly one.
    struct Glyph {
        char32_t code = 0;
        int position = 0;
        /// Its advance wide and the font size high.
        Rect cell;
        /// From a colour tag.
        std::optional<Color> color;
    };
    struct Line {
        /// Where it starts, and where it ends short of its line feed.
        int start = 0, end = 0;
        Rect box;
    };

    std::vector<Glyph> glyphs;
    /// There is always one.
    std::vector<Line> lines;
    /// The x of a caret before each position, and after the last.
    std::vector<float> caret_x;
    /// The widest line by the height of all.
    Vec2 size;

    int LineOf(int position) const;
    /// The caret position nearest to a point.
    int PositionAt(Vec2 point) const;
};

TextLayout LayOutText(std::u16string_view text, const TextFormat& format, const Rect& box);

/// The size of a UTF-8 text whose lines end at line feeds, and wrap at `width` if one is given.
Vec2 MeasureText(std::string_view text, const TextFormat& format, float width = kInfinity);

}  // namespace atlas::engine
