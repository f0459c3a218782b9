/*
 * Registers one scene row whose check runs a script program on the CPU and looks for its printed
 * results on the screen and in the log.
 */
#include "workbench/scene_table.h"

namespace atlas::workbench {
namespace {

using ::testing::HasSubstr;

void CheckCpu(SceneRun& run) {
    run.app.Tap("RunCpu");
    const std::string results = run.app.TextOf("Results");
    for (const char* line : {"wushu(1) = 木\n", "sizong(1) = 合谷、列缺、足三里、委中\n",
                             "bahui(1) = 府会太仓（中脘）", "sentence(1, 2) = 相干，名厥心痛\n",
                             "get_xuewei(1) = 太冲 少府\n", "whole_of(1) = 1883,1885,5604,5610\n",
                             "scatter(1, 2) = scatter\n"}) {
        // Substring matching leaves the order of the lines, and any text between them, free.
        EXPECT_THAT(results, HasSubstr(line));
    }
    EXPECT_TRUE(run.log.Contains("_call_sentence 1 2"));

    run.app.Tap("EmptySlot");
    EXPECT_THAT(run.app.TextOf("Results"), HasSubstr("error"));
    run.app.Tap("ReadProgram");
    EXPECT_THAT(run.app.TextOf("Results"), HasSubstr("program.txt"));
}

const SceneRows kRows{
    {"script-cpu", CheckCpu},
};

}  // namespace
}  // namespace atlas::workbench
