/*
 * Builds the book's text, key index, tree and chapter scripts from the manuscript. The constructor
 * walks sections, passages, lines and atoms once, appending to a single text and noting offsets as
 * it grows; a node is made only when its contents are in, because its end is the text's length at
 * that moment. MakeBook checks that the points of the table have pages before the first file is
 * written, so a refused manuscript leaves the earlier book in place.
 */
#include <algorithm>
#include <set>

#include "content/book/columns.h"
#include "content/steps.h"
#include "engine/core/text.h"

namespace atlas::content {
namespace {

constexpr std::string_view kTitle = "针灸大成";
/// The page scripts read from one of these to the next.
constexpr std::string_view kPassageEnd = "\n\n";
/// The key index's class for the name of a point.
constexpr int kAcupointWord = 1;

/// The four files of a book, grown together so that their offsets agree.
class Edition {
public:
    explicit Edition(const std::vector<Section>& sections) {
        std::string nodes;
        for (const Section& section : sections) nodes += AddSection(section);
        m_tree = fmt::format("<Root {}>\n{}</Root>\n", NodeFrom(0, kTitle), nodes);
    }

    /// The app looks for a point's name, then for its first alias.
    bool HasPageFor(const Acupoint& point) const {
        return m_paged.contains(point.name) ||
               (!point.aliases.empty() && m_paged.contains(point.aliases.front()));
    }

    void Write(const engine::Path& stem) const {
        engine::WriteFileAtomically(stem.string() + ".txt", m_text);
        engine::WriteFileAtomically(stem.string() + "_key.txt", m_key_index);
        engine::WriteFileAtomically(stem.string() + ".xml", m_tree);
        engine::WriteFileAtomically(
            stem.string() + ".scripts.xml",
            fmt::format("<Scripts>\n  <PreExeScripts/>\n  <ChapterScripts>\n{}"
                        "  </ChapterScripts>\n</Scripts>\n",
                        m_chapters));
    }

private:
    /// The attributes of a new node that reaches from `start` to the end of the text so far.
    std::string NodeFrom(std::size_t start, std::string_view name) {
        // Ids follow the order in which nodes are finished: two passages before the first section
        // get 1 and 2, a section with one passage gets 4 after that passage's 3, and the root
        // comes last with 5.
        return fmt::format(R"(name="{}" seq_id="{}" start="{}" end="{}")", name, ++m_last_id, start,
                           m_text.size());
    }

    // Text must go in only through here, or the two running lengths part: 针 adds 3 bytes to m_text
    // but 1 to m_units.
    void Append(std::string_view text) {
        m_text += text;
        m_units += engine::ToUtf16(text).size();
    }

    std::string AddSection(const Section& section) {
        const std::size_t start = m_text.size();
        std::string nodes;
        for (const Passage& passage : section.passages) {
            nodes += (section.name.empty() ? "  " : "    ") + AddPassage(passage);
            // Added after the passage's node is made, so it lies outside the passage but inside a
            // named section. A first passage of 10 bytes reaches from 0 to 10, and the next starts
            // at 12.
            Append(kPassageEnd);
        }
        if (section.name.empty()) return nodes;
        return fmt::format("  <Section {}>\n{}  </Section>\n", NodeFrom(start, section.name),
                           nodes);
    }

    std::string AddPassage(const Passage& passage) {
        const std::size_t start = m_text.size();
        // A chapter's lines are not set in columns, and its names do not enter m_paged: being
        // walked in a chapter does not give a point its page.
        if (passage.kind == Passage::Kind::Chapter) {
            if (AddLines(passage.lines, passage).size() < 2) {
                Refuse(passage, "must mark two points to walk between");
            }
            const std::string node = NodeFrom(start, passage.name);
            // NodeFrom has just set m_last_id to this chapter's id; a node made in between would
            // tie the script to the wrong one.
            m_chapters +=
                fmt::format("    <Script file=\"chapter.script\" id=\"{}\"/>\n", m_last_id);
            return fmt::format("<Chapter {}/>\n", node);
        }

        const bool set = passage.kind == Passage::Kind::Set;
        const std::vector<std::string> words = AddLines(SetInColumns(passage), passage);
        if (words.empty()) Refuse(passage, "marks no point, so nothing leads to it");
        if (set && words.size() < 2) Refuse(passage, "must mark two points to walk between");
        // Repeats matter within one page only. The same name may head several pages, as it does
        // when a long entry runs on to a second.
        for (const std::string& word : words) {
            if (std::ranges::count(words, word) > 1) {
                Refuse(passage, "marks " + word + " twice, and would be shown twice");
            }
            m_paged.insert(word);
        }
        return fmt::format("<Page {} need=\"true\" script=\"{}\"/>\n",
                           NodeFrom(start, passage.name), set ? "set.script" : "page.script");
    }

    /// Returns the names that the lines mark, in order.
    std::vector<std::string> AddLines(const std::vector<Line>& lines, const Passage& passage) {
        const std::size_t start = m_text.size();
        std::vector<std::string> words;
        for (const Line& line : lines) {
            // Newlines go between lines and not after the last. They pass through Append too, so
            // they count in the offsets of the names that follow.
            if (m_text.size() > start) Append("\n");
            for (const Atom& atom : line) {
                if (atom.indexed) {
                    // The reader places a passage's first name by searching for its text.
                    if (words.empty() && m_text.find(atom.text, start) != std::string::npos) {
                        Refuse(passage, "has " + atom.text + " unmarked before its first mark");
                    }
                    // Must come before the name itself is appended, while both lengths still give
                    // its start. 足三里 at unit 10 and byte 30 gives 10,13,30,39: 3 units, but 9
                    // bytes.
                    m_key_index +=
                        fmt::format("{}:{},{},{},{},{},{}\r\n", atom.text, m_units,
                                    m_units + atom.Length(), m_text.size(),
                                    m_text.size() + atom.text.size(), kAcupointWord, passage.name);
                    words.push_back(atom.text);
                }
                Append(atom.text);
            }
        }
        return words;
    }

    [[noreturn]] static void Refuse(const Passage& passage, std::string_view cause) {
        throw std::runtime_error(fmt::format("{}: {} {}", passage.source, passage.name, cause));
    }

    std::string m_text, m_key_index, m_tree, m_chapters;
    /// The length of the text in 16-bit units.
    std::size_t m_units = 0;
    int m_last_id = 0;
    std::set<std::string> m_paged;
};

}  // namespace

void MakeBook(const Places& places) {
    const engine::Path source = places.content / "book.txt";
    const std::vector<Acupoint> points = ReadAcupoints(places.content / "acupoints.tsv");
    const Edition edition(ReadManuscript(source, points));
    for (const Acupoint& point : points) {
        if (!edition.HasPageFor(point))
            throw engine::FileError(source, "has no page for " + point.name);
    }
    edition.Write(places.package / "books/zjdc/zjdc");
}

}  // namespace atlas::content
