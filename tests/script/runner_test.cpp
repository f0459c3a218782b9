/*
 * Tests the stack, the machine and the program file beneath the script functions. A Runner holds
 * cells, a function table and operations, and Exec moves values between them through one result
 * value and the stack. Programs are written by hand as operations or compiled from short scripts;
 * a file is loaded into a fresh Runner, and the functions can be bound before or after that.
 */
#include "script/machine/runner.h"

#include <gtest/gtest.h>

#include "engine/core/system/files.h"
#include "engine/core/text.h"
#include "script/compiler/compile_script.h"
#include "script/functions/knowledge_parse_commander_compiler.h"

namespace atlas::book_reader {
namespace {

// Loading a program does not bring its functions along, so a test that calls built-in ones does
// this itself.
void Bind(Runner& runner) {
    runner.Setup(*std::make_shared<KnowledgeParseCommanderCompiler>());
}

TEST(TavelinStack, CountsFromTheTop) {
    TavelinStack<char> stack;
    for (char c : {'a', 'b', 'c', 'd'}) stack.Push(c);

    // Skips the top element d and views the next two, again counted from the top: c, then b.
    const auto fork = stack.Fork(1, 2);
    EXPECT_EQ(fork.Len(), 2);
    EXPECT_EQ(fork[0], 'c');
    EXPECT_EQ(fork[1], 'b');
    // Adding the offset to this length would overflow an int, so the bounds check has to cope with
    // that.
    EXPECT_THROW(stack.Fork(3, INT_MAX), ScriptError);
    EXPECT_THROW(stack.Pop(5), ScriptError);

    // The refused Pop(5) removed nothing, so d is still on top.
    EXPECT_EQ(stack.Pop(), 'd');
    stack.Pop(2);
    EXPECT_EQ(stack[0], 'a');
    EXPECT_THROW(stack[1], ScriptError);
    EXPECT_THROW(stack[-1], ScriptError);
}

TEST(Runner, ANameKeepsItsFirstSlotEvenWhenTheTableIsCleared) {
    const auto giving = [](const Value& value) {
        return [value](const Arguments&, Value& result) { result = value; };
    };
    Runner runner;
    // Both numbers stay callable, but the name keeps the first, 5. The next free number is one
    // above the highest in use, hence 6 for g.
    runner.AddFuncFixed(giving(engine::ToUtf16("five")), u"f", 5);
    runner.AddFuncFixed(giving(engine::ToUtf16("two")), u"f", 2);
    runner.AddFunc(giving(std::nullopt), u"g");
    EXPECT_EQ(runner.AddrOfFunc(u"g"), 6);

    // AddrOf creates a cell for a new name. A braced list is evaluated from left to right, so a
    // gets cell 1 and b cell 2.
    runner.Load({Call{2}, Write{runner.AddrOf(u"a")}, Call{6}, Write{runner.AddrOf(u"b")}});
    runner.Exec();
    EXPECT_EQ(runner.Read(1), u"two");
    EXPECT_EQ(runner.Read(2), std::nullopt);

    // Clearing removes the functions but not the numbers of their names, so the loaded calls now
    // find nothing to run.
    runner.ClearFuncs();
    EXPECT_EQ(runner.AddrOfFunc(u"f"), 5);
    EXPECT_THROW(runner.Exec(), ScriptError);
}

TEST(Runner, ABadInstructionStopsTheRunWhereItStands) {
    // The values sit just outside the limits: there are 24 functions, the stack is empty, and the
    // cells run from 0 to 3, with in, before and after in cells 1 to 3.
    for (const Op& bad : std::vector<Op>{Call{0}, Call{25}, Call{-1}, Pop{1}, Pop{-1}, Write{4},
                                         Write{-1}, func_return(4), func_return(-1)}) {
        Runner runner;
        Bind(runner);
        runner.SetLeapValue(u"in", u"x");
        runner.Load(
            {func_return(1), Write{runner.AddrOf(u"before")}, bad, Write{runner.AddrOf(u"after")}});
        EXPECT_THROW(runner.Exec(), ScriptError);
        EXPECT_EQ(runner.ValueOf(u"before"), u"x");
        // An empty text and not an absent value: the cell exists but was never written.
        EXPECT_EQ(runner.ValueOf(u"after"), u"");
    }
}

TEST(Runner, CellsLastFromRunToRun) {
    // The first run copies the still empty sick to label and then stores 合谷 in sick. The second
    // finds 合谷 there, which shows that the cells were not reset.
    Runner runner = CompileScript(u"label = sick; sick = key;");
    for (const char16_t* key : {u"合谷", u"太渊"}) {
        runner.SetLeapValue(u"key", key);
        runner.Exec();
    }
    EXPECT_EQ(runner.ValueOf(u"label"), u"合谷");
}

TEST(Runner, CodeHandedOverInMemoryGetsAbsentCells) {
    Runner runner;
    CompileScript(u"key = 1;").DumpCode().LoadTo(runner);
    // The literal 1 has cell 1 and key has cell 2. The code arrives without the literal's text, so
    // the run overwrites x with the absent value of cell 1.
    runner.WriteLeap(2, u"x");
    runner.Exec();
    EXPECT_EQ(runner.Read(2), std::nullopt);
    EXPECT_THROW(runner.Read(3), ScriptError);
}

// The folder must be declared before the path built from it. The script's literal holds a line
// break and a character outside the basic plane, to test the encoding of text.
class ProgramFile : public testing::Test {
protected:
    engine::TemporaryFolder folder;
    const engine::Path path = folder / "page.txt.bin";
    Runner compiled = CompileScript(u"key = mu(\"𠀀\n。\", 12);");
};

TEST_F(ProgramFile, ComesBackAsItWasWritten) {
    // Adds an absent cell, which has to come back as absent and not as empty text.
    compiled.SetLeapValue(u"label", std::nullopt);
    compiled.Dump(path);

    Runner loaded;
    Bind(loaded);
    loaded.Load(path);
    EXPECT_EQ(loaded.Program(), compiled.Program());
    loaded.Exec();
    EXPECT_EQ(loaded.ValueOf(u"key"), u"募穴");
}

TEST_F(ProgramFile, AStoredCallFindsItsArgumentsInSourceOrder) {
    CompileScript(u"key = sentence(\"r\", 2, \"。\", key);").Dump(path);
    Runner loaded;
    loaded.Load(path);
    std::vector<Value> seen;
    // Bound under 9, the number the stored call uses. Index 0 is the top of the stack and so the
    // first argument in the source.
    loaded.AddFuncFixed(
        [&seen](const Arguments& arguments, Value& result) {
            for (int i = 0; i < arguments.Len(); ++i) seen.push_back(arguments[i]);
            result = u"read";
        },
        u"sentence", 9);
    loaded.SetLeapValue(u"key", u"合谷");

    loaded.Exec();
    EXPECT_EQ(seen, (std::vector<Value>{u"\"r\"", u"2", u"\"。\"", u"合谷"}));
    EXPECT_EQ(loaded.Read(1), u"read");
    loaded.Exec();
    // Four arguments are seen per run. Leftovers on the stack would not change that count, but
    // each statement pops its own four.
    EXPECT_EQ(seen.size(), 8u) << "the stack is empty again after the statement";
}

TEST_F(ProgramFile, NeedsASetAtLeastAsNewInEitherOrder) {
    BinFile newer = compiled.Program();
    // The built-in set has version 1, so a program that asks for 2 is too new for it.
    newer.instruction_version = 2;
    engine::WriteFileAtomically(path, newer.Encode());

    for (const bool bind_first : {true, false}) {
        Runner runner;
        try {
            if (bind_first) Bind(runner);
            runner.Load(path);
            // Reached only when loading came first; with the functions already bound, Load itself
            // throws.
            EXPECT_FALSE(bind_first);
            Bind(runner);
            ADD_FAILURE();
        } catch (const ExceptionInstructionSetUncompatable& error) {
            EXPECT_EQ(error.GetWantedVersion(), 2);
        }
        // A refused Load leaves the runner without operations, while a refused Bind leaves the
        // loaded program in place.
        EXPECT_EQ(runner.Program().ops.empty(), bind_first);
    }
}

TEST_F(ProgramFile, DamageLeavesTheRunnerAsItWas) {
    constexpr std::size_t kOpCountAt = 9, kFirstOpcodeAt = 13;
    const std::string good = compiled.Program().Encode();
    // In turn: a byte too many, plain text, an operation count far beyond the data, an unknown
    // opcode and a program without content.
    std::vector<std::string> damaged = {
        good + "x",
        "key = 1; and no program at all",
        std::string(good).replace(kOpCountAt, 4, "\xff\xff\xff\xff"),
        std::string(good).replace(kFirstOpcodeAt, 1, "\x06"),
        BinFile{}.Encode(),
    };
    // Every shorter prefix must be refused, whichever field the cut falls in.
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_THROW(BinFile::Decode(good.substr(0, size)), DamagedProgramFile) << size;
    }

    Runner runner = CompileScript(u"end = 1;");
    const BinFile before = runner.Program();
    // Nothing has been written to the path yet, and a missing file is reported as a different
    // error from a damaged one.
    EXPECT_THROW(runner.Load(path), engine::FileError);
    for (const std::string& bytes : damaged) {
        engine::WriteFileAtomically(path, bytes);
        EXPECT_THROW(runner.Load(path), DamagedProgramFile);
        EXPECT_EQ(runner.Program(), before);
    }
}

TEST_F(ProgramFile, AFailedDumpKeepsTheOldProgram) {
    compiled.Dump(path);
    // The probe is global: it must be removed again, or later writes in this process would fail as
    // well.
    engine::SetWriteProbe(
        [](const engine::Path& file) { throw engine::FileError(file, "disk full"); });
    EXPECT_THROW(CompileScript(u"end = 1;").Dump(path), engine::FileError);
    engine::SetWriteProbe(nullptr);
    EXPECT_EQ(BinFile::Decode(engine::ReadFile(path)), compiled.Program());
}

}  // namespace
}  // namespace atlas::book_reader
