/*
 * Feeds thousands of randomly altered scripts and program files through loading, running and
 * clicking, and accepts either an exception or a complete run. RunMutants loops and counts, and
 * the two tests differ only in how they make a runner.
 */
#include <gtest/gtest.h>

#include "engine/core/lifetime/statics.h"
#include "script/compiler/compile_script.h"
#include "script/stand_ins.h"
#include "support/mutate.h"

namespace atlas::book_reader {
namespace {

// Must itself compile, as the second test encodes its program before altering the bytes.
const std::u16string kScript =
    uR"x(words_cut_addr = alloc_words_cut(0);
knowledge = sentence("w", 1, "。\n", key, words_cut_addr);
label = str_replace(str_remove(bahui(key), "（", "）"), "太", "𠀀𠀀");
show_sentence("w", (sick = sentence_pattern("r", 2, "\n\n", key)), words_cut_addr);
add_button("取穴", "scatter", 2, label, filter_xuewei(0, alloc_words_cut(1)));
add_button("循行", "transfer_xuewei", 1, 1);
transfer_chapter(sentence_addr(start, end, 0), 0, "，。");
)x";

/// Each program must be refused, fail or run cleanly, and every outcome must occur, or the
/// mutations are missing the machine. The sanitizers watch for the rest.
void RunMutants(int count, const std::function<Runner(std::mt19937&)>& make) {
    // The fixed seed makes the mutant number in a failure message repeatable.
    std::mt19937 random(20240607);
    int refused = 0, failed = 0, clean = 0;
    for (int i = 0; i < count; ++i) {
        // Tells a mutant refused by make from one that failed while running or at a click.
        bool loaded = false;
        try {
            Runner runner = make(random);
            loaded = true;
            const auto page = std::make_shared<RecordingPage>();
            RunOn(page, runner);
            for (const auto& click : page->buttons) click();
            ++clean;
        } catch (const std::bad_alloc&) {
            // This handler has to precede the next one, since std::bad_alloc is itself a
            // std::exception and would count as an ordinary failure.
            ADD_FAILURE() << "mutant " << i << " asked for too much memory";
        } catch (const std::exception&) {
            ++(loaded ? failed : refused);
        }
    }
    engine::ResetStatics();
    for (const int outcomes : {refused, failed, clean}) EXPECT_GT(outcomes, 0);
}

TEST(Mutation, OfAScriptGivesAnErrorOrACleanRun) {
    RunMutants(3000, [](std::mt19937& random) { return CompileScript(Mutated(kScript, random)); });
}

TEST(Mutation, OfAProgramFileGivesAnErrorOrACleanRun) {
    const std::string bytes = CompileScript(kScript).Program().Encode();
    RunMutants(5000, [&](std::mt19937& random) {
        Runner runner;
        // Skips the compiler, so the operations and cell numbers can be ones it would not produce.
        BinFile::Decode(Mutated(bytes, random)).LoadTo(runner);
        return runner;
    });
}

}  // namespace
}  // namespace atlas::book_reader
