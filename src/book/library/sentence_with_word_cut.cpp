/*
 * Collects a sentence's words, keeping acupoint words in a second list that shares the same
 * objects.
 */
#include "book/library/sentence_with_word_cut.h"

namespace atlas {

std::shared_ptr<WordCut> SentenceWithWordCut::Add(std::shared_ptr<WordCut> word) {
    if (m_Words.empty()) {
        // The clone leaves the chapter's word unchanged: with an offset of 12 and a start of 9,
        // the copy gets 3.
        word = word->Clone();
        word->SetOFF_TO_PREV(word->OFF_TO_PREV() - m_StartOff);
    }
    m_Words.push_back(word);
    return word;
}

void SentenceWithWordCut::Accept(const std::shared_ptr<SceneObjectWord>& word) {
    m_ObjWords.push_back(std::static_pointer_cast<SceneObjectWord>(Add(word)));
}

std::vector<engine::Ref<engine::SceneObject>> SentenceWithWordCut::Objects() const {
    std::vector<engine::Ref<engine::SceneObject>> objects;
    for (const auto& word : m_ObjWords) objects.push_back(word->Obj());
    return objects;
}

}  // namespace atlas
