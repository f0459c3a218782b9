/*
 * Stubs out the version 1 operations, so that the inherited names, ids and registration work
 * without a reader or a page.
 */
#pragma once

#include "script/functions/instruction_set1.h"

namespace atlas::book_reader {

/// The set that scripts are compiled against. It lends its names and ids, and does nothing.
class KnowledgeParseCommanderCompiler final : public InstructionSet1Base {
public:
    // The stubs return a Value with nothing in it, on which Present throws. Argument conversion
    // happens earlier, in the wrappers, so a malformed number throws ScriptError with this set
    // too.
    Value sentence(int, const Text&, const Value&) override { return {}; }
    Value sentence(int, const Text&, const Value&, const Value&) override { return {}; }
    Value sentence_pattern(int, const Text&, const Value&) override { return {}; }
    Value sentence_pattern(int, const Text&, const Value&, const Value&) override { return {}; }
    Value show_sentence(const Value&) override { return {}; }
    Value show_sentence(const Value&, const Value&) override { return {}; }
    Value add_button(const Text&, const Text&, Arguments) override { return {}; }
    Value scatter(const Value&, const Value&) override { return {}; }
    Value string_remove(const Value&, const Text&, const Text&) override { return {}; }
    Value string_replace(const Value&, const Text&, const Text&) override { return {}; }
    // No slot is allocated, so there is no number to hand back.
    Value alloc_words_cut() override { return {}; }
    Value filter_xuewei(const Value&, const Value&) override { return {}; }
    Value transfer_xuewei(const Value&) override { return {}; }
    Value sentence_addr(int, int, int) override { return {}; }
    Value transfer_chapter(const Value&, int, const Text&) override { return {}; }
};

}  // namespace atlas::book_reader
