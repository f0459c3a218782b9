/*
 * Checks what the built-in script functions return, draw and refuse by running short scripts on a
 * page that notes its calls. Script::Run takes the text through compiling, a file and a fresh
 * Runner before RunOn ties it to the page, so these cases cover the stored form too. Results are
 * read from the runner's cells and drawings from page->drawn. Word lists pass between functions by
 * slot number, and the order of the calls decides what a slot holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/lifetime/statics.h"
#include "engine/core/system/files.h"
#include "script/compiler/compile_script.h"
#include "script/functions/knowledge_parse_commander_compiler.h"
#include "script/functions/knowledge_runtime_instruction_set.h"
#include "script/stand_ins.h"

namespace atlas::book_reader {
namespace {

using testing::ElementsAre;

// The number after a word is the gap in characters between it and the end of the word before.
const std::string kWords = "[头痛+0 合谷+1 肺+3 列缺+0]";
// The first slot handed out is 0, so the scripts below can also name it by the literal 0.
const std::string kNewSlot = "words_cut_addr = alloc_words_cut(0);";
const std::string kFilledSlot = kNewSlot + "chapter = sentence_addr(start, end, words_cut_addr);";

class Script : public testing::Test {
protected:
    // Clears what a test left in the statics, such as the commander or the bound page, before the
    // next one starts.
    ~Script() override { engine::ResetStatics(); }

    /// Compiles, stores, reloads and runs on a new page.
    Runner Run(const std::string& text, std::optional<KeyPoint> point = kPoint) {
        // The program goes through a file, so the new Runner knows nothing but what was stored.
        CompileScript(engine::ToUtf16(text)).Dump(folder / "script.bin");
        Runner runner;
        runner.Load(folder / "script.bin");
        // The fixture must hold the page, because neither the runner nor the buttons keep it
        // alive.
        page = std::make_shared<RecordingPage>();
        RunOn(page, runner, std::move(point));
        return runner;
    }

    engine::TemporaryFolder folder;
    std::shared_ptr<RecordingPage> page;
};

// Stored programs call functions by number, so these names must keep their places from 1 to 24. An
// unknown name gives 0, which is therefore no valid id.
TEST(InstructionSet1, ProgramFilesRelyOnTheseIds) {
    const auto set = std::make_shared<KnowledgeParseCommanderCompiler>();
    Runner runner;
    runner.Setup(*set);
    int id = 0;
    for (const std::string& name : engine::Split(
             "wushu sizong bahui mu shu jinzhen jinjiu sickof sentence add_logo add_button "
             "add_names get_xuewei whole_of scatter str_remove str_replace sentence_pattern "
             "show_sentence alloc_words_cut filter_xuewei transfer_xuewei sentence_addr "
             "transfer_chapter",
             " ")) {
        EXPECT_EQ(runner.AddrOfFunc(engine::ToUtf16(name)), ++id) << name;
    }
    EXPECT_EQ(set->ResevedFunIDS().size(), 24u);
    EXPECT_EQ(runner.AddrOfFunc(u"key"), 0);
}

TEST_F(Script, FunctionsGiveTheirResults) {
    struct Case {
        std::string call;
        Value result;
    };
    // Literals keep their quotes when a text function returns them. Only the first character of a
    // str_remove mark counts, and the cut runs from the first opening mark to the last closing
    // one, both included. Marks outside the basic plane are compared as whole characters: 𠀁 shares
    // its first UTF-16 unit with 𠀀 but does not match. str_replace does not search its own
    // insertions again. In a separator, known escapes become control characters, and an unknown or
    // unfinished one stays as written.
    for (const Case& c : {
             Case{"wushu(key)", u"木"},
             Case{"sizong(1)", u"合谷、列缺、足三里、委中"},
             Case{"bahui(1)",
                  u"府会太仓（中脘）、藏会季胁（章门）、筋会阳陵泉、髓会绝骨（悬钟）、"
                  u"血会膈俞、骨会大杼、脉会太渊、气会三焦外一筋直两乳内也（膻中）"},
             Case{"mu(1)", u"募穴"},
             Case{"shu(1)", u"腧穴"},
             Case{"jinzhen(1)", u"禁针"},
             Case{"jinjiu(1)", u"禁灸"},
             Case{"sickof(function, knowledge)", u"疾病"},
             Case{"add_logo(scatter_logo)", u"木"},
             Case{"add_names(1)", u"太冲 少府"},
             Case{"get_xuewei(1)", u"太冲 少府"},
             Case{"whole_of(1)", u"1883,1885,5604,5610"},
             Case{R"(sentence("r", 2, "。", key))", u"。 x2 at 30"},
             Case{R"(sentence("r", 1, "\n\t\r\v\x\", sick))", u"\n\t\r\v\\x\\ x1 at 30"},
             Case{R"(sentence_pattern("r", 3, "\n\n", key))", u"pattern \n\n x3 at 30"},
             Case{"sentence_addr(start, end, 0)", u"bytes 12 to 340"},
             Case{"alloc_words_cut(alloc_words_cut(0))", u"1"},
             Case{R"x(str_remove(bahui(1), "（x", "）"))x", u"府会太仓"},
             Case{R"(str_remove("a𠀁b𠀀c𠀂d", "𠀀", "𠀂"))", u"\"a𠀁bd\""},
             Case{R"(str_replace(sizong(1), "、", "、、"))", u"合谷、、列缺、、足三里、、委中"},
             Case{R"(str_replace("aba", "a", ""))", u"\"b\""},
             Case{R"(show_sentence("r", key))", std::nullopt},
         }) {
        EXPECT_EQ(Run("label = " + c.call + ";").ValueOf(u"label"), c.result) << c.call;
    }
}

// Quotes are removed by dropping the first and last character without checking what they are. The
// unquoted 𠀀谷穴 thus becomes 谷, and 合谷 turns into "合-". Dropping one UTF-16 unit instead would
// leave half of 𠀀 behind.
TEST_F(Script, AnUnquotedArgumentLosesWholeCharacters) {
    Runner runner = CompileScript(uR"(label = str_replace(key, sick, "-");)");
    runner.SetLeapValue(u"sick", u"𠀀谷穴");
    // The temporary page lives until the end of this statement, which covers the whole run.
    RunOn(std::make_shared<RecordingPage>(), runner);
    EXPECT_EQ(runner.ValueOf(u"label"), u"合-");
}

TEST_F(Script, FunctionsDrawOnThePage) {
    struct Case {
        std::string script, drawn;
    };
    // Slot 7 was never handed out, so it shows no words. The filter reads slot 0, writes slot 1
    // and returns the latter. Dropped words widen the gaps: 合谷 moves from 1 to 3 as the two
    // characters of 头痛 are added, and 列缺 from 0 to 4 through the gap of 3 and the one character of
    // 肺. Slot 0 stays as it was. Without an allocation the words of sentence_addr are not kept.
    for (const Case& c : {
             Case{R"(show_sentence("r", "合谷");)", "show \"合谷\""},
             Case{R"(show_sentence("w", scatter(1, 0), 7);)", "show absent none"},
             Case{kNewSlot + R"(show_sentence("w", sentence("w", 1, "。", key, 0), 0);)",
                  "show 。 x1 at 30 " + kWords},
             Case{kNewSlot + R"(scatter(sentence_pattern("", 1, "。", key, 0), 0);)",
                  "scatter pattern 。 x1 at 30 " + kWords},
             Case{kFilledSlot + R"(transfer_chapter(chapter, words_cut_addr, "。\n");)",
                  "chapter bytes 12 to 340 cut at 。\n " + kWords},
             Case{kFilledSlot + "transfer_xuewei(filter_xuewei(0, alloc_words_cut(0)));",
                  "walk [合谷+3 列缺+4]"},
             Case{kFilledSlot + "filter_xuewei(0, alloc_words_cut(0)); transfer_xuewei(0);",
                  "walk " + kWords},
             Case{"sentence_addr(start, end, 0); transfer_xuewei(0);", "walk none"},
         }) {
        Run(c.script);
        // Only the last drawing is compared, so each script has to end in one that matters.
        EXPECT_EQ(page->drawn.back(), c.drawn) << c.script;
    }
}

TEST_F(Script, ABadArgumentStopsTheRun) {
    // Among the bad arguments are "w" without a slot, a quoted number, a count one above the
    // largest int, an empty or missing search text, an absent value, a button with fewer arguments
    // than announced, an end turned from 340 into -10 and a filter on a slot that holds no words.
    for (const std::string call : {
             R"(sentence("w", 1, "。", key))",
             R"(sentence("r", "1", "。", key))",
             R"(sentence("r", 2147483648, "。", key))",
             R"(sentence(wushu(1), 1, "。", key, 0))",
             R"(sentence("w", 1, "。", key, key))",
             R"(str_replace(key, "", "x"))",
             R"(str_replace(scatter(1, 0), "a", "b"))",
             R"(str_remove(key, "", "谷"))",
             R"(str_remove(key, "无", "谷"))",
             R"(add_button("a", "scatter", 3, 1, 2))",
             R"(transfer_chapter(scatter(1, 0), 0, "。"))",
             R"(sentence_addr(start, end, str_replace(end, "34", "-1")))",
             "filter_xuewei(alloc_words_cut(0), 0)",
         }) {
        // The bad call stands between two drawings: the first must have happened and the second
        // must not.
        EXPECT_THROW(Run("show_sentence(\"r\", 1);" + call + "; show_sentence(\"r\", 2);"),
                     std::exception)
            << call;
        EXPECT_EQ(page->drawn.front(), "show 1");
        EXPECT_THAT(page->drawn, testing::Not(testing::Contains("show 2")));
    }
    // The script itself is valid; it fails because the run has no key point.
    EXPECT_THROW(Run(R"(sentence("r", 1, "。", key);)", std::nullopt), ScriptError);
}

TEST_F(Script, ButtonsOutliveTheRunAndReadTheirSlotAtTheClick) {
    // Both buttons are added before sentence_addr fills the slot. They can draw the words only if
    // they look the slot up when clicked.
    Run(kNewSlot + R"(add_button("取穴", "scatter", 2, key, words_cut_addr);
                      add_button("循行", "transfer_xuewei", 1, words_cut_addr);
                      add_button("无", "mu", 0);
                      sentence_addr(start, end, words_cut_addr);)");
    // The clicks below must work with nothing left in the statics.
    engine::ResetStatics();

    engine::LogCapture log;
    for (const auto& click : page->buttons) click();
    EXPECT_THAT(page->drawn, ElementsAre("button 取穴", "button 循行", "button 无",
                                         "scatter 合谷 " + kWords, "walk " + kWords));
    // The name of an action is checked at the click and not when the button is added; an unknown
    // one is logged and draws nothing.
    EXPECT_TRUE(log.Contains("no action 'mu'"));
}

TEST_F(Script, NeitherButtonsNorACachedRunnerKeepThePageAlive) {
    Runner runner = Run(R"(add_button("取穴", "scatter", 2, key, 0);)");
    // Drops the last owning pointer. The page itself stores the buttons, so a button that owned
    // the page would form a cycle and keep it from expiring.
    const std::weak_ptr<RecordingPage> dropped = std::exchange(page, nullptr);
    EXPECT_TRUE(dropped.expired());
    // Once the page is gone, both the runner and the factory refuse with an error.
    EXPECT_THROW(runner.Exec(), ScriptError);
    EXPECT_THROW(InstructionSetFactory::Instance().CreateInstructionSet(kPoint), ScriptError);
}

class CommandPath final : public ICmdPathAttacher, public engine::Tracked {
public:
    void Attach(engine::Action command) override { commands.push_back(command); }
    // Removes the command and everything attached after it; a command that is not on the path
    // changes nothing.
    void ClearTo(const engine::Action& command) override {
        commands.erase(std::find(commands.begin(), commands.end(), command), commands.end());
    }

    std::vector<engine::Action> commands;
};

TEST_F(Script, APagesUndoActionsBecomeReturnCommands) {
    CommandPath path;
    InstructionSetFactory::Instance().SetCommander(path);
    Runner runner = Run("key;");
    std::string undone;
    page->undo.ThrowRetrieveOp("first", [&] { undone += "first "; });
    page->undo.ThrowRetrieveOp("second", [&] { undone += "second "; });
    ASSERT_EQ(path.commands.size(), 2u);

    // Plays a user who steps back once: the newest command is taken off the path and then called,
    // which undoes "second". Destroying the page undoes the remaining "first" and clears its
    // command.
    const engine::Action newest = path.commands.back();
    path.commands.pop_back();
    newest();
    page->Destroy();
    EXPECT_EQ(undone, "second first ");
    EXPECT_TRUE(path.commands.empty());

    RunOn(page, runner);
    page->undo.ThrowRetrieveOp("after two runs", [] {});
    // The path was empty before, so the one action thrown after the second run accounts for both
    // commands.
    EXPECT_EQ(path.commands.size(), 2u);
}

// Slots are numbered from 0. Storing in slot 2, which was not handed out, is silently ignored,
// while a negative number throws. Reading is lenient throughout and gives null for a negative,
// unfilled or unknown slot.
TEST(WordSlots, OnlySlotsThatWereHandedOutHoldWords) {
    IKnowledgeSentence::WordsCutSlots slots;
    const auto words = std::make_shared<WordCuts>();
    EXPECT_EQ(slots.AllocWordsCutSlot(), 0);
    EXPECT_EQ(slots.AllocWordsCutSlot(), 1);
    slots.SetWordsCut(1, words);
    slots.SetWordsCut(2, words);
    EXPECT_THROW(slots.SetWordsCut(-1, words), std::out_of_range);

    EXPECT_EQ(slots.GetWordsCut(1), words);
    for (const int empty : {-1, 0, 2}) EXPECT_EQ(slots.GetWordsCut(empty), nullptr);
}

}  // namespace
}  // namespace atlas::book_reader
