/*
 * Checks how panels vanish when the user presses elsewhere and come back later, and how several
 * alpha factors share one CanvasGroup. The tests add components to a panel, drive presses and
 * frames through app, and then read alpha, scale or visibility. Time is simulated and PressOutside
 * counts from the press, so the waits sit closely on either side of the two seconds after which a
 * panel returns. AutoHider is tested together with an AutoHideMediator on the scene object.
 */
#include "engine/core/clock.h"
#include "shell/panels/auto_hide.h"
#include "shell/panels/hitter_auto_hide.h"
#include "shell/panels/hitter_auto_scale_out.h"
#include "shell/panels/valid_ui_center.h"
#include "shell/shell_test.h"
#include "shell/widgets/flash_ui.h"
#include "shell/widgets/rotate_button.h"

namespace atlas {
namespace {

class Panels : public ShellTest {
protected:
    /// Presses on no UI, and lets so many seconds pass from the press.
    void PressOutside(float seconds) {
        app.Press(kEmptySpot);
        app.Frames();
        app.Release(kEmptySpot);
        // The frame between press and release has already used 1/60 of a second, so the wait is
        // shorter by that much.
        app.Wait(seconds - 1 / 60.0f);
    }
    float Alpha() const { return panel.Get<engine::CanvasGroup>().Alpha(); }

    const engine::ui::Builder panel = canvas.Child("Panel").Panel().Size(200);
};

TEST_F(Panels, FactorsMultiplyAndZeroTakesNoInput) {
    engine::CanvasGroup& group = panel.Add<engine::CanvasGroup>();
    group.SetAlpha(0.4f);
    auto& factors = panel.Add<CanvasGroupOperator>();
    // Five slots exist, and a sixth request gives -1. That value cannot be used by mistake, as
    // SetFactor throws on it.
    for (const int slot : {0, 1, 2, 3, 4, -1}) EXPECT_EQ(factors.AllocFactor(), slot);
    EXPECT_THROW(factors.SetFactor(-1, 0), std::out_of_range);
    factors.SetFactor(0, 0.5f);
    factors.SetFactor(1, 0.5f);
    // 0.5 * 0.5 = 0.25: the 0.4 that the group had before is not multiplied in, but is kept for
    // Restore.
    EXPECT_EQ(Alpha(), 0.25f);
    factors.SetFactor(2, 0);
    // Input is still off after the slot with the zero is freed, and Restore brings it back. The
    // freed slot 2 is the next one handed out.
    factors.FreeFactor(2);
    EXPECT_FALSE(group.Interactable() || group.BlocksRaycasts());
    factors.Restore();
    EXPECT_EQ(Alpha(), 0.4f);
    EXPECT_TRUE(group.Interactable() && group.BlocksRaycasts());
    EXPECT_EQ(factors.AllocFactor(), 2);
}

TEST_F(Panels, ABlinkerPulsesAndTakesItsGroupWithIt) {
    auto& blinker = panel.Add<FlashUI2>();
    blinker.ShowAnim();
    app.Wait(0.25f);
    // The pulse is the squared sine of the clock time itself, not of the time since ShowAnim, so
    // it stays between 0 and 1.
    EXPECT_NEAR(Alpha(), std::pow(std::sin(3 * engine::Clock::Now()), 2), 1e-5f);
    blinker.HideAnim();
    app.Frames();
    EXPECT_EQ(Alpha(), 0);
    engine::Destroy(blinker);
    // Destroy does not act at once, so two frames leave time for the blinker and then its group to
    // go.
    app.Frames(2);
    EXPECT_FALSE(panel.Object().GetComponent<engine::CanvasGroup>());
}

TEST_F(Panels, ASingleBlinkerTakesOnlyAGroupThatItMade) {
    for (const bool had_group : {false, true}) {
        const engine::ui::Builder blinking = canvas.Child("Blinking").Panel().Size(100);
        if (had_group) blinking.Add<engine::CanvasGroup>().SetAlpha(0.5f);
        auto& blinker = blinking.Add<FlashUI>();
        blinker.ShowAnim();
        app.Frames();
        engine::Destroy(blinker);
        app.Frames(2);
        // A group that was there before the blinker belongs to the panel and has to outlive it.
        EXPECT_EQ(bool(blinking.Object().GetComponent<engine::CanvasGroup>()), had_group)
            << had_group;
        // Removed immediately, since the next round creates another object named "Blinking".
        engine::DestroyNow(blinking.Object());
    }
}

TEST_F(Panels, AHiderThatWokeFirstHidesUntilTwoSecondsAfterTheLastPress) {
    panel.Add<AutoHider>();
    scene.AddComponent<AutoHideMediator>();
    app.Tap("Panel");
    EXPECT_EQ(Alpha(), 1);
    // Each press comes before the two seconds of the last one are over, so the panel stays hidden
    // for 4.9 seconds. The second and third press move the timer, hence two log lines.
    for (const float seconds : {1.5f, 1.5f, 1.9f}) {
        PressOutside(seconds);
        EXPECT_EQ(Alpha(), 0);
    }
    app.Wait(0.2f);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(log.Count("re schedule Timer"), 2);
}

TEST_F(Panels, AHiderIsRegisteredOnceHoweverItIsSkippedAndForced) {
    scene.AddComponent<AutoHideMediator>();
    auto& hider = panel.Add<AutoHider>();
    // The delegate is kept in a variable because Remove needs the same one again. Two SkipOnce
    // calls during a press must not also skip a later press.
    const engine::Delegate<void(std::span<const engine::Pointer>)> skip = [&](auto) {
        hider.SkipOnce(), hider.SkipOnce();
    };
    engine::Pointers::Pressed().Add(skip);
    PressOutside(3);
    engine::Pointers::Pressed().Remove(skip);
    EXPECT_EQ(log.Count("OnAutoHide"), 0);

    // ForceHide keeps the panel hidden beyond the usual two seconds. Going back to Obey does not
    // show it either; that takes the timer of the next press.
    hider.SetAutoHideMode(AutoHider::AutoHideMode::ForceHide);
    PressOutside(3);
    hider.SetAutoHideMode(AutoHider::AutoHideMode::Obey);
    EXPECT_EQ(Alpha(), 0);
    PressOutside(3);
    EXPECT_EQ(Alpha(), 1);
    engine::Destroy(panel.Object());
    app.Frames();
    // A hider still registered would be called here after its object is gone.
    PressOutside(3);
    EXPECT_EQ(log.Count("OnAutoHide"), 1);
}

TEST_F(Panels, AShownPanelComesBackOnceThePressesStop) {
    auto& hitter = panel.Add<HitterAutoHide>();
    hitter.SetShow(true);
    app.Tap("Panel");
    // Spares the panel exactly one outside press; the next one hides it.
    hitter.ExemptTestOnce();
    PressOutside(1);
    EXPECT_TRUE(app.Shows("Panel"));
    for (int i = 0; i < 4; ++i) {
        PressOutside(1);
        EXPECT_FALSE(app.Shows("Panel"));
    }
    app.Wait(1.1f);
    EXPECT_TRUE(app.Shows("Panel"));

    PressOutside(1);
    // SetShow(false) has to cancel the pending return, which would otherwise fall within this
    // wait.
    hitter.SetShow(false);
    app.Wait(2);
    EXPECT_FALSE(app.Shows("Panel"));

    hitter.SetShow(true);
    PressOutside(1);
    // The panel goes while its return is pending. There is nothing to compare: the rest of the
    // wait just has to pass without an error.
    engine::Destroy(panel.Object());
    PressOutside(3);
}

TEST_F(Panels, AShrunkPanelStaysAwayWhileTheViewIsMoved) {
    scene.AddComponent<engine::PressGesture>();
    scene.AddComponent<engine::TransformGesture>(1, 1);
    // A scale other than 1 shows that the panel returns to its own size and not to a default.
    panel.Object().SetLocalScale(engine::Vec3(2));
    panel.Add<HitterAutoScaleOut>().SetShow(true);
    app.Tap("Panel");
    EXPECT_EQ(panel.Object().LocalScale(), engine::Vec3(2));
    app.Drag(kEmptySpot, kEmptySpot + engine::Vec2(300, 0), 3);
    // One second after the drag the panel is still away, and at 2.1 seconds it is back.
    app.Wait(1);
    EXPECT_EQ(panel.Object().LocalScale(), engine::Vec3(0));
    app.Wait(1.1f);
    EXPECT_EQ(panel.Object().LocalScale(), engine::Vec3(2));
}

TEST_F(Panels, UsingAnotherControlFoldsAMenu) {
    const engine::ui::Builder fold =
        canvas.Button("Fold").At(engine::Align::Left, 100).With<RotateButton>().With<AutoFolder>();
    UIOpReporter::ButtonReporter::Watch(fold.Get<engine::Button>());
    UIOpReporter::ToggleReporter::Watch(
        canvas.Toggle("Other").At(engine::Align::Top).Get<engine::Toggle>());
    // The same toggle is tapped in both rounds, first on and then off, and both changes must fold
    // the menu. The tap on Fold is watched too, yet must leave its own menu open.
    for (const char* turning : {"on", "off"}) {
        app.Tap("Fold");
        EXPECT_FALSE(fold.Get<RotateButton>().Folded());
        app.Tap("Other");
        EXPECT_TRUE(fold.Get<RotateButton>().Folded()) << turning;
    }
}

}  // namespace
}  // namespace atlas
