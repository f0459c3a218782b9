#include "app/screens/loading_scene.h"

#include "engine/render/camera.h"
#include "engine/ui/builder.h"
#include "shell/startup/app_life.h"
#include "shell/startup/scene_loader.h"

namespace atlas {

void BuildLoadingScene(SceneObject& holder) {
    holder.AddChild("Engine").AddComponent<Engine>();
    // The backdrop is part of the canvas, drawn in the same state as the rest of the screen: a
    // software driver compiles code for each new draw state, which is most of a first frame.
    holder.AddChild("Camera").AddComponent<Camera>().settings.clear = ClearMode::SolidColor;

    const ui::Builder canvas = ui::Builder(holder.AddChild("Canvas_Loading")).Canvas();
    auto& backdrop = canvas.Child("Backdrop").Fill().Add<GradientImage>();
    backdrop.SetColor(theme::kBackdropTop);
    backdrop.SetBottomColor(theme::kBackdropBottom);
    backdrop.SetRaycastTarget(false);
    canvas.Image("Emblem", kEmblem).Size(232).At(Align::Center, 0, 150);
    canvas.Text("Title", "经 络 图 谱", {Font::Kai, 60, theme::kText}).At(Align::Center, 0, -36);
    canvas.Text("Subtitle", "MERIDIAN  ATLAS", {Font::Sans, 18, theme::kGold})
        .At(Align::Center, 0, -96);

    const ui::Builder progress = canvas.Child("Progress").Size(400, 64).At(Align::Center, 0, -204);
    const ui::Builder bar = progress.Slider("LoadingBar").At(Align::Top).FillX().PassThrough();
    bar.Part("Track/Handle").Hidden();

    auto& loader = canvas.Add<SceneLoader>();
    loader.loadingBar = bar.Get<Slider>();
    loader.loadingText = progress.Text("LoadingText", "", theme::kCaption)
                             .At(Align::BottomLeft, theme::kGap)
                             .Get<Text>();
    loader.loadingProgress = progress.Text("LoadingProgress", "0 %", theme::kCaption)
                                 .At(Align::BottomRight, theme::kGap)
                                 .Get<Text>();
}

}  // namespace atlas
