/*
 * Breaks UTF-16 text into lines, keeps indexed words in step with the breaks, and cuts spans out
 * of strings. Both LineConstrain overloads run Wrap, which ends each line with a line feed, and
 * then Finish, which may take the last one off. The overload with words also hears of each
 * inserted break and changes the caller's words in place. ConstrainString works apart from these
 * and measures display width.
 */
#include "shell/text/text_layout.h"

#include <functional>
#include <stdexcept>

#include "engine/core/text.h"

namespace atlas::Utility {
namespace {

bool PairAt(std::u16string_view text, std::size_t at) {
    return at + 1 < text.size() && engine::IsHighSurrogate(text[at]) &&
           engine::IsLowSurrogate(text[at + 1]);
}

struct Wrapped {
    /// Every line is followed by a line feed.
    std::u16string text;
    int lines = 0;
    bool at_limit = false;
    /// The last line written is the end of a last input line that is not empty.
    bool at_end_of_text = false;

    std::u16string Finish(bool keep_feed) && {
        if (!keep_feed) text.pop_back();
        return std::move(text);
    }
};

/// `on_break` hears where in `str` a line feed is inserted.
Wrapped Wrap(std::u16string_view str, int line_char_max, int line_max,
             const std::function<void(int)>& on_break) {
    Wrapped out;
    // With `<=`, empty input or input that ends in a line feed still gets its last, empty line;
    // `++at` steps over the feed.
    for (std::size_t at = 0; at <= str.size() && !out.at_limit; ++at) {
        const std::size_t line_end = std::min(str.find(u'\n', at), str.size());
        do {
            std::size_t length = std::min<std::size_t>(line_end - at, line_char_max);
            // A cut inside a pair moves back one unit. With room for one unit the whole pair is
            // taken, as a length of 0 would never advance.
            if (length > 0 && PairAt(str, at + length - 1)) length = length > 1 ? length - 1 : 2;
            out.text.append(str.substr(at, length)).push_back(u'\n');
            at += length;
            if (at < line_end && on_break) on_break(static_cast<int>(at));
            out.at_limit = ++out.lines == line_max;
            out.at_end_of_text = length > 0 && at == str.size();
        } while (at < line_end && !out.at_limit);
    }
    return out;
}

bool Holds(const WordCutList& words, int index) {
    return words && index >= 0 && index < std::ssize(*words);
}

}  // namespace

std::u16string ConstrainString(std::u16string_view str, int line_max_char) {
    if (line_max_char < 1) return std::u16string(str);
    std::u16string out;
    std::int64_t width = 0;
    for (std::size_t at = 0; at < str.size();) {
        const std::u16string_view character = str.substr(at, PairAt(str, at) ? 2 : 1);
        const int units = character.size() == 2 ? 2 : GetDispalyUnit(character[0]);
        width = character[0] == u'\n' ? 0 : width + units;
        // Widths count half ideographs: for a `line_max_char` of 2 the limit is 4, so "中文a"
        // reaches 5 at the "a" and becomes "中文\na", with the width back at 1.
        if (width > 2 * std::int64_t(line_max_char)) {
            out += u'\n';
            width = units;
        }
        out += character;
        at += character.size();
    }
    return out;
}

std::u16string LineConstrain(std::u16string_view str, int line_char_max, int line_max) {
    if (line_char_max <= 0) return std::u16string(str);
    Wrapped out = Wrap(str, line_char_max, line_max, nullptr);
    engine::LogError("LineConstrain {}\n,lines:{}", engine::ToUtf8(str), out.lines);
    const bool at_limit = out.at_limit;
    return std::move(out).Finish(at_limit);
}

std::u16string LineConstrain(std::u16string_view str, int line_char_max, int line_max,
                             const WordCutList& words_cut) {
    if (line_char_max <= 0) return std::u16string(str);
    // Positions are those of the unwrapped text: each word is placed before it is changed.
    int index = 0, word_start = 0, word_end = 0;
    std::shared_ptr<WordCut> word = RetrieveWord(words_cut, index, word_start, word_end);
    Wrapped out = Wrap(str, line_char_max, line_max, [&](int at) {
        // Passes the words that end at or before the break. At width 2, "abcdef" breaks at 2 and
        // 4, so two words of 3 units each grow to 4.
        while (word && word_end <= at)
            word = RetrieveWord(words_cut, ++index, word_start, word_end);
        if (!word) return;
        if (word_start < at) {
            word->SetLEN(word->LEN() + 1);
        } else {
            // A break right at a word's start counts as distance. Later words need no change,
            // being placed from this one's end.
            word->SetOFF_TO_PREV(word->OFF_TO_PREV() + 1);
        }
        Update(words_cut, index, word);
    });
    // At width 2 and limit 2, "abcd" gives "ab\ncd" here, but "ab\ncd\n" without words.
    const bool at_limit = out.at_limit && !out.at_end_of_text;
    return std::move(out).Finish(at_limit);
}

std::shared_ptr<WordCut> RetrieveWord(const WordCutList& words_cut, int this_word, int& word_start,
                                      int& word_end) {
    if (!Holds(words_cut, this_word) || !(*words_cut)[this_word]) return nullptr;
    const std::shared_ptr<WordCut>& word = (*words_cut)[this_word];
    // `word_end` has to come in as the end of the word before, or 0 for the first, so words are
    // taken in order. Distance 2 and length 4 after an end of 3 give 5 to 9.
    word_start = word_end + word->OFF_TO_PREV();
    word_end = word_start + word->LEN();
    return word;
}

void Update(const WordCutList& words_cut, int index, std::shared_ptr<WordCut> word) {
    if (Holds(words_cut, index)) (*words_cut)[index] = std::move(word);
}

std::u16string StringRemove(std::u16string_view str, char16_t first_s, char16_t last_e) {
    return StringRemove(str, std::u16string_view(&first_s, 1), std::u16string_view(&last_e, 1));
}

std::u16string StringRemove(std::u16string_view str, std::u16string_view first_s,
                            std::u16string_view last_e) {
    std::size_t begin = str.find(first_s);
    const std::size_t last = str.rfind(last_e);
    // A missing `last_e` makes the end 0, which throws unless the span begins at 0 too; then
    // nothing is removed.
    std::size_t end = last == str.npos ? 0 : last + last_e.size();
    if (begin == str.npos || end < begin) throw std::out_of_range("StringRemove: no such span");
    // Both ends move outward rather than leave half a pair. An empty span skips this, since `end -
    // 1` would wrap at 0.
    if (begin < end) {
        if (begin > 0 && PairAt(str, begin - 1)) --begin;
        if (PairAt(str, end - 1)) ++end;
    }
    return std::u16string(str).erase(begin, end - begin);
}

}  // namespace atlas::Utility
