/*
 * Fills a script runner with functions whose results are fixed texts, whatever the arguments. Two
 * small factories make most of them, one silent and one that also traces the call. The CPU
 * constructor lists name, slot and function in a table and registers them in one loop; the object
 * keeps nothing itself, so the functions live on in the runner.
 */
#include "workbench/script/cpu.h"

#include "engine/core/log.h"
#include "engine/core/system/files.h"
#include "script/machine/traced.h"

namespace atlas::workbench {
namespace {

using book_reader::Arguments;
using book_reader::Traced;
using book_reader::Value;

constexpr char16_t kBahui[] =
    u"府会太仓（中脘）、藏会季胁（章门）、筋会阳陵泉、髓会绝骨（悬钟）、"
    u"血会膈俞、骨会大杼、脉会太渊、气会三焦外一筋直两乳内也（膻中）";

// Keeps only the pointer, so the text must outlive the runner, as string literals do.
book_reader::Func Fixed(const char16_t* result) {
    return [result](const Arguments&, Value& out) { out = Value(result); };
}

/// Traces its name and first argument, the way the early set did.
book_reader::Func Traced1(const char16_t* name, const char16_t* result) {
    // Reads args[0] for the trace, so a script has to pass at least one argument. Both captured
    // pointers need static text.
    return [name, result](const Arguments& args, Value& out) {
        engine::LogTrace("_call_{} {}", Traced(std::u16string(name)), Traced(args[0]));
        out = Value(result);
    };
}

}  // namespace

CPU::CPU(book_reader::Runner& runner) {
    struct Entry {
        const char16_t* name;
        int slot;
        book_reader::Func func;
    };
    const Entry entries[] = {
        {u"wushu", SLOT_CALL_WUSHU, Traced1(u"wushu", u"木")},
        {u"sizong", SLOT_CALL_SIZONG, Traced1(u"sizong", u"合谷、列缺、足三里、委中")},
        {u"bahui", SLOT_CALL_BAHUI, Traced1(u"bahui", kBahui)},
        {u"mu", SLOT_CALL_MU, Traced1(u"mu", u"募穴")},
        {u"shu", SLOT_CALL_SHU, Traced1(u"shu", u"腧穴")},
        {u"jinzhen", SLOT_CALL_JINZHEN, Traced1(u"jinzhen", u"禁针")},
        {u"jinjiu", SLOT_CALL_JINJIU, Traced1(u"jinjiu", u"禁灸")},
        {u"sickof", SLOT_CALL_SICKOF, Traced1(u"sickof", u"疾病")},
        {u"sentence", SLOT_CALL_SENTENCE,
         [](const Arguments& args, Value& out) {
             // The one entry that reads two arguments, hence its own lambda.
             engine::LogTrace("_call_sentence {} {}", Traced(args[0]), Traced(args[1]));
             out = Value(u"相干，名厥心痛");
         }},
        {u"add_logo", SLOT_CALL_ADD_LOGO, Fixed(u"木")},
        {u"add_button", SLOT_CALL_ADD_BUTTON, Fixed(u"木")},
        {u"add_names", SLOT_CALL_ADD_NAMES, Fixed(u"太冲 少府")},
        {u"get_xuewei", SLOT_CALL_GET_XUEWEI, Fixed(u"太冲 少府")},
        {u"whole_of", SLOT_CALL_WHOLE_OF, Fixed(u"1883,1885,5604,5610")},
        {u"scatter", SLOT_CALL_SCATTER, Fixed(u"scatter")},
    };
    // The slot is passed explicitly, so the order of the table does not matter, but each slot must
    // match the id compiled into the script.
    for (const Entry& entry : entries) runner.AddFuncFixed(entry.func, entry.name, entry.slot);
}

// Depends on the working folder: from /work/build/bin it reads /work/program.txt.
std::string Program::Read() {
    return engine::ReadFile(std::filesystem::current_path() / "../../program.txt");
}

}  // namespace atlas::workbench
