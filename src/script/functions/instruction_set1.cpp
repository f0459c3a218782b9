/*
 * Ties the names that scripts call to the operations of an instruction set. One static table pairs
 * each name with a wrapper, which either converts the raw arguments and calls a method of the set
 * it is given, or returns a fixed text. ResevedFunIDS and SetupTo walk that table in the same
 * order, so a name's position in the list and its registered id agree. Buttons take a second
 * route: AddrOf binds two of the wrappers directly, without an id.
 */
#include "script/functions/instruction_set1.h"

#include "engine/core/log.h"
#include "script/functions/arguments.h"
#include "script/machine/runner.h"
#include "script/machine/traced.h"

namespace atlas::book_reader {
namespace {

using Set = InstructionSet1Base;
using Wrapper = std::function<Value(Set&, const Arguments&)>;

// The wrapper receives its set at call time, so a single table serves both the compiler's set and
// the running ones.
struct ReserveFunc {
    std::u16string name;
    Wrapper wrapper;
};

ReserveFunc Fixed(const char16_t* name, const char16_t* result) {
    // The lambda keeps only the pointer, so `result` must outlive the table, as the string
    // literals passed below do.
    return {name, [result](Set&, const Arguments&) { return Value(result); }};
}

/// Like Fixed, but its first argument must be there, and is traced.
ReserveFunc FixedAndTraced(const std::u16string& name, const char16_t* result) {
    return {name, [name, result](Set&, const Arguments& args) {
                engine::LogTrace("_call_{} {}", Traced(name), Traced(args[0]));
                return Value(result);
            }};
}

/// Mode "r" asks for the raw text alone, with no word slot.
bool IsRawMode(const Arguments& args) {
    // The mode arrives with its quotes, so "r" is three units here and compares as r. A bare r is
    // too short for OuterRemoved and throws.
    return OuterRemoved(args[0]) == u"r";
}

Value CallSentence(Set& set, const Arguments& args) {
    const bool raw = IsRawMode(args);
    const int num = Integer(args[1]);
    const auto splitter = OuterRemoved(args[2]);
    // Raw mode does not touch args[4]; any other mode text needs it as the word slot.
    return raw ? set.sentence(num, splitter, args[3])
               : set.sentence(num, splitter, args[3], args[4]);
}

Value CallSentencePattern(Set& set, const Arguments& args) {
    const bool raw = IsRawMode(args);
    const int num = Integer(args[1]);
    const auto pattern = OuterRemoved(args[2]);
    return raw ? set.sentence_pattern(num, pattern, args[3])
               : set.sentence_pattern(num, pattern, args[3], args[4]);
}

Value CallShowSentence(Set& set, const Arguments& args) {
    return IsRawMode(args) ? set.show_sentence(args[1]) : set.show_sentence(args[1], args[2]);
}

Value CallAddButton(Set& set, const Arguments& args) {
    // Trimming, unlike OuterRemoved, leaves a name or action without quotes whole. The 3 given to
    // Fork is the index just after the arguments read here.
    return set.add_button(QuotesTrimmed(args[0]), QuotesTrimmed(args[1]),
                          args.Fork(3, Integer(args[2])));
}

Value CallScatter(Set& set, const Arguments& args) {
    return set.scatter(args[0], args[1]);
}

Value CallStrRemove(Set& set, const Arguments& args) {
    // Each delimiter is unquoted and then cut to one character, so "(ab" counts as ( alone, and an
    // empty "" throws.
    return set.string_remove(args[0], FirstCharacter(OuterRemoved(args[1])),
                             FirstCharacter(OuterRemoved(args[2])));
}

Value CallStrReplace(Set& set, const Arguments& args) {
    Value result = set.string_replace(args[0], OuterRemoved(args[1]), OuterRemoved(args[2]));
    engine::LogTrace("_call_replace {}", Traced(args[0]));
    return result;
}

Value CallAllocWordsCut(Set& set, const Arguments&) {
    return set.alloc_words_cut();
}

Value CallFilterXuewei(Set& set, const Arguments& args) {
    return set.filter_xuewei(args[0], args[1]);
}

Value CallTransferXuewei(Set& set, const Arguments& args) {
    return set.transfer_xuewei(args[0]);
}

Value CallSentenceAddr(Set& set, const Arguments& args) {
    return set.sentence_addr(Integer(args[0]), Integer(args[1]), Integer(args[2]));
}

Value CallTransferChapter(Set& set, const Arguments& args) {
    return set.transfer_chapter(args[0], Integer(args[1]), OuterRemoved(args[2]));
}

/// A function's id is its place here, from 1. Program files hold these ids: only ever append.
const std::vector<ReserveFunc>& ReserveFuncs() {
    // Built once and never changed, so references to its entries stay valid, which SetupTo relies
    // on. Moving an entry would shift ids: sentence stands ninth and therefore has id 9.
    static const std::vector<ReserveFunc> funcs = {
        FixedAndTraced(u"wushu", u"木"),
        FixedAndTraced(u"sizong", u"合谷、列缺、足三里、委中"),
        FixedAndTraced(u"bahui",
                       u"府会太仓（中脘）、藏会季胁（章门）、筋会阳陵泉、髓会绝骨（悬钟）、"
                       u"血会膈俞、骨会大杼、脉会太渊、气会三焦外一筋直两乳内也（膻中）"),
        FixedAndTraced(u"mu", u"募穴"),
        FixedAndTraced(u"shu", u"腧穴"),
        FixedAndTraced(u"jinzhen", u"禁针"),
        FixedAndTraced(u"jinjiu", u"禁灸"),
        FixedAndTraced(u"sickof", u"疾病"),
        {u"sentence", CallSentence},
        Fixed(u"add_logo", u"木"),
        {u"add_button", CallAddButton},
        Fixed(u"add_names", u"太冲 少府"),
        Fixed(u"get_xuewei", u"太冲 少府"),
        Fixed(u"whole_of", u"1883,1885,5604,5610"),
        {Set::FUNC_ADDRESS_SCATTER, CallScatter},
        {u"str_remove", CallStrRemove},
        {u"str_replace", CallStrReplace},
        {u"sentence_pattern", CallSentencePattern},
        {u"show_sentence", CallShowSentence},
        {u"alloc_words_cut", CallAllocWordsCut},
        {u"filter_xuewei", CallFilterXuewei},
        {Set::FUNC_ADDRESS_TRANSFER_XUEWEI, CallTransferXuewei},
        {u"sentence_addr", CallSentenceAddr},
        {u"transfer_chapter", CallTransferChapter},
    };
    return funcs;
}

}  // namespace

std::vector<std::u16string> InstructionSet1Base::ResevedIDS() const {
    return {RESERVE_ID_SICK,
            RESERVE_ID_KEY,
            RESERVE_ID_LABEL,
            RESERVE_ID_FUNCTION,
            RESERVE_ID_KNOWLEDGE,
            RESERVE_ID_SCATTER_LOGO,
            RESERVE_ID_WORDS_CUT_ADDR,
            RESERVE_ID_WORDS_CUT_ADDR2,
            RESERVE_ID_CHAPTER,
            RESERVE_ID_START,
            RESERVE_ID_END};
}

std::vector<std::u16string> InstructionSet1Base::ResevedFunIDS() const {
    std::vector<Text> names;
    for (const ReserveFunc& func : ReserveFuncs()) names.push_back(func.name);
    return names;
}

void InstructionSet1Base::SetupTo(Runner& runner) {
    runner.SetFuncInstructionVerison(Version());
    // Raised before each use, so wushu gets 1 and transfer_chapter, the last entry, gets 24.
    int id = 0;
    for (const ReserveFunc& func : ReserveFuncs()) {
        // The lambda owns a share of the set, so the runner can call it after other owners let go.
        // shared_from_this throws std::bad_weak_ptr if no shared_ptr owns the set.
        runner.AddFuncFixed(
            [set = shared_from_this(), &func](const Arguments& args, Value& result) {
                result = func.wrapper(*set, args);
            },
            func.name, ++id);
    }
}

InstructionSet1Base::AddrableFunciton InstructionSet1Base::AddrOf(const Text& func_name) {
    const auto bound = [this](Value (*wrapper)(Set&, const Arguments&)) {
        // The shared_ptr is taken when the function is bound, so a button still has its set when
        // it is pressed after the run has ended.
        return [set = shared_from_this(), wrapper](const Arguments& args) {
            return wrapper(*set, args);
        };
    };
    if (func_name == FUNC_ADDRESS_SCATTER) return bound(CallScatter);
    if (func_name == FUNC_ADDRESS_TRANSFER_XUEWEI) return bound(CallTransferXuewei);
    engine::LogError("a button cannot call '{}'", Traced(func_name));
    // Becomes an empty std::function. Callers must test it first, since calling it throws
    // std::bad_function_call.
    return nullptr;
}

}  // namespace atlas::book_reader
