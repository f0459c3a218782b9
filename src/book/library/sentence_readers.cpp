/*
 * Turns stretches of the book into text ready for a page. The extracter finds the text,
 * InPageForms swaps characters, and LineConstrain then wraps the result. The swap keeps the
 * length, so word offsets stay right until the wrap, which gets the word list as well. The
 * vertical reader changes only the swap and the read by address.
 */
#include "book/library/sentence_readers.h"

#include <stdexcept>

#include "shell/text/text_layout.h"

namespace atlas {

SentenceReader::SentenceReader(int line_char_max, int line_max,
                               engine::Ref<BookExtracter> extracter)
    : m_Extrator(std::move(extracter)), m_LineCharMax(line_char_max), m_LineMax(line_max) {}

std::u16string SentenceReader::Shaped(std::u16string text) const {
    return Utility::LineConstrain(InPageForms(std::move(text)), m_LineCharMax, m_LineMax);
}

std::u16string SentenceReader::Shaped(std::u16string text, WordCutList& words) const {
    return Utility::LineConstrain(InPageForms(std::move(text)), m_LineCharMax, m_LineMax, words);
}

std::u16string SentenceReader::ReadSentence(const KeyPoint& point, const std::u16string& splitter,
                                            int num) {
    return Shaped(m_Extrator->ReadByIndex(point, splitter, num));
}

std::u16string SentenceReader::ReadSentence(const KeyPoint& point, const std::u16string& splitter,
                                            int num, WordCutList& words) {
    // The read is an argument, so it ends before Shaped is entered. Both take the same list by
    // reference, and the wrap therefore works on the words that the read left there.
    return Shaped(m_Extrator->ReadByIndex(point, splitter, num, words), words);
}

std::u16string SentenceReader::ReadSentenceByPattern(const KeyPoint& point,
                                                     const std::u16string& pattern, int num) {
    return Shaped(m_Extrator->ReadByIndexPattern(point, pattern, num));
}

std::u16string SentenceReader::ReadSentenceByPattern(const KeyPoint& point,
                                                     const std::u16string& pattern, int num,
                                                     WordCutList& words) {
    return Shaped(m_Extrator->ReadByIndexPattern(point, pattern, num, words), words);
}

std::u16string SentenceReader::ReadSentenceByAddr(int start, int end, WordCutList& words) {
    // Goes round Shaped, so neither line limit applies here.
    return m_Extrator->ReadSentenceByAddr(start, end, words);
}

SentenceVeticalTextReader::SentenceVeticalTextReader(std::u16string heng, std::u16string shu,
                                                     int line_char_max, int line_max,
                                                     engine::Ref<BookExtracter> extracter)
    : SentenceReader(line_char_max, line_max, std::move(extracter)),
      m_FromHeng(std::move(heng)),
      m_ToShu(std::move(shu)) {
    // Tests the members because the parameters have been moved from. Equal lengths make every
    // index found in m_FromHeng valid in m_ToShu.
    if (m_FromHeng.size() != m_ToShu.size()) {
        throw std::invalid_argument("each horizontal punctuation mark needs one vertical form");
    }
}

std::u16string SentenceVeticalTextReader::ReadSentenceByAddr(int start, int end,
                                                             WordCutList& words) {
    // The qualified call reaches the base's unwrapped read; a plain call would recurse.
    return Shaped(SentenceReader::ReadSentenceByAddr(start, end, words), words);
}

std::u16string SentenceVeticalTextReader::InPageForms(std::u16string text) const {
    for (char16_t& c : text) {
        const std::size_t at = m_FromHeng.find(c);
        // With heng "ab" and shu "xy", 'b' is found at 1 and becomes 'y'. Characters not in heng
        // stay.
        if (at != std::u16string::npos) c = m_ToShu[at];
    }
    return text;
}

}  // namespace atlas
