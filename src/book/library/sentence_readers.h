#pragma once

#include <string>

#include "book/library/book_extracter.h"
#include "script/knowledge_sentence.h"

namespace atlas {

/// The chapter page's reader. It wraps what it reads to `line_max` lines of `line_char_max` units
/// and drops the rest; only a read by address comes back whole, for the subtitles to cut up.
/// Once the book is closed every read throws.
class SentenceReader : public IKnowledgeSentence {
public:
    SentenceReader(int line_char_max, int line_max, engine::Ref<BookExtracter> extracter);

    std::u16string ReadSentence(const KeyPoint& point, const std::u16string& splitter,
                                int num) override;
    std::u16string ReadSentence(const KeyPoint& point, const std::u16string& splitter, int num,
                                WordCutList& words) override;
    std::u16string ReadSentenceByPattern(const KeyPoint& point, const std::u16string& pattern,
                                         int num) override;
    std::u16string ReadSentenceByPattern(const KeyPoint& point, const std::u16string& pattern,
                                         int num, WordCutList& words) override;
    std::u16string ReadSentenceByAddr(int start, int end, WordCutList& words) override;

    int AllocWordsCutSlot() override { return m_WordCuts.AllocWordsCutSlot(); }
    WordCutList GetWordsCut(int index) const override { return m_WordCuts.GetWordsCut(index); }
    void SetWordsCut(int slot, WordCutList words) override {
        m_WordCuts.SetWordsCut(slot, std::move(words));
    }

protected:
    std::u16string Shaped(std::u16string text) const;
    /// Keeps `words` in step with the line breaks.
    std::u16string Shaped(std::u16string text, WordCutList& words) const;

private:
    /// The text in the forms that the page prints, at the same length.
    virtual std::u16string InPageForms(std::u16string text) const { return text; }

    engine::Ref<BookExtracter> m_Extrator;
    int m_LineCharMax;
    int m_LineMax;
    WordsCutSlots m_WordCuts;
};

/// The acupoint pages' reader: every read is wrapped into columns, with vertical punctuation.
class SentenceVeticalTextReader final : public SentenceReader {
public:
    /// Each character of `heng` is printed as the one at the same place in `shu`. Throws
    /// std::invalid_argument if their lengths differ.
    SentenceVeticalTextReader(std::u16string heng, std::u16string shu, int line_char_max,
                              int line_max, engine::Ref<BookExtracter> extracter);

    std::u16string ReadSentenceByAddr(int start, int end, WordCutList& words) override;

private:
    std::u16string InPageForms(std::u16string text) const override;

    std::u16string m_FromHeng;
    std::u16string m_ToShu;
};

}  // namespace atlas
