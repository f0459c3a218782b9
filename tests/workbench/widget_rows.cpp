#include "workbench/scene_table.h"

namespace atlas::workbench {
namespace {

void CheckShowHelp(SceneRun& run) {
    EXPECT_FALSE(run.app.Shows("Pane"));
    run.app.Tap("Help");
    EXPECT_TRUE(run.app.Shows("Pane"));
}

const SceneRows kRows{
    {"show-help", CheckShowHelp},
};

}  // namespace
}  // namespace atlas::workbench
