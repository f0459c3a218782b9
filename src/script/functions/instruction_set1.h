#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "script/machine/instruction_set_adapter.h"
#include "script/machine/tavelin_stack.h"
#include "script/machine/value.h"

namespace atlas::book_reader {

/// The operations behind the script functions of version 1, with their arguments converted.
/// A `words_cut_addr` is the number of one of the sentence reader's word slots.
class IInstructionSet1 {
public:
    using Text = std::u16string;

    virtual ~IInstructionSet1() = default;

    // The script functions of these names answer with a fixed text and never come here.
    virtual Value wushu(const Value& /*key*/) { return {}; }
    virtual Value sizong(const Value& /*key*/) { return {}; }
    virtual Value bahui(const Value& /*key*/) { return {}; }
    virtual Value mu(const Value& /*key*/) { return {}; }
    virtual Value jinzhen(const Value& /*key*/) { return {}; }
    virtual Value jinjiu(const Value& /*key*/) { return {}; }
    virtual Value sickof(const Value& /*function*/, const Value& /*from*/) { return {}; }
    virtual Value add_logo(const Value& /*logo_type*/) { return {}; }
    virtual Value add_names(const Value& /*name*/) { return {}; }
    virtual Value get_xuewei(const Value& /*function*/) { return {}; }
    virtual Value whole_of(const Value& /*lablel*/) { return {}; }

    virtual Value sentence(int num, const Text& splitter, const Value& key) = 0;
    virtual Value sentence(int num, const Text& splitter, const Value& key,
                           const Value& words_cut_addr) = 0;
    virtual Value sentence_pattern(int num, const Text& pattern, const Value& key) = 0;
    virtual Value sentence_pattern(int num, const Text& pattern, const Value& key,
                                   const Value& words_cut_addr) = 0;
    virtual Value show_sentence(const Value& sentence) = 0;
    virtual Value show_sentence(const Value& sentence, const Value& words_cut_addr) = 0;
    virtual Value add_button(const Text& name, const Text& action, Arguments param_copy) = 0;
    virtual Value scatter(const Value& fuction, const Value& xue_wei_words) = 0;
    /// `first_s` and `last_e` are one character each.
    virtual Value string_remove(const Value& str, const Text& first_s, const Text& last_e) = 0;
    virtual Value string_replace(const Value& str, const Text& from, const Text& to) = 0;
    virtual Value alloc_words_cut() = 0;
    virtual Value filter_xuewei(const Value& words_cut_addr, const Value& words_cut_addr2) = 0;
};

/// The vocabulary of version 1: 11 variables, and 24 functions whose ids are stored in program
/// files. The compiler's set and the running set share it, so they agree on the ids.
///
/// A set is always held by a shared_ptr: the functions it hands out keep it alive.
class InstructionSet1Base : public IInstructionSetAdapter,
                            public IInstructionSet1,
                            public std::enable_shared_from_this<InstructionSet1Base> {
public:
    /// A function that a button calls later, with a copy of its arguments.
    using AddrableFunciton = std::function<Value(const Arguments&)>;

    static constexpr char16_t RESERVE_ID_SICK[] = u"sick";
    static constexpr char16_t RESERVE_ID_KEY[] = u"key";
    static constexpr char16_t RESERVE_ID_LABEL[] = u"label";
    static constexpr char16_t RESERVE_ID_FUNCTION[] = u"function";
    static constexpr char16_t RESERVE_ID_KNOWLEDGE[] = u"knowledge";
    static constexpr char16_t RESERVE_ID_SCATTER_LOGO[] = u"scatter_logo";
    static constexpr char16_t RESERVE_ID_WORDS_CUT_ADDR[] = u"words_cut_addr";
    static constexpr char16_t RESERVE_ID_WORDS_CUT_ADDR2[] = u"words_cut_addr2";
    static constexpr char16_t RESERVE_ID_CHAPTER[] = u"chapter";
    static constexpr char16_t RESERVE_ID_START[] = u"start";
    static constexpr char16_t RESERVE_ID_END[] = u"end";

    static constexpr char16_t FUNC_ADDRESS_SCATTER[] = u"scatter";
    static constexpr char16_t FUNC_ADDRESS_TRANSFER_XUEWEI[] = u"transfer_xuewei";

    Text KeyToken() const override { return RESERVE_ID_KEY; }
    Text StartToken() const override { return RESERVE_ID_START; }
    Text EndToken() const override { return RESERVE_ID_END; }
    int Version() const override { return 1; }
    std::vector<Text> ResevedIDS() const override;
    std::vector<Text> ResevedFunIDS() const override;
    void SetupTo(Runner& runner) override;

    /// Only "scatter" and "transfer_xuewei" can be called by a button; any other name is logged and
    /// gives an empty function.
    AddrableFunciton AddrOf(const Text& func_name);

    virtual Value transfer_xuewei(const Value& words_cut_addr) = 0;
    virtual Value sentence_addr(int start, int end, int words_cut_addr) = 0;
    virtual Value transfer_chapter(const Value& chapter, int words_cut_addr,
                                   const Text& splitter) = 0;
};

}  // namespace atlas::book_reader
