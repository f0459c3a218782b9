/*
 * Builds three small widget scenes for the workbench. WidgetScenes pairs each builder function
 * with a name, a description and a hint, and builds nothing itself. A builder receives the bench
 * and adds its objects to the bench's canvas, to the canvas above that, or to the scene as a
 * shape.
 */
#include "engine/ui/canvas/canvas.h"
#include "shell/host/switch_screen.h"
#include "shell/widgets/small_widgets.h"
#include "workbench/bench.h"

namespace atlas::workbench {
namespace {

void BuildShowHelp(const Bench& bench) {
    // Starts hidden, so there is something for the first tap to bring up.
    const engine::ui::Builder pane = bench.canvas.Child("Pane").Panel().Size(320, 160).Hidden();
    pane.Text("PaneText", "A pane");
    bench.AddButton("Help", "Help").Object().AddComponent<ShowHelp>().helpPane = pane.Object();
}

void BuildFitToCanvas(const Bench& bench) {
    // On the canvas itself, which it is to fit, beneath the caption.
    const engine::ui::Builder canvas(*bench.canvas.Object().Parent());
    const engine::ui::Builder card =
        canvas.Child("Card").Panel(engine::theme::kDialog).At(engine::Align::Center);
    // First among its siblings, and so drawn before the bench's own part of the canvas.
    card.Object().SetSiblingIndex(0);
    // The shape is 16 to 9, as 160 / 16 and 90 / 9 are both 10. On a canvas of 800 by 600 the
    // sides allow a scale of 5 and of about 6.7; the smaller one wins and gives 800 by 450.
    card.Size(160, 90).Column().Pad().Aligned(engine::Align::Center);
    card.Text("CardText", "16 : 9");
    card.Add<FullScreen>().canvas = canvas.Object().GetComponent<engine::Canvas>();
}

void BuildSpinner(const Bench& bench) {
    bench.Shape("Spinner", engine::Mesh::Cube(), {}, engine::theme::kGold, 3)
        .AddComponent<Rotate>();
}

}  // namespace

SceneList WidgetScenes() {
    return {
        {"show-help", "ShowHelp: a button that shows and hides a pane.", "Tap the button.",
         BuildShowHelp},
        {"fit-to-canvas",
         "FullScreen: a card scaled once, keeping its shape, until it meets two opposite sides "
         "of the canvas.",
         "Watch: the card meets two sides of the window and stays inside it.", BuildFitToCanvas},
        {"spinner", "Rotate: a cube that turns 6 degrees about the view's axis every frame.",
         "Watch it turn.", BuildSpinner},
    };
}

}  // namespace atlas::workbench
