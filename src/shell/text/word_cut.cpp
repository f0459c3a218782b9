/*
 * Builds a word whose class comes as text; its distance from the word before stays 0 until
 * SetOFF_TO_PREV is called.
 */
#include "shell/text/word_cut.h"

#include <stdexcept>

#include "engine/core/text.h"

namespace atlas {

WordCut::WordCut(std::u16string word, int len, std::string_view attr)
    : m_Word(std::move(word)), m_Len(len) {
    const std::optional<int> number = engine::ParseInt(attr);
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is no word class", attr));
    m_Attr = static_cast<Attribute>(*number);
}

}  // namespace atlas
