/*
 * Runs parts of the shell in a test scene and checks what a user would meet: objects that follow
 * the scene point, message boxes, short messages, hit testers and tip bubbles. A test shows
 * something, lets frames or seconds pass through app, and then reads texts, rectangles, pixels or
 * the log. Screen positions count from the bottom left with y going up. Many waits are chosen to
 * end just before or just after a display time runs out, so the durations and waits in a test have
 * to change together.
 */
#include <utility>

#include "engine/core/redraw.h"
#include "engine/ui/ui_system.h"
#include "shell/panels/hitter_auto_hide.h"
#include "shell/shell_test.h"
#include "shell/ui/messages.h"
#include "shell/ui/ui_hi_tester.h"
#include "shell/ui/ui_tips.h"

namespace atlas {
namespace {

using Points = IUIManager::ScenePoints;
using UiManager = ShellTest;

TEST_F(UiManager, ObjectsFollowTheTopScenePoint) {
    engine::SceneObject &normal = scene.AddChild("Normal"), &always = scene.AddChild("Always");
    manager->SwitchScenePoint(Points::Normal);
    always.SetActive(false);
    Points::Register({Points::Normal}, normal);
    // The object is already registered for Normal and that registration stands, so entering LiuZhu
    // hides it. Registering also leaves the active state alone: always stays off until the scene
    // point changes.
    Points::Register({Points::LiuZhu}, normal);
    Points::Register({Points::ALL}, always);
    EXPECT_FALSE(always.ActiveSelf());

    manager->EnterScenePoint(Points::LiuZhu);
    EXPECT_TRUE(log.Contains("EnterScenePoint LiuZhu stack:  LiuZhu Normal**************"));
    EXPECT_FALSE(normal.ActiveSelf());
    EXPECT_TRUE(always.ActiveSelf());

    engine::DestroyNow(always);
    // Switching replaces the top of the stack, LiuZhu, where entering would add to it, so a single
    // exit uncovers Normal again.
    manager->SwitchScenePoint(Points::CommentEdit);
    manager->ExitCurrentPoint();
    EXPECT_TRUE(normal.ActiveSelf());
    manager->ExitCurrentPoint();
    // The stack is already empty here. One exit more must do nothing, and the objects keep their
    // last state.
    manager->ExitCurrentPoint();
    EXPECT_TRUE(normal.ActiveSelf());
    EXPECT_FALSE(manager->CurrentScenePoint());
}

TEST_F(UiManager, ANewMessageBoxReplacesTheOldAndClosesBeforeItsCallback) {
    std::string answers;
    const auto ask = [&](const std::string& text, engine::Action ok) {
        // text is copied because this callback runs after ask has returned, when the string made
        // from the literal is gone.
        manager->ShowMessageBox(text, std::move(ok), [&, text] { answers += "no to " + text; });
        app.Frames();
    };
    ask("first", [&] { answers += "stale"; });
    // Opening a third box from inside the callback tests the order: if the second box closed after
    // its callback, it would take the third down with it and leave no ButtonCancel to tap.
    ask("second", [&] {
        manager->ShowMessageBox(
            "third", [] {}, [&] { answers += "no to third"; });
    });
    EXPECT_EQ(app.TextOf("Message"), "second");
    EXPECT_TRUE(engine::UiSystem::IsOverUi(kEmptySpot));
    app.Tap("ButtonOK");
    app.Tap("ButtonCancel");
    // A replaced box runs neither of its callbacks, so "stale" and "no to first" must both be
    // absent.
    EXPECT_EQ(answers, "no to third");
    EXPECT_FALSE(app.Shows("Canvas_MessageBox"));
}

TEST_F(UiManager, AMessageIsCutToThirtyAndOutlivesTheOneItReplaced) {
    const std::string most(29, 'a');
    manager->ShowMessage(most + "bc", 1);
    EXPECT_EQ(app.TextOf("Message"), most + "b");
    // The last character takes two UTF-16 units, so the length is 29 + 2 = 31. A cut at 30 would
    // keep half of it, so the whole character goes and 29 letters remain.
    manager->ShowMessage(most + "𠮷", 2);
    // The first message's one second is over by now, and its end must not remove the second
    // message. That one lasts 2 seconds, and the 0.6 waited further down makes 2.1.
    app.Wait(1.5f);
    EXPECT_EQ(app.TextOf("Message"), most);
    EXPECT_FALSE(
        engine::UiSystem::IsOverUi(engine::UiSystem::ScreenRectOf(app.Find("Tip"))->Center()));
    app.Wait(0.6f);
    EXPECT_FALSE(app.Shows("Canvas_MessageTip"));
}

/// Counts the frames that asked for a picture up to its late update, after everyone else's.
class RedrawProbe : public engine::Component {
public:
    int asked = 0;

private:
    void LateUpdate() override { asked += engine::Redraw::Take(); }
};

TEST_F(UiManager, AMessageRisesAbovePanelsThatKeepItClearAndComesBackWhenTheyGo) {
    manager->ShowMessage("message", 3);
    app.Frames();
    const engine::Rect home = *engine::UiSystem::ScreenRectOf(app.Find("Tip"));
    // One panel across its place, and a second just above the first.
    const engine::ui::Builder low =
        canvas.Child("Low").Size(600, 200).At(engine::Align::Bottom, 0, 100);
    const engine::ui::Builder high =
        canvas.Child("High").Size(200, 60).At(engine::Align::Bottom, 0, 320);
    // high does not touch the message, and low, which covers it, lacks the component so far, so
    // nothing moves.
    high.With<KeepsMessagesClear>();
    app.Frames();
    EXPECT_EQ(*engine::UiSystem::ScreenRectOf(app.Find("Tip")), home)
        << "neither keeps it clear yet";

    low.With<KeepsMessagesClear>();
    app.Frames();
    const engine::Rect risen = *engine::UiSystem::ScreenRectOf(app.Find("Tip"));
    const engine::Rect above = *engine::UiSystem::ScreenRectOf(high.Object());
    EXPECT_EQ(risen.x, home.x);
    // Rising past low, whose top is at 300, is not enough: the message does not fit in the 20
    // below high, so it has to end above high's top at 380.
    EXPECT_GE(risen.y, above.Max().y);
    // Where it stays put, it is left alone, and nothing has to be drawn again.
    const RedrawProbe& probe = scene.AddComponent<RedrawProbe>();
    app.Frames(3);
    EXPECT_EQ(probe.asked, 1) << "only the frame in which it came";
    EXPECT_EQ(*engine::UiSystem::ScreenRectOf(app.Find("Tip")), risen);

    low.Hidden();
    high.Hidden();
    app.Frames();
    EXPECT_EQ(*engine::UiSystem::ScreenRectOf(app.Find("Tip")), home);
}

TEST_F(UiManager, OnlyARealTimeTesterFollowsItsElement) {
    const engine::ui::Builder box =
        canvas.Child("Box").Size(100).At(engine::Align::BottomLeft, 10, 10);
    const engine::Ref<engine::Canvas> on = canvas.Get<engine::Canvas>();
    UIHiTester once = UIHiTester(on->WorldCamera(), on, false).Init(box.Object());
    UIHiTester live = UIHiTester(on->WorldCamera(), on, true).Clone().Init(box.Object());
    box.At(engine::Align::BottomLeft, 200, 10);
    // once keeps the rectangle it had at Init, 10 to 110 on both axes, so (11, 109) still hits and
    // x = 111 misses. live uses the box's present place, 200 to 300 across.
    EXPECT_TRUE(once.IsHitted(11, 109));
    EXPECT_FALSE(once.IsHitted(111, 50));
    EXPECT_TRUE(live.IsHitted(250, 50));
    box.Hidden();
    // The remembered rectangle alone does not make a hit; the element must still be showing.
    EXPECT_FALSE(once.IsHitted(11, 109));
}

class Tips : public ShellTest {
protected:
    /// The texts of the tips on show.
    std::string Shown() const {
        // Joins every text found, so an exact match also proves that no second tip is up.
        std::string texts;
        for (const auto& text : engine::SceneObject::FindAllOfType<engine::Text>())
            texts += text->GetText();
        return texts;
    }
    // Dereferences the lookup, so it may be called only while a tip is up.
    engine::Rect TipRect() const { return *engine::UiSystem::ScreenRectOf(app.Find("Text2")); }

    const engine::ui::Builder control =
        canvas.Child("Control").Size(100).At(engine::Align::BottomLeft, 300, 400);
};

TEST_F(Tips, PointAtTheirCornerOrTheOneAcrossAndExpire) {
    struct Case {
        float x;
        int corner;
        bool on_corner;
        // side is the point of the tip that touches pointer, as a fraction of its size: {1, 1} is
        // its top right, which puts the tip below and to the left.
        engine::Vec2 pointer, side;
        const char* sprite;
    };
    // Off the corner, the pointer is 7 inside the control: corner 1 at (300, 500) gives (307,
    // 493). Corner 4 is the middle, and (350, 450) gives (343, 443). The last two cases lack room
    // on the side asked for, so the tip goes to the opposite side: from (10, 400) to (110, 400),
    // and from (700, 500) to (600, 500).
    for (const Case& c : {Case{300, 0, true, {300, 400}, {1, 1}, "tip_right_top"},
                          Case{300, 1, false, {307, 493}, {1, 0}, "tip_right_bottom"},
                          Case{300, 2, false, {393, 493}, {0, 0}, "tip_left_bottom"},
                          Case{300, 4, false, {343, 443}, {0, 1}, "tip_left_top"},
                          Case{10, 0, true, {110, 400}, {0, 1}, "tip_left_top"},
                          Case{600, 2, true, {600, 500}, {1, 0}, "tip_right_bottom"}}) {
        control.At(engine::Align::BottomLeft, c.x, 400);
        Utility::ShowUITip("快速\n定位按钮", control.Object(), c.corner, 1, 2, c.on_corner);
        app.Wait(0.9f);
        const engine::Rect tip = TipRect();
        EXPECT_LT(engine::Distance(tip.Min() + tip.Size() * c.side, c.pointer), 0.1f)
            << c.x << " " << c.corner;
        const engine::Ref<engine::Text> text =
            app.Find("Text2").GetComponentInChildren<engine::Text>();
        EXPECT_LT(engine::Distance(tip.Size(), text->Layout().size + engine::Vec2(29, 20)), 0.1f);
        EXPECT_EQ(app.Find("Text2").GetComponent<engine::Image>()->GetSprite(),
                  engine::LoadSprite(std::string("Utility/") + c.sprite));
        EXPECT_FALSE(engine::UiSystem::IsOverUi(tip.Center()));
        app.Wait(0.2f);
        EXPECT_EQ(Shown(), "");
    }
}

TEST_F(Tips, AtTheFootOfTheScreenTheyStandAboveTheirElement) {
    // As the items of an operator menu do, which has no room beneath it.
    control.At(engine::Align::BottomLeft, 300, 8);
    for (const int corner : {Utility::CORNER_LEFT_BOTTOM, Utility::CORNER_RIGHT_BOTTOM}) {
        Utility::ShowUITip("透视", control.Object(), corner, 1, 2, false);
        app.Frames();
        EXPECT_GT(TipRect().y, 100) << corner << ": above the element, wholly on the screen";
        // Lets this tip expire, so that the next round does not find it under the same name.
        app.Wait(1.1f);
    }
}

TEST_F(Tips, TheOlderLayoutWrapsItsBubbleAroundTheText) {
    engine::SceneObject& tip =
        Utility::ShowUITip1({"提示", control.Object(), 2, 1, 2, true}, false);
    app.Frames();
    // The returned object holds the text. Its first child is the bubble, which reaches 7 further
    // left and down and puts its own corner on the control's, at (400, 500).
    EXPECT_LT(engine::Distance(Utility::GetUIScreenCorner(tip, 0), engine::Vec2(407, 507)), 0.1f);
    EXPECT_LT(engine::Distance(Utility::GetUIScreenCorner(tip.Child(0), 0), engine::Vec2(400, 500)),
              0.1f);
}

TEST_F(Tips, ATipOnTopFollowsItsElementUprightAndGoesWithIt) {
    Utility::ShowUITipTopFollow("提示", control.Object(), Utility::CORNER_RIGHT_TOP, 9, 2, true);
    EXPECT_EQ(app.Find("Text2").Parent().Get(), &canvas.Object());
    // The control turns about its bottom left, (300, 400), which carries its top right corner from
    // (400, 500) to (200, 500). The tip hangs on the canvas, so it follows that corner without
    // turning.
    control.Object().SetLocalRotation(engine::Euler(0, 0, 90));
    app.Frames(2);
    EXPECT_LT(engine::Distance(TipRect().Min(), engine::Vec2(200, 500)), 0.1f);
    engine::Destroy(control.Object());
    app.Frames(2);
    EXPECT_EQ(Shown(), "");
}

TEST_F(Tips, HideUnderAnOpenPanelAndStillExpireOnTime) {
    // It lies over the tip's pointer only, so that the tip's middle shows whether it is hidden.
    const engine::ui::Builder panel =
        canvas.Child("Panel").Panel().Size(110).At(engine::Align::BottomLeft, 300, 400);
    panel.With<Utility::TipCover>().Hidden();
    canvas.Child("Aside").Panel().Size(100).At(engine::Align::TopLeft).With<Utility::TipCover>();
    Utility::ShowUITip("提示", control.Object(), Utility::CORNER_RIGHT_TOP, 2, 2, true);
    app.Frames();
    const engine::Vec2 middle = TipRect().Center();
    const auto drawn = [&] { return app.Shot().At(int(middle.x), int(middle.y)); };
    const engine::Pixel with_tip = drawn();

    panel.Object().SetActive(true);
    app.Wait(0.5f);
    const engine::Pixel without = drawn();
    EXPECT_NE(without, with_tip);
    panel.Object().SetActive(false);
    app.Frames();
    EXPECT_EQ(drawn(), with_tip);

    panel.Object().SetActive(true);
    // With the earlier 0.5 this makes 2.1 seconds, more than the tip's 2. Its time runs on while
    // it is hidden, so nothing reappears when the panel closes.
    app.Wait(1.6f);
    panel.Object().SetActive(false);
    app.Frames();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(drawn(), without);
}

TEST_F(Tips, APanelThatClosesAtAPressBesideItCoversAllTipsButItsOwn) {
    const engine::ui::Builder panel =
        canvas.Child("Panel").Panel().Size(300).At(engine::Align::BottomLeft, 350, 450);
    // The stub makes the panel a cover without any TipCover. The panel starts at (350, 450), so it
    // lies over the control's corner at (400, 500).
    panel.Add<HitterAutoHide::HitterStub>();
    const engine::ui::Builder inner =
        panel.Child("Inner").Size(50).At(engine::Align::BottomLeft, 10, 10);
    engine::SceneObject& under = Utility::ShowUITip2({"下", control.Object(), 2, 9, 2, true}, true);
    engine::SceneObject& within = Utility::ShowUITip2({"内", inner.Object(), 2, 9, 2, true}, true);
    app.Frames();
    EXPECT_EQ(under.GetComponent<engine::CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(within.GetComponent<engine::CanvasGroup>()->Alpha(), 1);
    panel.Object().SetActive(false);
    app.Frames();
    EXPECT_EQ(under.GetComponent<engine::CanvasGroup>()->Alpha(), 1);
}

TEST_F(Tips, QueuedTipsTakeTurnsAndOutliveAHiddenElementOrAnError) {
    const engine::ui::Builder other = canvas.Child("Other");
    Utility::ShowUITipSeq("a", control.Object(), 0, 1, 2, false);
    Utility::ShowUITipTopSeq("b", control.Object(), 0, 1, 2, false);
    Utility::ShowUITipAngleIdentitySeq("c", other.Object(), 0, 9, 2, false);
    Utility::ShowUITipSeq("skipped", other.Object(), 0, 9, 2, false);
    // Hiding other further down ends c long before its 9 seconds and passes over "skipped". This
    // bad corner is then logged without stopping the queue, so d is up within 0.6 seconds.
    Utility::ShowUITipSeq("no such corner", control.Object(), 9, 9, 2, false);
    app.Wait(0.5f);
    // The queue is shared by all the Seq functions used here. a and b last a second each, so the
    // looks at 0.5, 1.5 and 2.5 seconds fall into separate turns.
    for (const char* expected : {"a", "b", "c"}) {
        EXPECT_EQ(Shown(), expected);
        app.Wait(1);
    }
    Utility::ShowUITipSeq("d", control.Object(), 0, 1, 2, false);
    other.Hidden();
    app.Wait(0.6f);
    EXPECT_EQ(Shown(), "d");
    EXPECT_TRUE(log.Contains("a tip could not be shown"));
}

}  // namespace
}  // namespace atlas
