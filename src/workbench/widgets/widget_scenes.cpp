#include "shell/widgets/small_widgets.h"
#include "workbench/bench.h"

namespace atlas::workbench {
namespace {

void BuildShowHelp(const Bench& bench) {
    const engine::ui::Builder pane = bench.canvas.Child("Pane").Panel().Size(320, 160).Hidden();
    pane.Text("PaneText", "A pane");
    bench.AddButton("Help", "Help").Object().AddComponent<ShowHelp>().helpPane = pane.Object();
}

}  // namespace

SceneList WidgetScenes() {
    return {
        {"show-help", "ShowHelp: a button that shows and hides a pane.", "Tap the button.",
         BuildShowHelp},
    };
}

}  // namespace atlas::workbench
