/*
 * Parses the book's marked-up source line by line into sections of passages, with each line split
 * into atoms. A directive closes the open passage and may open another; other text joins the open
 * one. Entries are composed from the point table as lines in the same marks and go through the
 * same parser as handwritten pages. Errors begin with m_source, which follows the line being read,
 * or the table's row while entries are made.
 */
#include "content/book/manuscript.h"

#include <algorithm>
#include <set>

#include "book/capacity.h"
#include "content/book/columns.h"
#include "engine/core/system/files.h"
#include "engine/core/text.h"

namespace atlas::content {
namespace {

/// From 1 to 99.
std::string ChineseNumeral(int number) {
    // Ten takes no 一 before it, and a zero in the units is left blank: 9 gives 九, 10 gives 十, 14
    // gives 十四, 20 gives 二十 and 67 gives 六十七. At 100 the tens would index past the end of the
    // digits.
    constexpr const char* kDigits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    const int tens = number / 10;
    return fmt::format("{}{}{}", tens > 1 ? kDigits[tens] : "", tens > 0 ? "十" : "",
                       kDigits[number % 10]);
}

/// Begins the paragraph of a point's cautions, which follows that of its needling.
constexpr std::string_view kCautions = "宜忌 ";

/// A point's own page, in the source's marks. `headword` is its name or its first alias.
std::vector<std::string> EntryOf(const Acupoint& point, const std::string& headword) {
    std::vector<std::string> lines{fmt::format("[{}] {}第{}穴", headword, point.meridian->name,
                                               ChineseNumeral(point.ordinal))};
    std::vector<std::string> aliases = point.aliases;
    // The erase does two jobs: it takes the headword out of the names still to be listed, and its
    // count tells whether the page is headed by an alias, in which case the present name has to be
    // given.
    const std::string now = std::erase(aliases, headword) > 0 ? "今称" + point.name + "。" : "";
    // For a point C with aliases A and B and no category, a page headed C says "别称 A、B。", and one
    // headed A says "别称 今称C。又名B。". With a category, the page headed C says "又名A、B。" after it.
    const std::string also = aliases.empty() ? "" : engine::Join(aliases, "、") + "。";
    // Under 别称 the other names need no 又名 of their own, unless they follow the present one.
    const std::string names =
        now + (also.empty() || (point.category.empty() && now.empty()) ? also : "又名" + also);
    if (!point.category.empty()) {
        lines.push_back(fmt::format("类属 {}。{}", point.category, names));
    } else if (!names.empty()) {
        lines.push_back("别称 " + names);
    }
    lines.push_back(fmt::format("定位 {}。", point.location));
    lines.push_back(fmt::format("功效 {}。", point.function));
    lines.push_back(fmt::format("主治 {}。", point.uses));
    const Needling& needling = point.needling;
    // AddEntries relies on this order: it moves lines to a second page from the end, and expects
    // the cautions last, straight after the needling.
    lines.push_back(fmt::format("刺灸 {}，{}。", needling.method, needling.moxa));
    if (!needling.caution.empty())
        lines.push_back(fmt::format("{}{}。", kCautions, needling.caution));
    return lines;
}

// Keeps a reference to the points, which must outlive it. It serves for one Read, which moves the
// sections out.
class Reader {
public:
    explicit Reader(const std::vector<Acupoint>& points) : m_points(points) {
        for (const Acupoint& point : points) {
            m_names.insert(point.name);
            m_names.insert(point.aliases.begin(), point.aliases.end());
        }
    }

    std::vector<Section> Read(const engine::Path& file) {
        int number = 0;
        for (const std::string& raw : engine::Split(engine::ReadFile(file), "\n")) {
            m_source = fmt::format("{}:{}", file.string(), ++number);
            const std::string_view line = engine::Trim(raw);
            if (line.empty() || line.starts_with('#')) continue;
            if (line.starts_with('@')) {
                // With no space in the line, find returns npos; the min turns that into the line's
                // length, so the rest comes out empty where substr would otherwise throw.
                const std::size_t gap = std::min(line.find(' '), line.size());
                Obey(line.substr(0, gap), std::string(engine::Trim(line.substr(gap))));
            } else {
                AddLine(line);
            }
        }
        return std::move(m_sections);
    }

private:
    [[noreturn]] void Refuse(std::string_view cause) const {
        throw std::runtime_error(fmt::format("{}: {}", m_source, cause));
    }

    void Obey(std::string_view directive, const std::string& rest) {
        // Whatever the directive, the passage before it is closed, so stray text after @section,
        // @entries or @spell is refused and does not slip into the last page.
        m_open = nullptr;
        if (directive == "@section") {
            m_sections.push_back({NameIn(rest), {}});
        } else if (directive == "@chapter") {
            Open(Passage::Kind::Chapter, rest);
        } else if (directive == "@page" || directive == "@set") {
            Open(directive == "@set" ? Passage::Kind::Set : Passage::Kind::Page, rest);
            // A page's heading is also its first paragraph, marks included, whereas a chapter's
            // heading only names it.
            AddLine(rest);
        } else if (directive == "@entries") {
            AddEntries(rest);
        } else if (directive == "@spell") {
            const auto point = std::ranges::find_if(m_points, [&](const Acupoint& p) {
                return !p.aliases.empty() && p.aliases.front() == rest;
            });
            if (point == m_points.end()) Refuse(rest + " is not the first alias of any point");
            // AddEntries reads this set while it makes the pages, so @spell has to stand before
            // the @entries of the point's meridian.
            m_respelt.insert(point->name);
        } else {
            Refuse(fmt::format("{} means nothing here", directive));
        }
    }

    /// The first word of a heading. It goes into the key index and the XML as it is.
    std::string NameIn(std::string_view heading) const {
        std::string name(heading.substr(0, heading.find(' ')));
        // Brackets are ASCII, and no byte of a multi-byte UTF-8 character is, so erasing byte by
        // byte cannot damage a Chinese name. "[足三里] 足阳明胃经" gives 足三里.
        std::erase_if(name, [](char c) { return c == '[' || c == ']'; });
        if (name.empty() || name.find_first_of(":,<>&\"") != std::string::npos) {
            Refuse("a name is needed, without any of :,<>&\"");
        }
        return name;
    }

    void Open(Passage::Kind kind, std::string_view heading) {
        // The pointer leads into a vector that may move its elements when it grows, so it is good
        // only for the newest passage and is set anew with each.
        m_open =
            &m_sections.back().passages.emplace_back(Passage{kind, NameIn(heading), m_source, {}});
    }

    void AddEntries(const std::string& meridian) {
        if (std::ranges::count(kMeridians, meridian, &Meridian::code) == 0) {
            Refuse(meridian + " is not a meridian's code");
        }
        for (const Acupoint& point : m_points) {
            if (point.meridian->code != meridian) continue;
            const std::string& headword =
                m_respelt.contains(point.name) ? point.aliases.front() : point.name;
            // From here errors concern the table's row, and the new passages carry it as their
            // source. Read sets m_source again at the next line.
            m_source = point.source;
            std::vector<std::string> lines = EntryOf(point, headword);
            // What does not fit goes on to a second page, under the same name and so the same
            // label; the heading and the location always stay on the first, and the needling
            // with its cautions.
            std::vector<std::string> more;
            // Lines leave from the end until the page fits. If the cautions went last, the
            // needling must follow: of seven lines with one too many, two move. At three lines the
            // loop stops, and a page still too long is refused later, when it is set in columns.
            while (lines.size() > 3 && (!FitsOnAPage(PageOf(headword, lines)) ||
                                        (!more.empty() && more.front().starts_with(kCautions)))) {
                more.insert(more.begin(), lines.back());
                lines.pop_back();
            }
            AddPage(headword, lines);
            if (!more.empty()) {
                // The second page marks the headword again, since the edition refuses a page that
                // marks no point.
                more.insert(more.begin(), fmt::format("[{}]（续）", headword));
                AddPage(headword, more);
            }
        }
        m_open = nullptr;
    }

    Passage PageOf(const std::string& name, const std::vector<std::string>& lines) const {
        Passage page{Passage::Kind::Page, name, m_source, {}};
        for (const std::string& line : lines) page.lines.push_back(Parse(engine::ToUtf32(line)));
        return page;
    }

    void AddPage(const std::string& name, const std::vector<std::string>& lines) {
        Open(Passage::Kind::Page, name);
        for (const std::string& line : lines) AddLine(line);
    }

    void AddLine(std::string_view marked) {
        if (!m_open) Refuse("text outside any chapter or page");
        const Line& line = m_open->lines.emplace_back(Parse(engine::ToUtf32(marked)));
        if (m_open->kind == Passage::Kind::Chapter && LengthOf(line) > kSubtitleLength) {
            Refuse(fmt::format("a subtitle holds {} characters, not {}", kSubtitleLength,
                               LengthOf(line)));
        }
    }

    // Takes UTF-32 so that one step of the index is one character; over UTF-8, 足 would fall into
    // three atoms.
    Line Parse(std::u32string_view text) const {
        Line line;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == U']') Refuse("a ] without its [");
            if (text[i] != U'[') {
                line.push_back({engine::ToUtf8(text.substr(i, 1))});
                continue;
            }
            const std::size_t close = text.find(U']', i);
            if (close == text.npos) Refuse("a [ without its ]");
            const std::string name = engine::ToUtf8(text.substr(i + 1, close - i - 1));
            if (!m_names.contains(name)) Refuse(name + " is not the name of a point");
            line.push_back({name, true});
            // Lands on the ], and the loop's own step passes it. For "[足三里]" at 0, close is 4 and
            // the name is characters 1 to 3. A ] that the loop does meet is therefore a stray one.
            i = close;
        }
        return line;
    }

    const std::vector<Acupoint>& m_points;
    std::set<std::string> m_names;
    /// Points whose entry is headed by their first alias.
    std::set<std::string> m_respelt;
    // Starts with one unnamed section, so that back() is valid before the first @section.
    std::vector<Section> m_sections{1};
    /// The passage that takes the next line of text.
    Passage* m_open = nullptr;
    std::string m_source;
};

}  // namespace

int Atom::Length() const {
    // 足 counts 1; a character above U+FFFF is a surrogate pair and counts 2.
    return static_cast<int>(engine::ToUtf16(text).size());
}

int LengthOf(const Line& line) {
    int length = 0;
    for (const Atom& atom : line) length += atom.Length();
    return length;
}

std::vector<Section> ReadManuscript(const std::filesystem::path& file,
                                    const std::vector<Acupoint>& points) {
    return Reader(points).Read(file);
}

}  // namespace atlas::content
