/*
 * Exercises the shell's small widgets on a live canvas: a folding button, rows of buttons, a
 * sliding panel, a recycling list, a flying graphic, full screen scaling and screen capture.
 * Animated widgets are looked at once in mid-movement and again after the end, which shows both
 * their pace and what they do with input meanwhile. The layout tests compare exact positions and
 * sizes that follow from the 100 by 100 template, the grid and the 720 by 960 screen.
 */
#include "engine/ui/ui_system.h"
#include "shell/files/texture_helpers.h"
#include "shell/host/switch_screen.h"
#include "shell/shell_test.h"
#include "shell/widgets/buttonfly.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/fly_to.h"
#include "shell/widgets/infinite_scroll_view.h"
#include "shell/widgets/rotate_button.h"

namespace atlas {
namespace {

using Widgets = ShellTest;

// Builds a new dormant item at each call. The "?" label shows whether a copy was given a text of
// its own.
engine::ui::Builder ButtonTemplate() {
    return engine::ui::Builder(engine::SceneObject::CreateDormant("Item"))
        .AsButton()
        .Label("?")
        .Size(100);
}

TEST_F(Widgets, AFoldButtonTurnsBackOnlyWhenAskedToMidTurn) {
    auto& fold = canvas.Button("Fold").Add<RotateButton>();
    std::vector<bool> reports;
    fold.OnValueChangedHandler.Add([&](bool folded) { reports.push_back(folded); });
    fold.Rotate();
    app.Wait(0.25f);
    // Halfway through the turn from 0 to 270, which goes back by 90 degrees: 360 - 45 = 315.
    EXPECT_NEAR(engine::EulerAngles(fold.Object().LocalRotation()).z, 315, 4);
    EXPECT_FALSE(fold.GetComponent<engine::Button>()->Interactable());
    // The button takes no presses in mid-turn, but this request is still carried out. The repeated
    // call asks for the same state and must add no report.
    fold.SetFolded(true);
    fold.SetFolded(true);
    app.Wait(2);
    fold.SetFolded(false);
    fold.SetFolded(false);
    app.Wait(2);
    EXPECT_EQ(reports, (std::vector{false, true, false}));
    EXPECT_NEAR(engine::EulerAngles(fold.Object().LocalRotation()).z, 270, 0.01f);
}

TEST_F(Widgets, ARowDocksItsButtonsInEachDirectionAndReportsTheirClicks) {
    const engine::ui::Builder panel = canvas.Child("Panel").Size(120).At(engine::Align::BottomLeft);
    std::string heard;
    Buttons row({{"A", "甲", nullptr, [&] { heard += "a"; }}, {"B", ""}, {"C", "丙"}},
                panel.Object(), ButtonTemplate().Object(), ControlDocker::LEFT_RIGHT);
    struct Case {
        int orient;
        engine::Vec2 third, panel;
    };
    // Buttons of 100 with 5 around and between them need 5 + 3 * 105 = 320, and their centres lie
    // at 55, 160 and 265. The panel is resized only along the row, so the order of the cases
    // matters: UP_DOWN finds the width already at 320 and centres its buttons at 160. The unknown
    // value 7 stacks upwards, with the third button on top.
    for (const Case& c :
         {Case{ControlDocker::LEFT_RIGHT, {265, 60}, {320, 120}},
          Case{ControlDocker::RIGHT_LEFT, {55, 60}, {320, 120}},
          Case{ControlDocker::UP_DOWN, {160, 55}, {320, 320}}, Case{7, {160, 265}, {320, 320}}}) {
        row.SetOrient(c.orient);
        EXPECT_LT(
            engine::Distance(engine::UiSystem::ScreenRectOf(app.Find("C"))->Center(), c.third),
            0.1f)
            << c.orient;
        EXPECT_EQ(panel.Frame().Size(), c.panel);
    }
    // B's empty label leaves the template's "?" in place.
    EXPECT_EQ(app.TextOf("B") + app.TextOf("C"), "?丙");

    app.Tap("A");
    // This handler is added to a button's own: A gives "a" and then its index 0, while C has no
    // action and gives only 2.
    row.SetOverAllClickHandler([&](int index) { heard += std::to_string(index); });
    app.Tap("A");
    app.Tap("C");
    EXPECT_EQ(heard, "aa02");
    row.Destroy();
    app.Frames();
    EXPECT_EQ(panel.Object().ChildCount(), 0);
}

TEST_F(Widgets, AReusedCellRunsOnlyItsNewEntryAndSkipsAnEmptyOne) {
    Buttons strip({}, nullptr, nullptr, 0);
    std::string heard;
    strip.SetOverAllClickHandler([&](int) { heard += "+"; });
    const engine::ui::Builder button = canvas.Button("Cell").Label("");
    auto& cell = button.Add<ButtonCellView>();
    cell.m_scroller = strip;
    cell.m_button = button.Get<engine::Button>();
    cell.m_label = button.Part("Label").Get<engine::Text>();
    cell.SetData({.onclick = [&] { heard += "old"; }});
    // Setting new data must drop the previous action, or the tap would also add "old".
    cell.SetData({.onclick = [&] { heard += "new"; }});
    app.Tap("Cell");
    cell.SetData({.label = "空"});
    app.Tap("Cell");
    EXPECT_EQ(heard + app.TextOf("Cell"), "new++空");
}

TEST_F(Widgets, APanelSlidesInAndOutAndIgnoresPressesMeanwhile) {
    const engine::ui::Builder panel = canvas.Child("Panel").At(engine::Align::Left, 200, 30);
    auto& fly = panel.Add<Buttonfly>();
    int ends = 0;
    fly.FoldedFunc = [&](Buttonfly::AniState, engine::SceneObject&) { ++ends; };
    for (const float goal : {0, 200}) {
        fly.onClick();
        app.Wait(0.5f);
        EXPECT_NEAR(panel.Frame().AnchoredPosition().x, 100, 1);
        // A press in mid-slide is ignored. If it were obeyed, the panel would miss its goal or
        // ends would go past 2.
        fly.onClick();
        app.Wait(1.6f);
        EXPECT_EQ(panel.Frame().AnchoredPosition(), engine::Vec2(goal, 30));
    }
    EXPECT_EQ(ends, 2);
}

TEST_F(Widgets, AFewItemsServeAHundredRows) {
    for (const engine::Axis axis : {engine::Axis::Vertical, engine::Axis::Horizontal}) {
        const engine::ui::Builder view = canvas.Scroll("List", axis).Size(400);
        view.Content().Grid({100, 100}, 10);
        auto& list = view.Add<InfiniteScrollView>();
        list.scrollType =
            axis == engine::Axis::Vertical ? ScrollType::Vertical : ScrollType::Horizontal;
        list.fixedCount = 6;
        list.itemTemplate = ButtonTemplate().Object();
        app.Frames(2);
        const engine::Vec2 along =
            axis == engine::Axis::Vertical ? engine::Vec2(0, 1) : engine::Vec2(1, 0);
        const engine::Vec2 first = app.Locate("0");

        struct Case {
            float offset;
            int head;
        };
        // A row takes 100 + 10 = 110, so 109 still starts at row 0, 111 at row 1, and 5500.5 at
        // row 50. Far past the end, the head stops at 94, which leaves the six items on rows 94 to
        // 99.
        for (const Case& c :
             {Case{111, 1}, Case{109, 0}, Case{5500.5f, 50}, Case{1e6f, 94}, Case{0, 0}}) {
            view.Get<engine::ScrollView>().SetOffset(along * c.offset);
            app.Frames(2);
            for (int row = c.head; row < c.head + 6; ++row)
                EXPECT_TRUE(app.Shows(std::to_string(row))) << c.offset;
            if (c.head == 50) {
                // Row 50 stands where row 0 began, but for the half unit that 5500.5 lies beyond
                // 50 * 110.
                EXPECT_LT(engine::Distance(app.Locate("50"), first), 1);
            }
        }
        EXPECT_LT(engine::Distance(app.Locate("0"), first), 0.1f);
        EXPECT_EQ(view.Content().Object().ChildCount(), 6);
        list.DestoryAll();
        EXPECT_EQ(view.Content().Object().ChildCount(), 0);
        // Removed at once, so that the second axis does not find the old list by name.
        engine::DestroyNow(view.Object());
    }
}

TEST_F(Widgets, AGraphicFliesAboveItsTargetAndBack) {
    const engine::ui::Builder star = canvas.Child("Star").Panel({engine::Color(0.5f, 1, 1, 1)});
    Utility::FlyTo(star.Get<engine::Graphic>(), canvas.Object().ToWorld({50, 0, 0}));
    EXPECT_EQ(star.Get<engine::Graphic>().GetColor().a, 0);
    app.Wait(1.4f);
    // The graphic first goes to a point 200 above the target, and is back at its start after 2.1
    // seconds in all.
    EXPECT_LT(engine::Distance(star.Frame().AnchoredPosition(), engine::Vec2(50, 200)), 0.1f);
    app.Wait(0.7f);
    EXPECT_LT(engine::Distance(star.Frame().AnchoredPosition(), engine::Vec2()), 0.1f);
    EXPECT_EQ(star.Get<engine::Graphic>().GetColor(), engine::Color(0.5f, 0, 0, 1));
}

TEST_F(Widgets, FullScreenScalesToTheTighterSide) {
    const engine::ui::Builder wide = canvas.Child("Wide").Size(100, 50),
                              tall = canvas.Child("Tall").Size(50, 100);
    for (const engine::ui::Builder& element : {wide, tall})
        element.Add<FullScreen>().canvas = canvas.Get<engine::Canvas>();
    app.Frames();
    // The smaller ratio wins: min(720 / 100, 960 / 50) = 7.2 for wide, and min(720 / 50, 960 /
    // 100) = 9.6 for tall.
    EXPECT_EQ(wide.Object().LocalScale(), engine::Vec3(7.2f, 7.2f, 1));
    EXPECT_EQ(tall.Object().LocalScale(), engine::Vec3(9.6f, 9.6f, 1));
}

TEST_F(Widgets, ACapturedScreenIsUprightAtAnySize) {
    canvas.Child("Corner").Panel({engine::colors::kRed}).Size(200).At(engine::Align::BottomLeft);
    app.Shot();
    EXPECT_EQ(Content::Utility::CaptureScreen()->Size(), engine::IVec2(720, 960));
    // The argument limits the longer side: 960 becomes 100, and 720 becomes 75.
    const engine::Picture small = Content::Utility::CaptureScreen(100)->Pixels();
    ASSERT_EQ(engine::IVec2(small.width, small.height), engine::IVec2(75, 100));
    EXPECT_EQ(small.At(5, 5), engine::Pixel::From(engine::colors::kRed));
    // The red square is at the bottom left, so red near the top would mean an upside-down picture.
    EXPECT_NE(small.At(5, 95), engine::Pixel::From(engine::colors::kRed));
}

}  // namespace
}  // namespace atlas
