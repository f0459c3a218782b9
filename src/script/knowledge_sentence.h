#pragma once

#include <string>
#include <vector>

#include "script/key_point.h"
#include "shell/text/word_cut.h"

namespace atlas {

/// What a script reads the book through. A reader shapes the text for the page that will show it,
/// and keeps numbered slots of words, which is how a script carries them from call to call.
///
/// The reads that take `words` replace it with the words of the text they return.
class IKnowledgeSentence {
public:
    /// The slot store of a reader.
    class WordsCutSlots {
    public:
        int AllocWordsCutSlot() { return m_Alloced++; }
        WordCutList GetWordsCut(int index) const;
        void SetWordsCut(int slot, WordCutList words);

    private:
        std::vector<WordCutList> m_WordCuts;
        int m_Alloced = 0;
    };

    virtual ~IKnowledgeSentence() = default;

    /// The text around `point`, out to the `num`-th character of `splitter` on either side.
    virtual std::u16string ReadSentence(const KeyPoint& point, const std::u16string& splitter,
                                        int num) = 0;
    virtual std::u16string ReadSentence(const KeyPoint& point, const std::u16string& splitter,
                                        int num, WordCutList& words) = 0;
    /// The same, out to the `num`-th occurrence of the whole of `pattern`.
    virtual std::u16string ReadSentenceByPattern(const KeyPoint& point,
                                                 const std::u16string& pattern, int num) = 0;
    virtual std::u16string ReadSentenceByPattern(const KeyPoint& point,
                                                 const std::u16string& pattern, int num,
                                                 WordCutList& words) = 0;
    /// The text of a byte range. `words` becomes null if no indexed word is found in it.
    virtual std::u16string ReadSentenceByAddr(int start, int end, WordCutList& words) = 0;

    /// Slots are numbered from 0.
    virtual int AllocWordsCutSlot() = 0;
    /// Null for any slot that holds nothing, whether it exists or not.
    virtual WordCutList GetWordsCut(int index) const = 0;
    /// A slot that has not been handed out yet is ignored; a negative one throws std::out_of_range.
    virtual void SetWordsCut(int slot, WordCutList words) = 0;
};

}  // namespace atlas
