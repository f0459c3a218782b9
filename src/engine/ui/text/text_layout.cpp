/*
 * Turns a UTF-16 string into placed glyphs, line boxes and caret positions, and finds the caret
 * nearest to a point. The text is decoded into characters that remember where they came from, cut
 * into runs by width and line feeds, shortened if the format asks for an ellipsis, and placed from
 * the top line down, with y growing upwards. Runs index the decoded characters, while the results
 * count 16-bit units of the source; tags and surrogate pairs make the two numberings drift apart.
 */
#include "engine/ui/text/text_layout.h"

#include <charconv>

#include "engine/core/text.h"
#include "engine/ui/text/font_faces.h"

namespace atlas::engine {
namespace {

constexpr char32_t kEllipsis = U'…';
constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】〉”’…·,.;:?!)]%";
constexpr std::u32string_view kNeverLast = U"（《「『【〈“‘([";
/// Forgives the rounding in a rectangle that was sized to its text.
constexpr float kSlack = 0.01f;

struct Character {
    char32_t code = 0;
    int position = 0;
    float advance = 0;
    std::optional<Color> color;
};

/// Characters `first` up to `last`, without the line feed.
struct Run {
    std::size_t first = 0, last = 0;
};

std::optional<Color> ParseColor(std::string_view name) {
    static const std::map<std::string_view, Color> kNamed = {
        {"red", colors::kRed},       {"green", colors::kGreen}, {"blue", colors::kBlue},
        {"yellow", colors::kYellow}, {"white", colors::kWhite}, {"black", colors::kBlack}};
    if (const auto named = kNamed.find(name); named != kNamed.end()) return named->second;
    if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9)) return std::nullopt;
    std::uint32_t hex = 0;
    const char* const end = name.data() + name.size();
    if (std::from_chars(name.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    // Nine characters carry alpha last: #FF800080 gives the colour FF8000 with alpha 128 / 255,
    // about 0.5.
    return name.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, (hex & 255) / 255.0f);
}

/// The length of the colour tag that `text` starts with, or 0.
std::size_t ReadTag(std::u16string_view text, std::vector<Color>& open) {
    constexpr std::u16string_view kOpening = u"<color=", kClosing = u"</color>";
    // Open tags form a stack, so closing one brings back the colour around it. With none open, a
    // closing tag returns 0 and stays in the text, as does an opening tag whose colour cannot be
    // read.
    if (text.starts_with(kClosing) && !open.empty()) {
        open.pop_back();
        return kClosing.size();
    }
    if (!text.starts_with(kOpening)) return 0;
    const std::size_t end = text.find(u'>');
    if (end == text.npos) return 0;
    const auto color = ParseColor(ToUtf8(text.substr(kOpening.size(), end - kOpening.size())));
    if (!color) return 0;
    open.push_back(*color);
    return end + 1;
}

std::vector<Character> Read(std::u16string_view text, const TextFormat& format) {
    std::vector<Character> characters;
    std::vector<Color> open;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t tag = format.rich ? ReadTag(text.substr(i), open) : 0) {
            i += tag;
            continue;
        }
        Character c{text[i], static_cast<int>(i)};
        if (IsHighSurrogate(text[i++]) && i < text.size() && IsLowSurrogate(text[i])) {
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The position
            // stays that of the first half, and an unpaired half is kept as a character of its
            // own.
            c.code = 0x10000 + ((c.code - 0xD800) << 10) + (text[i++] - 0xDC00);
        }
        c.advance = GlyphAdvance(format.font, c.code) * format.size;
        if (!open.empty()) c.color = open.back();
        characters.push_back(c);
    }
    return characters;
}

bool MayBreak(char32_t before, char32_t after) {
    constexpr char32_t kFirstWide = 0x2E80;
    if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == U' ' || before == U'/' || before >= kFirstWide || after >= kFirstWide;
}

// Fills lines greedily and keeps in `chance` the last place where a break was allowed. With a
// width of 50 and advances of 10, "abc defg" overflows at e, goes back to d and leaves "abc " as
// the first run. A wrapped run ends where the next begins; a line feed leaves a gap of one between
// them.
std::vector<Run> BreakLines(const std::vector<Character>& characters, float width) {
    std::vector<Run> runs;
    std::size_t first = 0, chance = 0;
    float used = 0;
    for (std::size_t i = 0; i < characters.size();) {
        const Character& c = characters[i];
        // Spaces and marks without width hang beyond the edge.
        const bool takes_room = c.code != U' ' && c.advance > 0 && i > first;
        if (takes_room && MayBreak(characters[i - 1].code, c.code)) chance = i;
        if (c.code == U'\n') {
            runs.push_back({first, i});
            first = ++i;
            used = 0;
        } else if (takes_room && used + c.advance > width + kSlack) {
            // A chance from an earlier line is not beyond `first`; the word is then split right
            // here, whatever marks stand around the cut. Since `i > first` holds, no such run is
            // empty and the loop moves on even in a very narrow box.
            if (chance > first) i = chance;
            runs.push_back({first, i});
            first = i;
            used = 0;
        } else {
            used += c.advance;
            ++i;
        }
    }
    // Empty text still gives one run, and a final line feed gives an empty last one.
    runs.push_back({first, characters.size()});
    return runs;
}

float WidthOf(const std::vector<Character>& characters, const Run& run) {
    float width = 0;
    for (std::size_t i = run.first; i < run.last; ++i) width += characters[i].advance;
    return width;
}

/// Drops what follows the run, and ends it with an ellipsis.
void Abridge(std::vector<Character>& characters, Run& run, const TextFormat& format, float width) {
    const float advance = GlyphAdvance(format.font, kEllipsis) * format.size;
    while (run.last > run.first && WidthOf(characters, run) + advance > width + kSlack) --run.last;
    // LayOutText calls this only after dropping a later run, so a character follows this run and
    // the resize never grows the list. The ellipsis takes over that character's position and
    // colour.
    characters.resize(++run.last);
    characters.back().code = kEllipsis;
    characters.back().advance = advance;
}

}  // namespace

TextLayout LayOutText(std::u16string_view text, const TextFormat& format, const Rect& box) {
    std::vector<Character> characters = Read(text, format);
    std::vector<Run> runs =
        BreakLines(characters, format.overflow == Overflow::Spill ? kInfinity : box.width);
    const float size = format.size;
    const float line_height = size * TextFormat::kLineHeight;
    const float pitch = line_height * format.line_spacing;
    // With size 20 and spacing 1.5, three lines take 26 + 39 * 2 = 104: the spacing counts between
    // lines, not after the last.
    const auto height_of = [&](std::size_t lines) { return line_height + pitch * (lines - 1); };

    if (format.overflow == Overflow::Ellipsis) {
        const std::size_t all = runs.size();
        while (runs.size() > 1 && height_of(runs.size()) > box.height + kSlack) runs.pop_back();
        if (runs.size() < all) {
            // A word that went to the next line may as well be cut as be left out.
            Run& run = runs.back();
            // With advances of 10 and a box 50 wide, "ab cdefgh" wraps after "ab ". This loop
            // takes the run on to "ab cd", and Abridge then leaves "ab c…" instead of "ab …".
            while (run.last + 1 < characters.size() && characters[run.last].code != U'\n' &&
                   WidthOf(characters, run) < box.width) {
                ++run.last;
            }
            Abridge(characters, run, format, box.width);
        }
    }

    const int length = static_cast<int>(text.size());
    const auto position_of = [&](std::size_t i) {
        return i < characters.size() ? characters[i].position : length;
    };
    const Vec2 spot = Fractions(format.align);
    TextLayout layout;
    layout.size.y = height_of(runs.size());
    layout.caret_x.resize(length + 1);
    // The bottom of the first line. Two lines of 26 in a box 100 high from y = 0, with `spot.y` at
    // 0.5, start at 24 + 52 - 26 = 50, and the second lies at 24.
    float bottom = box.y + (box.height - layout.size.y) * spot.y + layout.size.y - line_height;
    for (const Run& run : runs) {
        const float width = WidthOf(characters, run);
        float x = box.x + (box.width - width) * spot.x;
        layout.size.x = std::max(layout.size.x, width);
        layout.lines.push_back(
            {position_of(run.first), position_of(run.last), {x, bottom, width, line_height}});
        for (std::size_t i = run.first; i < run.last; ++i) {
            const Character& c = characters[i];
            // Gives the low half of a surrogate pair, and tags that follow the character, the same
            // x. A final ellipsis covers the whole rest of the text this way.
            std::fill_n(&layout.caret_x[c.position], position_of(i + 1) - c.position, x);
            const Rect cell{x, bottom + (line_height - size) / 2, c.advance, size};
            if (c.code != U' ') layout.glyphs.push_back({c.code, c.position, cell, c.color});
            x += c.advance;
        }
        layout.caret_x[position_of(run.last)] = x;
        bottom -= pitch;
    }
    return layout;
}

Vec2 MeasureText(std::string_view text, const TextFormat& format, float width) {
    TextFormat plain = format;
    // In a box of height 0 an ellipsis would cut all but one line, so the caller's overflow mode
    // cannot be kept.
    plain.overflow = width == kInfinity ? Overflow::Spill : Overflow::Wrap;
    return LayOutText(ToUtf16(text), plain, {0, 0, width == kInfinity ? 0 : width, 0}).size;
}

int TextLayout::LineOf(int position) const {
    const auto after = std::ranges::upper_bound(lines, position, {}, &Line::start);
    // With starts 0, 5 and 9, position 5 finds the third line and steps back to the second. The
    // clamp serves positions before the first start, as when the text opens with a tag.
    return std::max(0, static_cast<int>(after - lines.begin()) - 1);
}

int TextLayout::PositionAt(Vec2 point) const {
    const auto line = std::ranges::min_element(
        lines, {}, [&](const Line& l) { return std::abs(l.box.Center().y - point.y); });
    // The end of a wrapped line is the start of the next, and the caret is shown there.
    const bool wrapped = line + 1 != lines.end() && line[1].start == line->end;
    int best = line->start;
    // A wrapped line from 0 to 4 offers only 0 to 3. Equal distances keep the earlier position, so
    // the result never falls between the halves of a surrogate pair.
    for (int i = line->start; i <= line->end - wrapped; ++i) {
        if (std::abs(caret_x[i] - point.x) < std::abs(caret_x[best] - point.x)) best = i;
    }
    return best;
}

}  // namespace atlas::engine
