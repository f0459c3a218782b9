/*
 * Reads passages of a book's text around the places where a word occurs. Init builds the word map
 * on a worker, and lookups throw until one is in place. A passage is found by searching the raw
 * bytes outwards from an occurrence, then converted to UTF-16 and trimmed, optionally with the
 * cuts of the known words in it. QueryAndRemember keeps the occurrences of one word, and the
 * methods that take a page number index into that list.
 */
#include "book/library/book_extracter.h"

#include <algorithm>

#include "book/library/book_file.h"
#include "engine/core/async/workers.h"
#include "engine/core/text.h"

namespace atlas {
namespace {

constexpr std::u16string_view kFullStop = u"。";
// The length of U+3002 in UTF-8, needed because positions in the book are counted in bytes.
constexpr int kFullStopBytes = 3;

/// The lengths of word that a read by address looks for, in 16-bit units.
constexpr std::size_t kShortestWord = 2, kLongestWord = 7;

using Search = int (*)(const Utility::Bytes&, int from_pos, std::u16string_view, int nums);

/// How to find the two ends of a passage.
struct Bounding {
    // This one searches from the first byte of the occurrence, the other from its end, so the word
    // itself lies within the passage.
    Search before;
    Search after;
};
constexpr Bounding kByCharacters{Utility::GetIndexBeforeWords, Utility::GetIndexByWordsAfterwards};
constexpr Bounding kByPattern{Utility::GetPatternIndexForwards, Utility::GetPatternIndexAfterwards};

// The passage keeps its start and bytes beside the text, because the index speaks of byte offsets
// while words are compared in 16-bit units.
Passage ReadPassage(BookFile& file, int start, int end) {
    Passage passage{start, file.Read(start, end)};
    passage.text = engine::ToUtf16(passage.bytes);
    return passage;
}

Passage ReadAround(const engine::Path& path, const KeyPoint& index, Bounding bounding,
                   std::u16string_view bound, int num) {
    BookFile file(path);
    const int start = bounding.before(file.Bytes(), index.byte_start, bound, num);
    return ReadPassage(file, start, bounding.after(file.Bytes(), index.byte_end, bound, num));
}

// Includes the ideographic space U+3000, common as a paragraph indent in Chinese text.
bool IsWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x2000 && c <= 0x200A) ||
           std::u16string_view(u" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000").find(c) !=
               std::u16string_view::npos;
}

// The result is a view into the argument, so it must not outlive it. TrimWithWords relies on this
// to measure how much was cut from the front.
std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::u16string TextOf(const Passage& passage) {
    return std::u16string(Trimmed(passage.text));
}

}  // namespace

engine::Future<bool> BookExtracter::Init(engine::Path txt_path, const engine::Path& key_path) {
    m_RawTxtPath = std::move(txt_path);
    m_KeyIndexPath = key_path;

    engine::Future<bool> installed;
    // The worker gets only its own copy of the path and does not touch this object, which may be
    // gone before the map is built.
    engine::Workers::Run([key_path] {
        return std::make_shared<const WordMap>(BuildWordMap(key_path));
    }).Then([self = engine::Ref(this), installed](const auto& built) {
        try {
            if (!self) throw std::runtime_error("the book was closed before it was indexed");
            self->m_IndexMap = built.Get();
            // The remembered list lies inside the map just replaced, so the pointer must not
            // survive it.
            self->m_CurrentKeyPoints = nullptr;
            installed.Complete(true);
        } catch (...) {
            // Failures of the build, rethrown by Get, and the closing of the book both reach the
            // caller this way.
            installed.Fail(std::current_exception());
        }
    });
    return installed;
}

std::u16string BookExtracter::ReadByIndex(const KeyPoint& index, const std::u16string& splitters,
                                          int num) const {
    return TextOf(ReadAround(m_RawTxtPath, index, kByCharacters, splitters, num));
}

std::u16string BookExtracter::ReadByIndex(const KeyPoint& index, const std::u16string& splitters,
                                          int num, WordCutList& words) const {
    return TrimWithWords(ReadAround(m_RawTxtPath, index, kByCharacters, splitters, num), index,
                         words);
}

std::u16string BookExtracter::ReadByIndexPattern(const KeyPoint& index,
                                                 const std::u16string& pattern, int num) const {
    return TextOf(ReadAround(m_RawTxtPath, index, kByPattern, pattern, num));
}

std::u16string BookExtracter::ReadByIndexPattern(const KeyPoint& index,
                                                 const std::u16string& pattern, int num,
                                                 WordCutList& words) const {
    return TrimWithWords(ReadAround(m_RawTxtPath, index, kByPattern, pattern, num), index, words);
}

std::u16string BookExtracter::ReadSentenceByAddr(int start, int end, WordCutList& words) const {
    BookFile file(m_RawTxtPath);
    const Passage passage = ReadPassage(file, start, end);
    // An occurrence inside the passage is needed as an anchor, since its position in the key file
    // is where the cutting of words starts from. Without one the text is returned alone and the
    // list is null.
    if (const KeyPoint* known = FindOccurrenceIn(passage))
        return TrimWithWords(passage, *known, words);
    words = nullptr;
    return TextOf(passage);
}

std::u16string BookExtracter::ReadByIndex(const KeyPoint& index) const {
    BookFile file(m_RawTxtPath);
    const int start = kByPattern.before(file.Bytes(), index.byte_start, kFullStop, 1);
    const int stop = kByPattern.after(file.Bytes(), index.byte_end, kFullStop, 2);
    // The end is moved on by the size of one full stop: a stop position of 300 in a longer file
    // gives a read up to 303.
    return TextOf(ReadPassage(file, start, std::min(stop, file.Length()) + kFullStopBytes));
}

// Tries short words before long ones, each length from left to right, and returns the first hit. A
// word may be known from elsewhere in the book, so only an occurrence whose bytes lie within the
// passage counts. The result points into the word map and is valid until Init replaces it.
const KeyPoint* BookExtracter::FindOccurrenceIn(const Passage& passage) const {
    const auto inside = [&](const KeyPoint& point) {
        return point.byte_start >= passage.start && point.byte_end <= passage.End();
    };
    for (std::size_t length = kShortestWord; length <= kLongestWord; ++length) {
        // The substring that ends the passage is not tried.
        for (std::size_t at = 0; at + length < passage.text.size(); ++at) {
            const auto* points = Occurrences(passage.text.substr(at, length));
            if (!points) continue;
            const auto found = std::ranges::find_if(*points, inside);
            if (found != points->end()) return &*found;
        }
    }
    return nullptr;
}

std::u16string BookExtracter::TrimWithWords(const Passage& passage, const KeyPoint& known,
                                            WordCutList& words) const {
    words = GetCuttedWords(m_KeyIndexPath, passage, known.key_file_postion);
    const std::u16string_view trimmed = Trimmed(passage.text);
    if (!words->empty()) {
        WordCut& first = *words->front();
        const auto dropped = static_cast<int>(trimmed.data() - passage.text.data());
        // Cuts are measured on the untrimmed text, so the first offset loses the characters
        // dropped in front: 5 becomes 3 after two ideographic spaces are trimmed.
        first.SetOFF_TO_PREV(first.OFF_TO_PREV() - dropped);
    }
    return std::u16string(trimmed);
}

// An unknown word gives null, whereas asking before the map exists is a caller's error and throws.
const std::vector<KeyPoint>* BookExtracter::Occurrences(const std::u16string& word) const {
    if (!m_IndexMap) throw std::logic_error("the book's word map is not built");
    const auto found = m_IndexMap->find(word);
    return found == m_IndexMap->end() ? nullptr : &found->second;
}

const std::vector<KeyPoint>* BookExtracter::QueryAndRemember(
    const std::optional<std::u16string>& key) {
    // No key, or an unknown word, also clears what was remembered, so page requests then give
    // nothing.
    m_CurrentKeyPoints = key ? Occurrences(*key) : nullptr;
    return m_CurrentKeyPoints;
}

const KeyPoint* BookExtracter::Remembered(int page) const {
    // Pages count from 0: with three occurrences, 0 to 2 are valid and -1 or 3 gives null.
    if (!m_CurrentKeyPoints || page < 0 || page >= std::ssize(*m_CurrentKeyPoints)) return nullptr;
    return &(*m_CurrentKeyPoints)[page];
}

std::optional<std::string> BookExtracter::GetAffiliatedKeyword(int page) const {
    if (const KeyPoint* point = Remembered(page)) return point->knowledge_label;
    return std::nullopt;
}

std::optional<std::vector<std::string>> BookExtracter::GetAffiliatedKeywords() const {
    if (!m_CurrentKeyPoints) {
        engine::LogError("no word has been looked up");
        return std::nullopt;
    }
    std::vector<std::string> labels;
    // One label per occurrence in page order, repeats included, so that an index here is also a
    // page number.
    for (const KeyPoint& point : *m_CurrentKeyPoints) labels.push_back(point.knowledge_label);
    return labels;
}

std::optional<std::u16string> BookExtracter::ReadOnePage(int page) const {
    if (const KeyPoint* point = Remembered(page)) return ReadByIndex(*point);
    return std::nullopt;
}

std::optional<std::u16string> BookExtracter::ReadOnePage(const std::u16string& key) {
    // The word stays remembered after this call, so later requests by page number refer to it.
    QueryAndRemember(key);
    // A literal 0 also converts to a string through a null pointer, which would make the call
    // ambiguous on a non-const object. The const view leaves only the overload that takes a page.
    return std::as_const(*this).ReadOnePage(0);
}

}  // namespace atlas
