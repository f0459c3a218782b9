#include "engine/ui/canvas/image.h"
#include "workbench/scene_table.h"

namespace atlas::workbench {
namespace {

/// On the figure's left thigh, clear of every meridian.
constexpr Vec2 kThigh{470, 330};

/// A tap counts only half a second after the last.
void TapThigh(SceneRun& run) {
    run.app.Wait(0.6f);
    run.app.Tap(kThigh);
}

void CheckFollowMenu(SceneRun& run) {
    TapThigh(run);
    EXPECT_FALSE(run.app.Shows("Follower")) << "it waits for the next drag";
    const Vec2 from = run.kMiddle + Vec2(200, 0), to = from + Vec2(0, 150);
    run.app.Press(from);
    run.app.Frames();
    run.app.MoveTo(to);
    run.app.Wait(0.3f);
    ASSERT_TRUE(run.app.Shows("Follower"));
    EXPECT_GT(run.app.Find("Follower").ChildCount(), 0) << "the body's menu is in it";
    const Vec2 shown_at = run.app.Locate("Follower");
    run.app.MoveTo(to + Vec2(-100, 0));
    run.app.Wait(0.2f);
    EXPECT_LT(Distance(run.app.Locate("Follower"), shown_at + Vec2(-100, 0)), 2)
        << "it follows the finger";
    run.Shot();
    run.app.Release(to + Vec2(-100, 0));
    run.app.Wait(2.2f);
    EXPECT_FALSE(run.app.Shows("Follower")) << "it has faded";
}

void CheckFollowButton(SceneRun& run) {
    TapThigh(run);
    ASSERT_TRUE(run.app.Shows("Follower"));
    EXPECT_GT(run.app.Find("Follower").ChildCount(), 0) << "the menu opens at once";
    run.Shot();
}

const SceneRows kRows{
    {"follow-menu", CheckFollowMenu},
    {"follow-button", CheckFollowButton},
};

}  // namespace
}  // namespace atlas::workbench
