/*
 * Drives the workbench's trial scenes with simulated taps, drags and waits, then checks the
 * outcome in object state, screenshots and the log. Each check works on a SceneRun, and kRows ties
 * it to a scene name, with a preparing step for sound alone. The steps within a check build on one
 * another: later expectations compare with pictures, rotations or positions taken earlier, so
 * their order matters.
 */
#include "engine/core/system/files.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/ui_system.h"
#include "workbench/scene_table.h"
#include "workbench/shell/mouse_orbit.h"
#include "workbench/shell/trial_rendering.h"
#include "workbench/shell/trial_sound.h"
#include "workbench/shell/trial_ui.h"

namespace atlas::workbench {
namespace {

// Projects through the main camera and drops the depth, so the result changes when either the
// object or the camera moves.
engine::Vec2 ScreenOf(SceneRun& run, std::string_view name) {
    const engine::Vec3 at = engine::Camera::Main()->WorldToScreen(run.app.Find(name).Position());
    return {at.x, at.y};
}

void CheckRenderTrials(SceneRun& run) {
    const engine::Picture before = run.Shot();
    const engine::Quat spun = run.app.Find("Spinner").Rotation();
    run.app.Wait(1);
    EXPECT_NEAR(engine::Angle(spun, run.app.Find("Spinner").Rotation()), 5, 0.5f)
        << "5 degrees a second";

    run.app.Tap("BandsKeyword");
    EXPECT_GT(ChangedPixels(before, run.Shot()), 500) << "DB_ON bands the cube";

    EXPECT_FLOAT_EQ(
        run.app.Find("Glass").GetComponent<engine::Renderer>()->SharedMaterial()->MainColor().a,
        0.5f);

    run.app.Tap("Capture");
    run.app.Frames(20, engine::Drawing::Always);
    const engine::Path captures = engine::Folders::Current().data / "content2";
    for (int n = 0; n < 16; ++n) {
        EXPECT_TRUE(std::filesystem::exists(captures / fmt::format("Camera{}.png", n))) << n;
    }
    // With Camera0 to Camera15 present, the absence of a seventeenth file pins the count at
    // sixteen.
    EXPECT_FALSE(std::filesystem::exists(captures / "Camera16.png"));
    EXPECT_EQ(engine::ReadPicture(captures / "Camera3.png").width, run.Shot().width);

    run.app.Tap("Blackout");
    EXPECT_TRUE(run.log.Contains("test.OnRenderImage"));
}

void CheckUiTrials(SceneRun& run) {
    // Measured anew on each call, since the label moves with the ball.
    const auto label_at = [&] {
        return engine::Vec2(engine::UiRect::Of(run.app.Find("BallLabel")).ScreenRect().Center());
    };
    const engine::Vec2 ball = ScreenOf(run, "Ball");
    EXPECT_NEAR(label_at().x, ball.x, 2);
    // Screen y grows upwards, so the larger value is the higher one.
    EXPECT_GT(label_at().y, ball.y) << "above the ball";
    run.app.Drag(run.kMiddle + engine::Vec2(-150, 0), run.kMiddle + engine::Vec2(150, 0), 0.5f);
    EXPECT_NEAR(label_at().x, ScreenOf(run, "Ball").x, 2) << "it follows";
    // Puts the camera 400 units behind its pivot; the two frames let the label react before it is
    // looked for.
    run.app.Find("Pivot/Camera").SetLocalPosition({0, 0, -400});
    run.app.Frames(2);
    EXPECT_FALSE(run.app.Shows("BallLabel")) << "too small to label";

    const engine::Quat flip = run.app.Find("Flip").Rotation();
    run.app.Tap("Flip");
    run.app.Wait(2.5f);
    EXPECT_NEAR(engine::Angle(flip, run.app.Find("Flip").Rotation()), 180, 1);

    run.app.Tap("Timed");
    EXPECT_TRUE(run.log.Contains("Click"));
    run.app.Tap("Tips");
    // Searches all Text components by exact content, so the check needs no name for the object
    // that shows a tip.
    const auto tip_shown = [](const std::string& text) {
        return std::ranges::any_of(
            engine::SceneObject::FindAllOfType<engine::Text>(),
            [&](const engine::Ref<engine::Text>& shown) { return shown->GetText() == text; });
    };
    EXPECT_TRUE(run.app.WaitUntil([&] { return tip_shown("1TestUITipTestUITip"); }, 1));
    EXPECT_TRUE(run.app.WaitUntil([&] { return tip_shown("2TestUITipTestUITip"); }, 3))
        << "one after another";
    run.app.Tap("Center");
    EXPECT_TRUE(run.log.Contains("CenterClick.DoClick"));
}

void CheckAnimalList(SceneRun& run) {
    EXPECT_EQ(run.app.TextOf("AnimalName"), "1 鼠");
    run.app.Tap("ToEnd");
    run.app.Wait(1.5f);
    const engine::ScrollList& list = run.The<engine::ScrollList>();
    EXPECT_EQ(list.LastIndex(), 119);
    // The list has reached index 119, yet fewer than 12 cells may exist, so a change that gives
    // each row its own cell fails here.
    EXPECT_LT(list.Cells().size(), 12u) << "only the rows in view have cells";
}

// SDL's disk driver writes the samples to a file instead of a sound card, so the check needs no
// audio hardware. SDL looks at these variables when it opens its audio, so they must be set before
// that.
void PrepareSound() {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (engine::Folders::Current().data / "speaker.raw").c_str(), 1);
}

// At its end it clears the driver variable that PrepareSound set, so that a later audio start in
// this process does not pick the disk driver.
void CheckSound(SceneRun& run) {
    const AudioSource& source = run.The<AudioSource>();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(run.WaitReal([&] { return source.Played() > 0; }, 10))
        << "the device plays at its own pace";
    run.app.Tap("Sound");
    EXPECT_FALSE(source.isPlaying());
    run.app.Tap("Sound");
    EXPECT_TRUE(source.isPlaying());
    ::unsetenv("SDL_AUDIODRIVER");
}

void CheckRtsCamera(SceneRun& run) {
    engine::SceneObject& rig = run.The<MouseOrbit_ForRTS>().Object();
    const engine::Vec3 start = rig.Position();
    run.app.Drag(run.kMiddle, run.kMiddle + engine::Vec2(100, 0), 0.5f);
    // A drag of 100 pixels to the right moves the rig towards smaller x, so the ground seems to
    // follow the pointer.
    EXPECT_LT(rig.Position().x, start.x) << "the view pans against the drag";
    EXPECT_NEAR(rig.Position().y, start.y, 1e-4f) << "over the ground";

    const engine::Vec3 before_zoom = rig.Position();
    run.app.Wheel(1);
    run.app.Frames(1);
    EXPECT_NEAR(engine::Distance(before_zoom, rig.Position()), 10, 1e-3f);

    // The pivot lies distance units ahead of the rig. Orbiting changes position and direction
    // together, so the same sum must give the same point afterwards.
    const engine::Vec3 pivot =
        rig.Position() + rig.Forward() * run.The<MouseOrbit_ForRTS>().distance;
    run.app.Orbit(run.kMiddle, run.kMiddle + engine::Vec2(80, 0), 0.5f);
    EXPECT_NEAR(engine::Distance(
                    rig.Position() + rig.Forward() * run.The<MouseOrbit_ForRTS>().distance, pivot),
                0, 1e-2f)
        << "it orbits the point ahead";
    // The pivot check would also pass if nothing had turned, so this one demands a real turn.
    EXPECT_GT(engine::Angle(engine::kForward, rig.Forward()), 10);
}

void CheckSqliteDemo(SceneRun& run) {
    // Compared whole, so the order of the rows, the double spaces between columns and the last
    // line break count too.
    EXPECT_EQ(run.app.TextOf("TableRows"),
              "1  Lin Qing  22  lin@example.org\n2  何远  25  he@example.org\n");
    EXPECT_TRUE(run.log.Contains("Lin Qing"));
}

void CheckInfiniteScroll(SceneRun& run) {
    EXPECT_TRUE(run.app.Shows("Numbers/Viewport/Content/0"));
    run.app.Drag(run.kMiddle + engine::Vec2(0, -200), run.kMiddle + engine::Vec2(0, 200), 0.4f);
    run.app.Wait(1);
    EXPECT_FALSE(run.app.Shows("Numbers/Viewport/Content/0"));
    const engine::SceneObject& content = run.app.Find("Numbers/Viewport/Content");
    EXPECT_EQ(content.ChildCount(), 10);
    int highest = 0;
    // std::stoi throws on a name that does not begin with a number, so the children must be named
    // by their rows.
    for (const engine::Ref<engine::SceneObject>& item : content.Children())
        highest = std::max(highest, std::stoi(item->Name()));
    EXPECT_GT(highest, 10) << "the items moved on to later rows";
}

/// How many pixels differ between two pictures within a rectangle of the screen.
int ChangedOver(const engine::Picture& before, const engine::Picture& after,
                const engine::Rect& area) {
    // Both pictures are cut by the same whole pixels; the casts drop fractions, so an area that
    // begins at 10.7 is cut from column 10.
    const auto cut = [&](const engine::Picture& picture) {
        return engine::Cropped(picture, int(area.x), int(area.y), int(area.width),
                               int(area.height));
    };
    return ChangedPixels(cut(before), cut(after));
}

void CheckPanelsThatStepAside(SceneRun& run) {
    const engine::Vec2 view = run.kMiddle;
    const engine::Picture shown = run.Shot();
    // Both rectangles are taken while the panels stand at full size, since a panel at scale 0 has
    // no area left to compare.
    const engine::Rect hiding = *engine::UiSystem::ScreenRectOf(run.app.Find("Hiding"));
    const engine::Rect shrinking = *engine::UiSystem::ScreenRectOf(run.app.Find("Shrinking"));
    const auto alpha = [&] {
        return run.app.Find("Hiding").GetComponent<engine::CanvasGroup>()->Alpha();
    };
    const auto scale = [&] { return run.app.Find("Shrinking").LocalScale().x; };
    const auto press = [&](engine::Vec2 at) {
        run.app.Press(at);
        run.app.Frames(1);
        run.app.Release(at);
        run.app.Frames(1);
    };

    // A press on a panel hides neither, and keeps the one that shrinks.
    press(shrinking.Center());
    EXPECT_EQ(alpha(), 1);
    EXPECT_EQ(scale(), 1);

    press(view);
    EXPECT_EQ(alpha(), 0);
    EXPECT_EQ(scale(), 0);
    const engine::Picture gone = run.Shot();
    EXPECT_GT(ChangedOver(shown, gone, hiding), 2000) << "faded out";
    EXPECT_GT(ChangedOver(shown, gone, shrinking), 2000) << "shrunk";

    // Turning the view holds the shrunk panel away; the faded one counts only presses.
    run.app.Orbit(view, view + engine::Vec2(200, 0), 2.5f);
    // The turn took 2.5 s, so the press is more than 2 s old, while the rest of the view has only
    // just begun.
    EXPECT_EQ(alpha(), 1) << "back 2 s after the press";
    EXPECT_EQ(scale(), 0) << "the view was turning until now";
    run.app.Wait(1.5f);
    // 1.5 s of rest is still short of the 2 s; the next wait brings it to 2.5 s.
    EXPECT_EQ(scale(), 0);
    run.app.Wait(1);
    EXPECT_EQ(scale(), 1) << "back 2 s after the view rested";
    // Exact, unlike the lower bounds above: the returned panel must look as it did at the start,
    // to the pixel.
    EXPECT_EQ(ChangedOver(shown, run.Shot(), shrinking), 0);
}

const SceneRows kRows{
    {"panels-step-aside", CheckPanelsThatStepAside},
    {"render-trials", CheckRenderTrials},
    {"ui-trials", CheckUiTrials},
    {"animal-list", CheckAnimalList},
    {"sound", CheckSound, PrepareSound},
    {"sqlite-demo", CheckSqliteDemo},
    {"infinite-scroll", CheckInfiniteScroll},
    {"rts-camera", CheckRtsCamera},
};

}  // namespace
}  // namespace atlas::workbench
