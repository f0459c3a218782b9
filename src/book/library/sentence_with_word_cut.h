#pragma once

#include <memory>
#include <string>
#include <vector>

#include "book/library/scene_object_word.h"
#include "shell/text/word_cut.h"

namespace atlas {

/// One sentence of a chapter, with its words placed from the sentence's own start.
class SentenceWithWordCut final : public IWordContainer {
public:
    /// `start_off` is how far the sentence starts after the last word of earlier sentences.
    SentenceWithWordCut(std::u16string sentence, int start_off)
        : m_Sentence(std::move(sentence)), m_StartOff(start_off) {}

    /// Gives what was added: for the first word, a copy that is rebased.
    std::shared_ptr<WordCut> Add(std::shared_ptr<WordCut> word);
    void Accept(const std::shared_ptr<WordCut>& word) override { Add(word); }
    void Accept(const std::shared_ptr<SceneObjectWord>& word) override;

    const std::u16string& Sentence() const { return m_Sentence; }
    const atlas::WordCuts& WordCuts() const { return m_Words; }
    /// The objects of its acupoint words, in order.
    std::vector<engine::Ref<engine::SceneObject>> Objects() const;

private:
    std::u16string m_Sentence;
    int m_StartOff;
    atlas::WordCuts m_Words;
    std::vector<std::shared_ptr<SceneObjectWord>> m_ObjWords;
};

}  // namespace atlas
