#pragma once

#include <memory>
#include <optional>

#include "script/functions/instruction_set1.h"
#include "script/key_point.h"
#include "script/knowledge_sentence.h"
#include "script/show_sentence.h"
#include "shell/return/retrieve_op_maner.h"

namespace atlas::book_reader {

/// The set that a page runs with: it reads through a sentence reader and draws on a page surface.
/// One is made for each run, and lives on in the buttons that the run adds. An operation whose
/// reader, surface or key point is missing throws ScriptError.
class KnowledgeRuntimeInstructionSet final : public InstructionSet1Base {
public:
    /// `point` is the occurrence that the page is about; a chapter has none.
    explicit KnowledgeRuntimeInstructionSet(std::optional<KeyPoint> point)
        : m_KeyPoint(std::move(point)) {}

    void SetImplement(std::shared_ptr<IKnowledgeSentence> reader);
    void SetImplement(std::weak_ptr<IShowSentence> shower);
    /// Tells `listener` of each undo action of the page surface.
    void AddRetrieveOpListener(OnNeedRetrieveOp listener);

    /// Turns \n, \t, \r and \v, written with a backslash, into the characters they stand for.
    static Text Escape(Text text);
    /// Copies of the acupoint words, each still at its place in the text.
    static WordCutList FilterXuewei(const WordCuts& words);

    Value sentence(int num, const Text& splitter, const Value& key) override;
    Value sentence(int num, const Text& splitter, const Value& key, const Value& slot) override;
    Value sentence_pattern(int num, const Text& pattern, const Value& key) override;
    Value sentence_pattern(int num, const Text& pattern, const Value& key,
                           const Value& slot) override;
    Value sentence_addr(int start, int end, int slot) override;
    Value show_sentence(const Value& text) override;
    Value show_sentence(const Value& text, const Value& slot) override;
    Value add_button(const Text& name, const Text& action, Arguments param_copy) override;
    Value scatter(const Value& function, const Value& slot) override;
    Value transfer_xuewei(const Value& slot) override;
    Value transfer_chapter(const Value& chapter, int slot, const Text& splitter) override;
    Value alloc_words_cut() override;
    Value filter_xuewei(const Value& src, const Value& dst) override;
    Value string_remove(const Value& str, const Text& first_s, const Text& last_e) override;
    Value string_replace(const Value& str, const Text& from, const Text& to) override;

private:
    IKnowledgeSentence& Reader() const;
    std::shared_ptr<IShowSentence> Shower() const;
    const KeyPoint& Point() const;
    WordCutList WordsIn(const Value& slot) const;
    Text ReadInto(int slot, const std::function<Text(WordCutList&)>& read) const;

    std::shared_ptr<IKnowledgeSentence> m_SentenceReader;
    std::weak_ptr<IShowSentence> m_SentenceShower;
    std::optional<KeyPoint> m_KeyPoint;
};

}  // namespace atlas::book_reader
