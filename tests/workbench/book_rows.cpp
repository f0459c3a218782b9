#include <chrono>
#include <thread>

#include "workbench/book/test_y_button.h"
#include "workbench/scene_table.h"

namespace atlas::workbench {
namespace {

/// The docker's waits are of real time.
void FramesFor(SceneRun& run, std::chrono::milliseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
        run.app.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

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
    FramesFor(run, std::chrono::milliseconds(3400));
    EXPECT_THAT(ButtonTexts(middle), ::testing::IsEmpty());
    EXPECT_EQ(ButtonTexts(*SceneObject::Find("PanelLeftTop")).size(), 4u);
}

const SceneRows kRows{
    {"button-docker", CheckButtonDocker},
};

}  // namespace
}  // namespace atlas::workbench
