/*
 * Reads the key index in two ways: whole, into a map from each word to its occurrences, and in
 * part, to cut one passage into its words. The map notes a byte position for every line, and
 * GetCuttedWords starts from such a position, so a passage costs only the lines around it.
 * WordCollector walks back from there and then forward, giving each word its distance from the end
 * of the word before. Both ways parse a line with KeyLine, which throws BookFormatError on a
 * malformed one.
 */
#include "book/library/key_index.h"

#include <algorithm>
#include <array>

#include "book/library/book_file.h"
#include "book/library/book_format_error.h"
#include "engine/core/text.h"

namespace atlas {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";
constexpr int kLineEndBytes = kLineEnd.size();
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// One line of the index. It points into the text it was made from.
class KeyLine {
public:
    // The order is that of the fields in a line, as each value is an index into m_Fields:
    // "w:5,7,15,21,n,a" has characters 5 to 7, bytes 15 to 21, attribute n and label a.
    enum Field {
        CHAR_START_INDEX,
        CHAR_END_INDEX,
        BYTE_START_INDEX,
        BYTE_END_INDEX,
        WORD_ATTR,
        WORD_LABEL
    };

    explicit KeyLine(std::string_view line) : m_Line(line) {
        std::size_t at = line.find(':');
        m_Word = line.substr(0, at);
        // Here `at` stands on the separator before the field; if the last search found none, the
        // line is too short. Text after a sixth comma is dropped.
        for (std::string_view& field : m_Fields) {
            if (at == std::string_view::npos) Fail("has too few fields");
            const std::size_t begin = at + 1;
            at = line.find(',', begin);
            field = line.substr(begin, at - begin);
        }
    }

    std::u16string Word() const { return engine::ToUtf16(m_Word); }
    std::string_view Text(Field field) const { return m_Fields[field]; }
    int Number(Field field) const {
        const std::optional<int> number = engine::ParseInt(m_Fields[field]);
        if (!number) Fail("has a field that is no number");
        return *number;
    }

    [[noreturn]] void Fail(std::string_view why) const {
        constexpr std::size_t kQuotedUnits = 80;
        throw BookFormatError(
            fmt::format("the key index line \"{}\" {}",
                        engine::ToUtf8(engine::Left(engine::ToUtf16(m_Line), kQuotedUnits)), why));
    }

private:
    std::string_view m_Line;
    std::string_view m_Word;
    std::array<std::string_view, WORD_LABEL + 1> m_Fields;
};

/// Gathers a passage's words from the lines before a known one, and then from that line on.
class WordCollector {
public:
    WordCollector(const engine::Path& key_path, const Passage& passage)
        : m_Index(key_path), m_Passage(passage) {}

    // `position` must be the start of a line. Lines come nearest first, so a word's offset can be
    // set only once the line before it has been read.
    void TakeLinesBefore(int position) {
        int front_char_start = 0, front_byte_start = 0;
        while (position > kLineEndBytes) {
            const int end = position - kLineEndBytes;
            position = Utility::GetPatternIndexForwards(m_Index.Bytes(), end, kLineEnd, 1);
            const std::string text = m_Index.Read(position, end);
            const KeyLine line(text);
            if (line.Number(KeyLine::BYTE_START_INDEX) < m_Passage.start) break;

            const int char_end = line.Number(KeyLine::CHAR_END_INDEX);
            // The first line read is the one right before the known line; its end is what
            // TakeLinesFrom measures from.
            if (m_Words.empty()) {
                m_PreviousEnd = char_end;
            } else {
                m_Words.back()->SetOFF_TO_PREV(Distance(line, char_end, front_char_start));
            }
            m_Words.push_back(CutOf(line));
            front_char_start = line.Number(KeyLine::CHAR_START_INDEX);
            front_byte_start = line.Number(KeyLine::BYTE_START_INDEX);
        }
        if (m_Words.empty()) return;

        // The first word has no word before it, so its offset is the length of the text since the
        // passage's start, in UTF-16 units: six bytes that hold two characters of three bytes each
        // give 2.
        const auto lead =
            std::string_view(m_Passage.bytes).substr(0, front_byte_start - m_Passage.start);
        m_Words.back()->SetOFF_TO_PREV(static_cast<int>(engine::ToUtf16(lead).size()));
        std::ranges::reverse(m_Words);
    }

    void TakeLinesFrom(int position) {
        while (position < m_Index.Length()) {
            const int end =
                Utility::GetPatternIndexAfterwards(m_Index.Bytes(), position, kLineEnd, 1);
            const std::string text = m_Index.Read(position, end);
            const KeyLine line(text);
            if (line.Number(KeyLine::BYTE_END_INDEX) > m_Passage.End()) break;

            const auto cut = CutOf(line);
            // With nothing gathered before, the offset comes from searching the passage text for
            // the word. Otherwise a word that starts at 15 after one that ends at 12 gets 3.
            cut->SetOFF_TO_PREV(m_Words.empty() ? static_cast<int>(m_Passage.text.find(cut->WORD()))
                                                : Distance(line, m_PreviousEnd,
                                                           line.Number(KeyLine::CHAR_START_INDEX)));
            m_Words.push_back(cut);
            m_PreviousEnd = line.Number(KeyLine::CHAR_END_INDEX);
            position = end + kLineEndBytes;
        }
    }

    WordCuts Words() && { return std::move(m_Words); }

private:
    std::shared_ptr<WordCut> CutOf(const KeyLine& line) const {
        const int len = Distance(line, line.Number(KeyLine::CHAR_START_INDEX),
                                 line.Number(KeyLine::CHAR_END_INDEX));
        return std::make_shared<WordCut>(line.Word(), len, line.Text(KeyLine::WORD_ATTR));
    }

    /// Between two character offsets. Callers add these up, so a wild one must not get through.
    int Distance(const KeyLine& line, int from, int to) const {
        // Widened first, since the difference of two ints can overflow.
        const std::int64_t units = std::int64_t{to} - from;
        if (std::abs(units) > std::ssize(m_Passage.text)) line.Fail("does not fit the text");
        return static_cast<int>(units);
    }

    BookFile m_Index;
    const Passage& m_Passage;
    WordCuts m_Words;
    int m_PreviousEnd = 0;
};

}  // namespace

WordMap BuildWordMap(const engine::Path& key_path) {
    const std::string bytes = engine::ReadFile(key_path);
    std::string_view rest = bytes;
    // Left in, the mark would become part of the first word.
    if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());

    WordMap map;
    for (std::int64_t position = 0; !rest.empty();) {
        std::string_view text = rest.substr(0, rest.find('\n'));
        // The last line may have no line feed; the minimum keeps the cut within the text.
        rest.remove_prefix(std::min(text.size() + 1, rest.size()));
        if (text.ends_with('\r')) text.remove_suffix(1);

        // An empty line fails here as well, for it has no colon.
        const KeyLine line(text);
        map[line.Word()].push_back({
            .str_start = line.Number(KeyLine::CHAR_START_INDEX),
            .str_end = line.Number(KeyLine::CHAR_END_INDEX),
            .byte_start = line.Number(KeyLine::BYTE_START_INDEX),
            .byte_end = line.Number(KeyLine::BYTE_END_INDEX),
            .key_file_postion = position,
            .knowledge_label = std::string(line.Text(KeyLine::WORD_LABEL)),
        });
        position += std::ssize(text) + kLineEndBytes;
    }
    return map;
}

WordCutList GetCuttedWords(const engine::Path& key_path, const Passage& passage,
                           std::int64_t key_file_postion) {
    WordCollector collector(key_path, passage);
    // Backward first: that call puts m_Words in text order and sets m_PreviousEnd, on which the
    // forward one builds.
    collector.TakeLinesBefore(static_cast<int>(key_file_postion));
    collector.TakeLinesFrom(static_cast<int>(key_file_postion));
    return std::make_shared<WordCuts>(std::move(collector).Words());
}

}  // namespace atlas
