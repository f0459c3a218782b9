/*
 * Carries out script operations for a page: text is read around the key point through the reader
 * and drawn on the page surface. Reads that name a slot leave their words there for later calls to
 * pick up by number, so a script must allocate a slot before reading into it. The reader is owned,
 * but the surface is held weakly and locked anew for each use, since a button can call back after
 * the run.
 */
#include "script/functions/knowledge_runtime_instruction_set.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "script/functions/arguments.h"
#include "script/machine/traced.h"
#include "shell/text/text_layout.h"

namespace atlas::book_reader {
namespace {

using Text = IInstructionSet1::Text;

Text Replaced(std::u16string_view text, std::u16string_view from, std::u16string_view to) {
    // The search runs on UTF-8 bytes. No character's encoding occurs inside another's, so a match
    // covers whole characters.
    return engine::ToUtf16(
        engine::ReplaceAll(engine::ToUtf8(text), engine::ToUtf8(from), engine::ToUtf8(to)));
}

void TraceRead(const auto& first, const auto& second, const auto& third) {
    engine::LogTrace("KnowledgeParseCommander.sentence {} {} {}", first, second, third);
}

}  // namespace

void KnowledgeRuntimeInstructionSet::SetImplement(std::shared_ptr<IKnowledgeSentence> reader) {
    m_SentenceReader = std::move(reader);
}

void KnowledgeRuntimeInstructionSet::SetImplement(std::weak_ptr<IShowSentence> shower) {
    m_SentenceShower = std::move(shower);
}

void KnowledgeRuntimeInstructionSet::AddRetrieveOpListener(OnNeedRetrieveOp listener) {
    Shower()->GetRetrieveOpManer().AddNeedRetrieveOpListener(std::move(listener));
}

IKnowledgeSentence& KnowledgeRuntimeInstructionSet::Reader() const {
    if (!m_SentenceReader) throw ScriptError("the script has no sentence reader");
    return *m_SentenceReader;
}

std::shared_ptr<IShowSentence> KnowledgeRuntimeInstructionSet::Shower() const {
    // The returned pointer keeps the page alive while the caller uses it, even if its owner lets
    // go meanwhile.
    auto shower = m_SentenceShower.lock();
    if (!shower) throw ScriptError("the script has no page to draw on");
    return shower;
}

const KeyPoint& KnowledgeRuntimeInstructionSet::Point() const {
    if (!m_KeyPoint) throw ScriptError("the script has no key word to read around");
    return *m_KeyPoint;
}

WordCutList KnowledgeRuntimeInstructionSet::WordsIn(const Value& slot) const {
    return Reader().GetWordsCut(Integer(slot));
}

Text KnowledgeRuntimeInstructionSet::ReadInto(int slot,
                                              const std::function<Text(WordCutList&)>& read) const {
    WordCutList words = Reader().GetWordsCut(slot);
    Text text = read(words);
    // Reached only if the read succeeds; when it throws, the slot is not set.
    Reader().SetWordsCut(slot, std::move(words));
    return text;
}

Text KnowledgeRuntimeInstructionSet::Escape(Text text) {
    // Each pass turns two typed characters into one, so a\nb shrinks from 4 units to 3. Other
    // backslash sequences stay as written.
    text = Replaced(text, u"\\n", u"\n");
    text = Replaced(text, u"\\t", u"\t");
    text = Replaced(text, u"\\r", u"\r");
    return Replaced(text, u"\\v", u"\v");
}

WordCutList KnowledgeRuntimeInstructionSet::FilterXuewei(const WordCuts& words) {
    auto kept = std::make_shared<WordCuts>();
    int carry = 0;
    for (const auto& word : words) {
        if (word->ATTR() == WordCut::XUE_WEI) {
            // Cloned because the offset is changed next, and the source slot still holds the
            // original words.
            kept->push_back(word->Clone());
            // Offsets are relative to the word before, so a kept word must also span the words
            // dropped in front of it. If a dropped word has END_TO_PREV 5 and the next kept one
            // OFF_TO_PREV 3, the copy gets 8. The exchange resets the carry, so the following kept
            // word is not shifted again.
            kept->back()->SetOFF_TO_PREV(word->OFF_TO_PREV() + std::exchange(carry, 0));
        } else {
            carry += word->END_TO_PREV();
        }
    }
    return kept;
}

Value KnowledgeRuntimeInstructionSet::sentence(int num, const Text& splitter, const Value& key) {
    // The key is only traced. What is read depends on Point(), the splitter and `num`.
    TraceRead(num, Traced(splitter), Traced(key));
    return Reader().ReadSentence(Point(), Escape(splitter), num);
}

Value KnowledgeRuntimeInstructionSet::sentence(int num, const Text& splitter, const Value& key,
                                               const Value& slot) {
    TraceRead(num, Traced(splitter), Traced(key));
    // The slot number is parsed before the read begins, so a malformed one throws without reaching
    // the reader.
    return ReadInto(Integer(slot), [&](WordCutList& words) {
        return Reader().ReadSentence(Point(), Escape(splitter), num, words);
    });
}

Value KnowledgeRuntimeInstructionSet::sentence_pattern(int num, const Text& pattern,
                                                       const Value& key) {
    TraceRead(num, Traced(pattern), Traced(key));
    return Reader().ReadSentenceByPattern(Point(), Escape(pattern), num);
}

Value KnowledgeRuntimeInstructionSet::sentence_pattern(int num, const Text& pattern,
                                                       const Value& key, const Value& slot) {
    TraceRead(num, Traced(pattern), Traced(key));
    return ReadInto(Integer(slot), [&](WordCutList& words) {
        return Reader().ReadSentenceByPattern(Point(), Escape(pattern), num, words);
    });
}

Value KnowledgeRuntimeInstructionSet::sentence_addr(int start, int end, int slot) {
    TraceRead(start, end, slot);
    // Works from the given range alone, so it needs no key point and can serve a chapter. If no
    // indexed word is found, the slot ends up null.
    return ReadInto(
        slot, [&](WordCutList& words) { return Reader().ReadSentenceByAddr(start, end, words); });
}

Value KnowledgeRuntimeInstructionSet::show_sentence(const Value& text) {
    Shower()->ShowSentence(text);
    return {};
}

Value KnowledgeRuntimeInstructionSet::show_sentence(const Value& text, const Value& slot) {
    Shower()->ShowSentence(text, WordsIn(slot));
    return {};
}

Value KnowledgeRuntimeInstructionSet::add_button(const Text& name, const Text& action,
                                                 Arguments param_copy) {
    // The action is looked up now, not when the button is pressed. An unknown name still adds a
    // button, and pressing it only logs an error.
    Shower()->AddButton(name, [function = AddrOf(action), action, args = std::move(param_copy)] {
        if (function) {
            function(args);
        } else {
            engine::LogError("the button has no action '{}' to run", Traced(action));
        }
    });
    return {};
}

Value KnowledgeRuntimeInstructionSet::scatter(const Value& function, const Value& slot) {
    Shower()->Scatter(function, WordsIn(slot));
    return {};
}

Value KnowledgeRuntimeInstructionSet::transfer_xuewei(const Value& slot) {
    Shower()->TransferXuewei(WordsIn(slot));
    return {};
}

Value KnowledgeRuntimeInstructionSet::transfer_chapter(const Value& chapter, int slot,
                                                       const Text& splitter) {
    // The chapter must be present, while an empty slot is passed on as a null list.
    Shower()->TransferXuewei(Reader().GetWordsCut(slot), Present(chapter), Escape(splitter));
    return {};
}

Value KnowledgeRuntimeInstructionSet::alloc_words_cut() {
    // Slot numbers travel through scripts as decimal text, which Integer turns back into a number.
    return engine::ToUtf16(std::to_string(Reader().AllocWordsCutSlot()));
}

Value KnowledgeRuntimeInstructionSet::filter_xuewei(const Value& src, const Value& dst) {
    // Holding the list here lets `src` and `dst` name the same slot: the old words live until the
    // filtered copy is stored.
    const WordCutList words = WordsIn(src);
    if (!words) throw ScriptError(fmt::format("word slot {} is empty", Traced(src)));
    Reader().SetWordsCut(Integer(dst), FilterXuewei(*words));
    // Returning the target slot lets a script pass this call straight on as a slot argument.
    return dst;
}

Value KnowledgeRuntimeInstructionSet::string_remove(const Value& str, const Text& first_s,
                                                    const Text& last_e) {
    return Utility::StringRemove(Present(str), first_s, last_e);
}

Value KnowledgeRuntimeInstructionSet::string_replace(const Value& str, const Text& from,
                                                     const Text& to) {
    // A script's "" arrives here as empty text. An empty `to` is allowed and deletes the matches.
    if (from.empty()) throw ScriptError("str_replace needs a text to look for");
    return Replaced(Present(str), from, to);
}

}  // namespace atlas::book_reader
