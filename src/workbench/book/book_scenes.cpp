#include "book/screen/book_screen.h"
#include "engine/scene/resources.h"
#include "workbench/bench.h"
#include "workbench/book/test_y_button.h"

namespace atlas::workbench {
namespace {

constexpr float kPanelSide = 220;

void BuildButtonDocker(const Bench& bench) {
    const auto corner = [&](std::string name, Align spot) {
        const ui::Builder panel = bench.canvas.Child(std::move(name)).Panel();
        return Ref<SceneObject>(
            panel.At(spot, theme::kMargin, theme::kMargin).Size(kPanelSide).Object());
    };
    const Ref<SceneObject> left_top = corner("PanelLeftTop", Align::TopLeft),
                           right_top = corner("PanelRightTop", Align::TopRight),
                           right_bottom = corner("PanelRightBottom", Align::BottomRight),
                           left_bottom = corner("PanelLeftBottom", Align::BottomLeft);
    // The docker starts out in the middle, on the trial component's own object.
    TestYButton& test = bench.canvas.Child("Docker")
                            .At(Align::Center)
                            .Size(kPanelSide)
                            .Object()
                            .AddComponent<TestYButton>();
    test.button_template = Templates::Load(book_templates::kShortcut);
    test.PanelLeftTop = left_top;
    test.PanelRightTop = right_top;
    test.PanelRightBottom = right_bottom;
    test.PanelLeftBottom = left_bottom;
}

}  // namespace

SceneList BookScenes() {
    return {
        {"button-docker",
         "TestYButton: the docker of a page's few buttons, moved between panels and turned.",
         "Watch: every 3 s the four buttons turn or go to another corner, 45 s in all.",
         BuildButtonDocker},
    };
}

}  // namespace atlas::workbench
