/*
 * Checks how presses and moves are told apart as clicks, double taps, long presses, drags and
 * two-finger gestures, and how the sensitivity panel scales them. OneFinger and TwoFinger listen
 * to the touch source and record its reports, so gestures are judged without the camera. The
 * Sensitivity tests go the whole way: a slider sets a multiplier, the preferences store it, and
 * the distance that a pinch or drag moves the view shows whether it took effect.
 */
#include "engine/core/system/preferences.h"
#include "input/input_fixture.h"
#include "input/touch/touch_grade_setting.h"
#include "shell/services/settings.h"

namespace atlas {
namespace {

using Words = std::vector<std::string>;

struct OneFinger : engine::Tracked, ITouchListener1 {
    void OnClick(engine::Vec2 pos) override { clicks.push_back(pos); }
    void OnDoubleClick(engine::Vec2) override { ++double_clicks; }
    void OnLongPress(engine::Vec2) override { ++long_presses; }
    // Adds up the steps, so the total does not depend on how many frames a drag took.
    void OnTransform(engine::Vec2, engine::Vec3 distance) override { panned += distance; }
    void OnTransformCompleted(engine::Vec2, engine::Vec3) override { ++drags; }

    std::vector<engine::Vec2> clicks;
    int double_clicks = 0, long_presses = 0, drags = 0;
    engine::Vec3 panned;
};

// Records only which kinds of report came and in what order, not their amounts.
struct TwoFinger : engine::Tracked, ITouchListener2 {
    void OnTransform(engine::Vec2, engine::Vec3) override { heard.push_back("pan"); }
    void OnRotate(engine::Vec2, engine::Quat) override { heard.push_back("rotate"); }
    void OnSelfRotate(engine::Vec2, engine::Quat) override { heard.push_back("roll"); }
    void OnScale(engine::Vec2, float) override { heard.push_back("scale"); }

    Words heard;
};

class TouchSource : public InputTest {
protected:
    TouchSource() {
        source->AddListener(one);
        source->AddListener(two);
    }

    OneFinger one;
    TwoFinger two;
};

TEST_F(TouchSource, OnlyAQuickWellSpacedTapClicks) {
    struct Case {
        const char* what;
        float since_last_tap, held;
        bool clicks;
    };
    // The order of the cases matters, because each one waits from the tap before it. The third
    // comes 0.55 seconds after the one that clicked and is still refused, so a refused tap starts
    // the wait anew. The last clicks after just 0.05 seconds, so a tap held too long starts no
    // wait.
    for (const Case& c :
         {Case{"quick", 1, 0.15f, true}, Case{"too soon", 0.2f, 0.05f, false},
          Case{"soon after that one", 0.3f, 0.05f, false}, Case{"late enough", 0.6f, 0.05f, true},
          Case{"held too long", 1, 0.25f, false},
          Case{"right after a slow one", 0.05f, 0.05f, true}}) {
        one.clicks.clear();
        app.Wait(c.since_last_tap);
        Hold(kMiddle, c.held);
        EXPECT_EQ(one.clicks.size(), c.clicks ? 1u : 0u) << c.what;
    }
}

TEST_F(TouchSource, TwoFingersClickOnceWhereTheFirstWentDown) {
    app.Press(kMiddle, 0);
    app.Frames();
    app.Press(kNowhere, 1);
    app.Frames();
    app.Release(kMiddle, 0);
    app.Frames();
    // Lifting the first finger is not enough; the click waits until both are up, and then reports
    // where the first went down.
    EXPECT_TRUE(one.clicks.empty());
    app.Release(kNowhere, 1);
    app.Frames();
    EXPECT_EQ(one.clicks, std::vector{kMiddle});
    EXPECT_EQ(source->GetTouchingPosition(), kMiddle);
}

TEST_F(TouchSource, TellsDoubleTapsAndLongPressesApart) {
    app.DoubleTap(kMiddle);
    // The second tap of a pair counts as the double click and not as another click.
    EXPECT_EQ(one.clicks.size(), 1u);
    EXPECT_EQ(one.double_clicks, 1);
    Hold(kNowhere, 1.1f);
    EXPECT_EQ(one.long_presses, 1);
    EXPECT_EQ(one.clicks.size(), 1u);
    EXPECT_EQ(source->GetTouchingPosition(), kNowhere);
}

TEST_F(TouchSource, APanelKeepsGesturesFromTheView) {
    canvas.Child("Panel").Size(400).Panel();
    app.Frames();
    app.Drag(kMiddle, kMiddle + engine::Vec2(100, 0), 0.5f);
    app.Orbit(kMiddle, kMiddle + engine::Vec2(100, 0), 0.5f);
    EXPECT_EQ(one.panned, engine::Vec3());
    EXPECT_EQ(one.drags, 0);
    EXPECT_TRUE(two.heard.empty());

    // The panel swallows this tap, but it still starts the wait between taps. The next one,
    // outside the panel, comes too early and is lost as well.
    Hold(kMiddle, 0.05f);
    app.Wait(0.2f);
    Hold(kNowhere, 0.05f);
    EXPECT_TRUE(one.clicks.empty()) << "within half a second of a tap on the panel";

    source->SetBePreventByUI(false);
    app.Drag(kMiddle, kMiddle + engine::Vec2(100, 0), 0.5f);
    // At 200 pixels a unit, 100 pixels to the right pan by -0.5.
    EXPECT_TRUE(Near(one.panned, {-0.5f, 0, 0}));
    EXPECT_EQ(one.drags, 1);
}

TEST_F(TouchSource, AStrongPinchDoesNotTurnTheView) {
    const engine::Vec2 spread(300, 0);
    // The distance grows by 4 percent, from 600 to 624 pixels, and the turns are left out. At 2
    // percent, to 612, they are reported too, so the limit lies between.
    TwoFingers(spread, kMiddle - spread * 1.04f, kMiddle + spread * 1.04f);
    EXPECT_EQ(two.heard, (Words{"pan", "scale"}));
    two.heard.clear();
    TwoFingers(spread, kMiddle - spread * 1.02f, kMiddle + spread * 1.02f);
    EXPECT_EQ(two.heard, (Words{"pan", "scale", "rotate", "roll"}));
}

TEST_F(TouchSource, RemovedListenersHearNothing) {
    // It was never added, so removing it must change nothing for the others.
    OneFinger stranger;
    source->RemoveListener(stranger);
    source->RemoveListener(two);
    app.Tap(kMiddle);
    app.Wheel(1);
    EXPECT_EQ(one.clicks.size(), 1u);
    EXPECT_TRUE(two.heard.empty());
    source->RemoveListener(one);
    app.Tap(kMiddle);
    EXPECT_EQ(one.clicks.size(), 1u);
}

class Sensitivity : public InputTest {
protected:
    // The panel takes the top 300 of 1000 pixels, so gestures around the middle still reach the
    // view.
    void OpenPanel() {
        BuildTouchGradeSetting(
            canvas.Child("Settings").At(engine::Align::Top).Size(400, 300).Column());
        app.Frames();
    }

    /// How far a pinch of a tenth moves the camera.
    float Zoom() {
        const float before = camera.LocalPosition().z;
        const engine::Vec2 spread(100, 0);
        TwoFingers(spread, kMiddle - spread * 1.1f, kMiddle + spread * 1.1f);
        return camera.LocalPosition().z - before;
    }
};

TEST_F(Sensitivity, ASliderAppliesSavesAndShowsItsValue) {
    TouchGradeSetting::PlayerRefVisitor::LoadToTouchSourcer(*source);
    // The movement grows with the multiplier: 2 units at the default of 4, and 1 unit once the
    // slider is at 2.
    EXPECT_NEAR(Zoom(), 2, 1e-3f);
    OpenPanel();
    EXPECT_EQ(app.TextOf("SliderScale"), "4.00");
    app.Tap("ResetButton");
    EXPECT_FALSE(engine::Preferences::Has("TouchScaleMultiplier")) << "nothing has changed yet";

    app.Find("SliderScale").GetComponent<engine::Slider>()->SetValue(2);
    app.Find("SliderSelfRotate").GetComponent<engine::Slider>()->SetValue(0.5f);
    EXPECT_EQ(app.TextOf("SliderScale"), "2.00");
    EXPECT_EQ(engine::Preferences::GetFloat("TouchScaleMultiplier"), 2);
    // The roll slider stores its value under this key, so a lookup has to use exactly this name.
    EXPECT_EQ(engine::Preferences::GetFloat("TouchSelfScaleMultiplier"), 0.5f);
    EXPECT_NEAR(Zoom(), 1, 1e-3f);

    app.Tap("ResetButton");
    EXPECT_EQ(app.TextOf("SliderSelfRotate"), "1.00");
    EXPECT_NEAR(Zoom(), 2, 1e-3f);
}

TEST_F(Sensitivity, ADragWritesThePreferencesOnceWhenItEnds) {
    const engine::Path file = engine::Folders::Current().config / "preferences.json";
    // Puts the preferences on a real file, so that writing them can be counted and read back.
    engine::Preferences::Open(file);
    OpenPanel();
    int writes = 0;
    // Other files may be written as well, so only this path counts. The probe refers to local
    // variables and has to be taken out before the test ends.
    engine::SetWriteProbe([&](const engine::Path& path) { writes += path == file; });
    const engine::Vec2 slider = app.Locate("SliderScale");
    app.Press(slider);
    // Thirty steps of 2 pixels, each with its own frame, give the slider many chances to save too
    // early. They end at 60, where the release follows.
    for (int step = 1; step <= 30; ++step) {
        app.MoveTo(slider + engine::Vec2(2.0f * step, 0));
        app.Frames();
    }
    EXPECT_EQ(writes, 0);
    app.Release(slider + engine::Vec2(60, 0));
    app.Frames();
    engine::SetWriteProbe(nullptr);
    EXPECT_EQ(writes, 1);
    // Opening the file again makes the comparison use what was written to disk, not what was in
    // memory.
    engine::Preferences::Open(file);
    EXPECT_EQ(engine::Preferences::GetFloat("TouchScaleMultiplier"),
              app.Find("SliderScale").GetComponent<engine::Slider>()->Value());
}

TEST_F(Sensitivity, ThePanelOpensOnWhatIsStoredAndCanBringTipsBack) {
    engine::Preferences::SetFloat("TouchPanMultiplier", 2);
    Settings::SetIsNeedShowTipSwitchBody(false);
    // The stored value reaches the touch source through this call. With a multiplier of 2, a drag
    // of 100 pixels moves the pivot by 1 instead of 0.5.
    TouchGradeSetting::PlayerRefVisitor::LoadToTouchSourcer(*source);
    app.Drag(kMiddle, kMiddle + engine::Vec2(100, 0), 0.5f);
    EXPECT_TRUE(Near(pivot.Position(), {-1, 0, 0}));
    OpenPanel();
    EXPECT_EQ(app.TextOf("SliderPan"), "2.00");
    app.Tap("TipResetButton");
    EXPECT_TRUE(Settings::IsNeedShowTipSwitchBody());
}

}  // namespace
}  // namespace atlas
