/*
 * Keeps word lists by slot number, growing the store only when one is written.
 */
#include "script/knowledge_sentence.h"

#include <stdexcept>

namespace atlas {

WordCutList IKnowledgeSentence::WordsCutSlots::GetWordsCut(int index) const {
    return index >= 0 && index < std::ssize(m_WordCuts) ? m_WordCuts[index] : nullptr;
}

void IKnowledgeSentence::WordsCutSlots::SetWordsCut(int slot, WordCutList words) {
    if (slot < 0) throw std::out_of_range("no word slot " + std::to_string(slot));
    if (slot >= m_Alloced) return;
    // Allocation only counts, so a first write to slot 2 makes three entries, with 0 and 1 null.
    if (slot >= std::ssize(m_WordCuts)) m_WordCuts.resize(slot + 1);
    m_WordCuts[slot] = std::move(words);
}

}  // namespace atlas
