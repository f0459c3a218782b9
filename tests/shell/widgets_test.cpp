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

ui::Builder ButtonTemplate() {
    return ui::Builder(SceneObject::CreateDormant("Item")).AsButton().Label("?").Size(100);
}

TEST_F(Widgets, AFoldButtonTurnsBackOnlyWhenAskedToMidTurn) {
    auto& fold = canvas.Button("Fold").Add<RotateButton>();
    std::vector<bool> reports;
    fold.OnValueChangedHandler.Add([&](bool folded) { reports.push_back(folded); });
    fold.Rotate();
    app.Wait(0.25f);
    EXPECT_NEAR(EulerAngles(fold.Object().LocalRotation()).z, 315, 4);
    EXPECT_FALSE(fold.GetComponent<Button>()->Interactable());
    fold.SetFolded(true);
    fold.SetFolded(true);
    app.Wait(2);
    fold.SetFolded(false);
    fold.SetFolded(false);
    app.Wait(2);
    EXPECT_EQ(reports, (std::vector{false, true, false}));
    EXPECT_NEAR(EulerAngles(fold.Object().LocalRotation()).z, 270, 0.01f);
}

TEST_F(Widgets, ARowDocksItsButtonsInEachDirectionAndReportsTheirClicks) {
    const ui::Builder panel = canvas.Child("Panel").Size(120).At(Align::BottomLeft);
    std::string heard;
    Buttons row({{"A", "甲", nullptr, [&] { heard += "a"; }}, {"B", ""}, {"C", "丙"}},
                panel.Object(), ButtonTemplate().Object(), ControlDocker::LEFT_RIGHT);
    struct Case {
        int orient;
        Vec2 third, panel;
    };
    for (const Case& c :
         {Case{ControlDocker::LEFT_RIGHT, {265, 60}, {320, 120}},
          Case{ControlDocker::RIGHT_LEFT, {55, 60}, {320, 120}},
          Case{ControlDocker::UP_DOWN, {160, 55}, {320, 320}}, Case{7, {160, 265}, {320, 320}}}) {
        row.SetOrient(c.orient);
        EXPECT_LT(Distance(UiSystem::ScreenRectOf(app.Find("C"))->Center(), c.third), 0.1f)
            << c.orient;
        EXPECT_EQ(panel.Frame().Size(), c.panel);
    }
    EXPECT_EQ(app.TextOf("B") + app.TextOf("C"), "?丙");

    app.Tap("A");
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
    const ui::Builder button = canvas.Button("Cell").Label("");
    auto& cell = button.Add<ButtonCellView>();
    cell.m_scroller = strip;
    cell.m_button = button.Get<Button>();
    cell.m_label = button.Part("Label").Get<Text>();
    cell.SetData({.onclick = [&] { heard += "old"; }});
    cell.SetData({.onclick = [&] { heard += "new"; }});
    app.Tap("Cell");
    cell.SetData({.label = "空"});
    app.Tap("Cell");
    EXPECT_EQ(heard + app.TextOf("Cell"), "new++空");
}

TEST_F(Widgets, APanelSlidesInAndOutAndIgnoresPressesMeanwhile) {
    const ui::Builder panel = canvas.Child("Panel").At(Align::Left, 200, 30);
    auto& fly = panel.Add<Buttonfly>();
    int ends = 0;
    fly.FoldedFunc = [&](Buttonfly::AniState, SceneObject&) { ++ends; };
    for (const float goal : {0, 200}) {
        fly.onClick();
        app.Wait(0.5f);
        EXPECT_NEAR(panel.Frame().AnchoredPosition().x, 100, 1);
        fly.onClick();
        app.Wait(1.6f);
        EXPECT_EQ(panel.Frame().AnchoredPosition(), Vec2(goal, 30));
    }
    EXPECT_EQ(ends, 2);
}

TEST_F(Widgets, AFewItemsServeAHundredRows) {
    for (const Axis axis : {Axis::Vertical, Axis::Horizontal}) {
        const ui::Builder view = canvas.Scroll("List", axis).Size(400);
        view.Content().Grid({100, 100}, 10);
        auto& list = view.Add<InfiniteScrollView>();
        list.scrollType = axis == Axis::Vertical ? ScrollType::Vertical : ScrollType::Horizontal;
        list.fixedCount = 6;
        list.itemTemplate = ButtonTemplate().Object();
        app.Frames(2);
        const Vec2 along = axis == Axis::Vertical ? Vec2(0, 1) : Vec2(1, 0);
        const Vec2 first = app.Locate("0");

        struct Case {
            float offset;
            int head;
        };
        for (const Case& c :
             {Case{111, 1}, Case{109, 0}, Case{5500.5f, 50}, Case{1e6f, 94}, Case{0, 0}}) {
            view.Get<ScrollView>().SetOffset(along * c.offset);
            app.Frames(2);
            for (int row = c.head; row < c.head + 6; ++row)
                EXPECT_TRUE(app.Shows(std::to_string(row))) << c.offset;
            if (c.head == 50) {
                EXPECT_LT(Distance(app.Locate("50"), first), 1);
            }
        }
        EXPECT_LT(Distance(app.Locate("0"), first), 0.1f);
        EXPECT_EQ(view.Content().Object().ChildCount(), 6);
        list.DestoryAll();
        EXPECT_EQ(view.Content().Object().ChildCount(), 0);
        DestroyNow(view.Object());
    }
}

TEST_F(Widgets, AGraphicFliesAboveItsTargetAndBack) {
    const ui::Builder star = canvas.Child("Star").Panel({Color(0.5f, 1, 1, 1)});
    Utility::FlyTo(star.Get<Graphic>(), canvas.Object().ToWorld({50, 0, 0}));
    EXPECT_EQ(star.Get<Graphic>().GetColor().a, 0);
    app.Wait(1.4f);
    EXPECT_LT(Distance(star.Frame().AnchoredPosition(), Vec2(50, 200)), 0.1f);
    app.Wait(0.7f);
    EXPECT_LT(Distance(star.Frame().AnchoredPosition(), Vec2()), 0.1f);
    EXPECT_EQ(star.Get<Graphic>().GetColor(), Color(0.5f, 0, 0, 1));
}

TEST_F(Widgets, FullScreenScalesToTheTighterSide) {
    const ui::Builder wide = canvas.Child("Wide").Size(100, 50),
                      tall = canvas.Child("Tall").Size(50, 100);
    for (const ui::Builder& element : {wide, tall})
        element.Add<FullScreen>().canvas = canvas.Get<Canvas>();
    app.Frames();
    EXPECT_EQ(wide.Object().LocalScale(), Vec3(7.2f, 7.2f, 1));
    EXPECT_EQ(tall.Object().LocalScale(), Vec3(9.6f, 9.6f, 1));
}

TEST_F(Widgets, ACapturedScreenIsUprightAtAnySize) {
    canvas.Child("Corner").Panel({colors::kRed}).Size(200).At(Align::BottomLeft);
    app.Shot();
    EXPECT_EQ(Content::Utility::CaptureScreen()->Size(), IVec2(720, 960));
    const Picture small = Content::Utility::CaptureScreen(100)->Pixels();
    ASSERT_EQ(IVec2(small.width, small.height), IVec2(75, 100));
    EXPECT_EQ(small.At(5, 5), Pixel::From(colors::kRed));
    EXPECT_NE(small.At(5, 95), Pixel::From(colors::kRed));
}

}  // namespace
}  // namespace atlas
