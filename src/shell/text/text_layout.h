#pragma once

#include <string>
#include <string_view>

#include "shell/text/word_cut.h"

/// Line breaking for narrow and vertical layouts. Lengths count 16-bit units, and no break ever
/// falls inside a surrogate pair.
namespace atlas::Utility {

/// 2 for a common CJK ideograph, else 1.
constexpr int GetDispalyUnit(char16_t c) {
    return c >= 0x4E00 && c <= 0x9FBB ? 2 : 1;
}

/// Wraps to the width of `line_max_char` ideographs; below 1 nothing is wrapped.
std::u16string ConstrainString(std::u16string_view str, int line_max_char);

/// Cuts each line into pieces of `line_char_max` units, and stops after `line_max` lines if that is
/// above 0. Output that stopped there ends with a line feed. A width below 1 changes nothing.
std::u16string LineConstrain(std::u16string_view str, int line_char_max, int line_max);
/// The same, and moves or stretches the words, if any, over the inserted breaks. Output that
/// reaches the line limit just as the input ends has no final line feed.
std::u16string LineConstrain(std::u16string_view str, int line_char_max, int line_max,
                             const WordCutList& words_cut);

/// The word at `this_word`, with the two positions moved on from the end of the word before it.
/// Null, with the positions untouched, when there is none.
std::shared_ptr<WordCut> RetrieveWord(const WordCutList& words_cut, int this_word, int& word_start,
                                      int& word_end);
/// Does nothing for an index outside the list.
void Update(const WordCutList& words_cut, int index, std::shared_ptr<WordCut> word);

/// Without the span from the first `first_s` through the last `last_e`. Throws `std::out_of_range`
/// when there is no `first_s`, or the span would have a negative length.
std::u16string StringRemove(std::u16string_view str, char16_t first_s, char16_t last_e);
/// The same for characters that may take two units.
std::u16string StringRemove(std::u16string_view str, std::u16string_view first_s,
                            std::u16string_view last_e);

}  // namespace atlas::Utility
