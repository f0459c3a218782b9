/*
 * Builds the loading screen as a tree of objects: the Engine component, a camera, and a canvas
 * with backdrop, titles and progress bar. At the end a SceneLoader on the canvas is handed the bar
 * and its two texts, through which the progress can be shown.
 */
#include "app/screens/loading_scene.h"

#include "engine/render/camera.h"
#include "engine/ui/builder.h"
#include "shell/startup/app_life.h"
#include "shell/startup/scene_loader.h"

namespace atlas {

void BuildLoadingScene(engine::SceneObject& holder) {
    holder.AddChild("Engine").AddComponent<Engine>();
    // The backdrop is part of the canvas, drawn in the same state as the rest of the screen: a
    // software driver compiles code for each new draw state, which is most of a first frame.
    holder.AddChild("Camera").AddComponent<engine::Camera>().settings.clear =
        engine::ClearMode::SolidColor;

    const engine::ui::Builder canvas =
        engine::ui::Builder(holder.AddChild("Canvas_Loading")).Canvas();
    auto& backdrop = canvas.Child("Backdrop").Fill().Add<engine::GradientImage>();
    backdrop.SetColor(engine::theme::kBackdropTop);
    backdrop.SetBottomColor(engine::theme::kBackdropBottom);
    // The backdrop fills the canvas but is mere scenery, so it takes no pointer hits.
    backdrop.SetRaycastTarget(false);
    // Offsets count from the canvas's centre, upwards positive: the emblem, 232 high at 150, spans
    // 34 to 266, which leaves room for the title centred at -36.
    canvas.Image("Emblem", kEmblem).Size(232).At(engine::Align::Center, 0, 150);
    canvas.Text("Title", "经 络 图 谱", {engine::Font::Kai, 60, engine::theme::kText})
        .At(engine::Align::Center, 0, -36);
    canvas.Text("Subtitle", "MERIDIAN  ATLAS", {engine::Font::Sans, 18, engine::theme::kGold})
        .At(engine::Align::Center, 0, -96);

    const engine::ui::Builder progress =
        canvas.Child("Progress").Size(400, 64).At(engine::Align::Center, 0, -204);
    // The slider serves as a display: pointer input passes through it and its handle is hidden, so
    // the user has nothing to drag.
    const engine::ui::Builder bar =
        progress.Slider("LoadingBar").At(engine::Align::Top).FillX().PassThrough();
    bar.Part("Track/Handle").Hidden();

    auto& loader = canvas.Add<SceneLoader>();
    loader.loadingBar = bar.Get<engine::Slider>();
    loader.loadingText = progress.Text("LoadingText", "", engine::theme::kCaption)
                             .At(engine::Align::BottomLeft, engine::theme::kGap)
                             .Get<engine::Text>();
    // Starts with a figure of its own, so the screen reads 0 % until the loader writes to it.
    loader.loadingProgress = progress.Text("LoadingProgress", "0 %", engine::theme::kCaption)
                                 .At(engine::Align::BottomRight, engine::theme::kGap)
                                 .Get<engine::Text>();
}

}  // namespace atlas
