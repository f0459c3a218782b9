#include "workbench/book/test_y_button.h"
#include "workbench/scene_table.h"

namespace atlas::workbench {
namespace {

std::vector<std::string> ButtonTexts(SceneObject& panel) {
    std::vector<std::string> texts;
    for (const Ref<SceneObject>& child : panel.Children()) {
        if (const auto text = child->GetComponentInChildren<Text>())
            texts.push_back(text->GetText());
    }
    return texts;
}

void CheckButtonDocker(SceneRun& run) {
    SceneObject& middle = *SceneObject::Find("Docker");
    EXPECT_THAT(ButtonTexts(middle), ::testing::ElementsAre("足三里", "丝竹空", "行间", "太冲"));
    // The docker's waits are of real time.
    EXPECT_TRUE(run.WaitReal([&] { return ButtonTexts(middle).empty(); }, 6));
    EXPECT_EQ(ButtonTexts(*SceneObject::Find("PanelLeftTop")).size(), 4u);
}

const SceneRows kRows{
    {"button-docker", CheckButtonDocker},
};

}  // namespace
}  // namespace atlas::workbench
