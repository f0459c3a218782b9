/*
 * These checks send taps and drags to the selection scenes and look at which object is chosen, how
 * it is outlined and which menu appears. Timing is part of the input: a tap that comes too soon
 * after another press is ignored, so waits precede the taps that open a check. The two menu checks
 * start with the same tap but expect different behaviour, one menu waiting for a drag and the
 * other opening at once.
 */
#include "engine/render/camera.h"
#include "engine/render/effects/highlighter.h"
#include "engine/ui/canvas/image.h"
#include "workbench/scene_table.h"

namespace atlas::workbench {
namespace {

/// On the figure's left thigh, clear of every meridian.
constexpr engine::Vec2 kThigh{470, 330};

/// A tap counts only half a second after the last.
void TapThigh(SceneRun& run) {
    // Slightly more than the half second, so the tap is accepted even when it is the first input
    // to the scene.
    run.app.Wait(0.6f);
    run.app.Tap(kThigh);
}

void CheckFollowMenu(SceneRun& run) {
    TapThigh(run);
    EXPECT_FALSE(run.app.Shows("Follower")) << "it waits for the next drag";
    const engine::Vec2 from = run.kMiddle + engine::Vec2(200, 0), to = from + engine::Vec2(0, 150);
    run.app.Press(from);
    // One frame passes with the finger down and still, so the movement that follows is seen as a
    // drag from that point.
    run.app.Frames();
    run.app.MoveTo(to);
    run.app.Wait(0.3f);
    ASSERT_TRUE(run.app.Shows("Follower"));
    EXPECT_GT(run.app.Find("Follower").ChildCount(), 0) << "the body's menu is in it";
    const engine::Vec2 shown_at = run.app.Locate("Follower");
    run.app.MoveTo(to + engine::Vec2(-100, 0));
    run.app.Wait(0.2f);
    // Compares the menu with its own earlier place, not with the finger, so any fixed offset
    // between the two does not matter.
    EXPECT_LT(engine::Distance(run.app.Locate("Follower"), shown_at + engine::Vec2(-100, 0)), 2)
        << "it follows the finger";
    // The picture is not compared with anything; it is taken while the menu is open, so that a
    // gallery can show it.
    run.Shot();
    run.app.Release(to + engine::Vec2(-100, 0));
    // The menu does not vanish on release but fades, so its absence is tested only after this
    // wait.
    run.app.Wait(2.2f);
    EXPECT_FALSE(run.app.Shows("Follower")) << "it has faded";
}

void CheckFollowButton(SceneRun& run) {
    TapThigh(run);
    ASSERT_TRUE(run.app.Shows("Follower"));
    EXPECT_GT(run.app.Find("Follower").ChildCount(), 0) << "the menu opens at once";
    run.Shot();
}

engine::Vec2 OnScreen(const char* name) {
    const engine::Camera& camera = *engine::SceneObject::FindOfType<engine::Camera>();
    return engine::Vec2(camera.WorldToScreen(engine::SceneObject::Find(name)->Position()));
}

// True only for an enabled highlighter in exactly the selection green. An object without one
// counts as unlit.
bool Lit(const char* name) {
    const engine::Ref<engine::Highlighter> outline =
        engine::SceneObject::Find(name)->GetComponent<engine::Highlighter>();
    return outline && outline->Enabled() && outline->CurrentColor() == engine::colors::kGreen;
}

void CheckStandIns(SceneRun& run) {
    // Halfway between the two upper balls, where the nearer covers the farther.
    const engine::Vec2 overlap = (OnScreen("Skin") + OnScreen("Organ")) * 0.5f;
    const auto shown = [&] { return run.app.TextOf("OperatorMenu"); };
    // A tap counts only half a second after the last press, and the scene has just begun.
    run.app.Wait(1);
    EXPECT_EQ(run.app.TextOf("Readout"), "选中：无");

    run.app.Tap(overlap);
    EXPECT_EQ(run.app.TextOf("Readout"), "选中：Skin");
    EXPECT_TRUE(Lit("Skin"));
    EXPECT_EQ(shown(), "Skin");
    const engine::Picture lit = run.Shot();

    // Tapping the same spot again passes the selection to the ball behind, and a third tap returns
    // to the front one. The outline must move along with it, never staying on both.
    run.app.Tap(overlap);
    EXPECT_EQ(run.app.TextOf("Readout"), "选中：Organ");
    EXPECT_TRUE(Lit("Organ"));
    EXPECT_FALSE(Lit("Skin"));
    EXPECT_EQ(shown(), "Organ");
    EXPECT_GT(ChangedPixels(lit, run.Shot()), 100);

    run.app.Tap(overlap);
    EXPECT_EQ(run.app.TextOf("Readout"), "选中：Skin");

    run.app.Tap("Prop");
    EXPECT_EQ(run.app.TextOf("Readout"), "选中：Prop");
    EXPECT_EQ(shown(), "Prop");

    // Nothing stands at this point, so the tap clears the selection, its outline and the menu
    // together.
    run.app.Tap({20, 300});
    EXPECT_EQ(run.app.TextOf("Readout"), "选中：无");
    EXPECT_FALSE(Lit("Prop"));
    EXPECT_FALSE(run.app.Shows("OperatorMenu"));
}

const SceneRows kRows{
    {"follow-menu", CheckFollowMenu},
    {"follow-button", CheckFollowButton},
    {"select-stand-ins", CheckStandIns},
};

}  // namespace
}  // namespace atlas::workbench
