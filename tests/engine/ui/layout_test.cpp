/*
 * Checks that rows, columns, grids, scroll views and recycled lists put their children where the
 * arithmetic says. Layout changes take effect in a frame, which Frames runs, or at once through
 * ArrangeNow. Rows supplies cells of known length and ListTest builds lists 100 units square on
 * it, so the visible indices can be worked out by hand.
 */
#include "ui_test.h"

namespace atlas::engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ARowSharesOutWhatIsLeftAndSkipsHiddenChildren) {
    const ui::Builder row = canvas.Child("Row").Size(400, 60).At(Align::BottomLeft).Row(10).Pad(5);
    const ui::Builder fixed = row.Child("Fixed").Size(50, 20);
    const ui::Builder one = row.Child("One").Height(50).Flex();
    row.Child("Floating").Floating();
    const ui::Builder three = row.Child("Three").Height(50).Flex(3);
    Frames();
    // Of 400, padding takes 10, two gaps 20 and Fixed 50. The remaining 320 is split 1 to 3 into
    // 80 and 240, and Floating gets neither room nor a gap. Hiding One frees a gap as well, which
    // leaves 330 for Three.
    EXPECT_TRUE(Near(OnScreen(fixed), {5, 20, 50, 20}));
    EXPECT_TRUE(Near(OnScreen(one), {65, 5, 80, 50}));
    EXPECT_TRUE(Near(OnScreen(three), {155, 5, 240, 50}));

    one.Hidden();
    ArrangeNow(row.Object());
    EXPECT_TRUE(Near(OnScreen(three), {65, 5, 330, 50}));
}

TEST_F(LayoutTest, ADialogGrowsAndShrinksWithItsWrappedTextInOneFrame) {
    const ui::Builder dialog = canvas.Child("Dialog").Width(120).Column(10).Pad(10).FitHeight();
    const ui::Builder message = dialog.Text("Message", "是否保存这一篇笔记", {.size = 20});
    const ui::Builder button =
        dialog.Child("Buttons").Row().FitHeight().Button("OK").Label("好").Fit();
    Frames();
    // Nine characters of 20 wrap at the inner width of 100 into two lines of 26, hence the first
    // 52. The total of 134 is centred in 960, so y is 413.
    EXPECT_TRUE(Near(OnScreen(dialog), {300, 413, 120, 10 + 52 + 10 + 52 + 10}));
    EXPECT_EQ(button.Frame().Width(), theme::kBody.size + 2 * theme::kPadding);
    message.Get<Text>().SetText("保存");
    Frames();
    EXPECT_EQ(dialog.Frame().Height(), 10 + 26 + 10 + 52 + 10);
}

TEST_F(LayoutTest, AGridFillsByRowsAndLeavesAChildWhereCodeHasMovedIt) {
    const ui::Builder grid = canvas.Child("Grid").Width(250).At(Align::TopLeft);
    grid.Grid({100, 40}, 10).Pad(4).FitHeight();
    for (const char* name : {"A", "B", "C"}) grid.Child(name);
    Frames();
    // Two columns need 4 + 100 + 10 + 100 + 4 = 218 of the 250 and a third has no room, so C
    // starts a second row. Positions are cell centres from the top left: B is at 4 + 110 + 50 =
    // 164.
    EXPECT_EQ(grid.Frame().Height(), 98);
    EXPECT_EQ(grid.Part("B").Frame().AnchoredPosition(), Vec2(164, -24));
    EXPECT_EQ(grid.Part("C").Frame().AnchoredPosition(), Vec2(54, -74));

    grid.Part("A").Frame().SetAnchoredPosition({54, -500});
    Frames(2);
    EXPECT_EQ(grid.Part("A").Frame().AnchoredPosition(), Vec2(54, -500));
    grid.Get<GridLayout>().constraint = GridLayout::Constraint::Rows;
    Frames();
    EXPECT_EQ(grid.Part("C").Frame().AnchoredPosition(), Vec2(274, -24));
}

// Keeps one entry per OnDrag call, so the length of steps tells how often a drag was reported.
class DragCounter : public Component, public DragHandler {
public:
    void OnDrag(const UiPointerEvent& event) override { steps.push_back(event.delta.x); }

    std::vector<float> steps;
};

TEST_F(LayoutTest, ADragOverAButtonScrollsFlingsAndSpringsBackWithoutAClick) {
    const ui::Builder built = canvas.Scroll("View").Size(200, 300);
    for (int i = 0; i < 20; ++i) {
        built.Content().Column(0).Button("Row").Height(50).Get<Button>().clicked.Add(
            [] { FAIL(); });
    }
    ScrollView& view = built.Get<ScrollView>();
    Frames();
    EXPECT_EQ(view.MaxOffset(), Vec2(0, 700));

    // With 30 as its last argument the drag ends without a fling, and the offset stays at 100. The
    // quicker one after it adds its own 100, then coasts past 300. Both start on a row's button,
    // whose handler would fail the test.
    Drag({360, 400}, {30, 100}, 30);
    Wait(0.5f);
    EXPECT_NEAR(view.Offset().y, 100, 0.1f);
    EXPECT_EQ(view.Offset().x, 0);
    Drag({360, 400}, {0, 100});
    Wait(2);
    EXPECT_GT(view.Offset().y, 300);

    view.SetOffset({});
    Drag({360, 600}, {0, -100});
    EXPECT_LT(view.Offset().y, 0);
    Wait(1);
    EXPECT_NEAR(view.Offset().y, 0, 0.02f);
    Pointers::Feed({.kind = PointerInput::Kind::Wheel, .position = {360, 480}, .wheel = -99});
    Frames();
    EXPECT_NEAR(view.Progress().y, 1, 1e-4f);
}

TEST_F(LayoutTest, PagesLieAtMultiplesOfTheViewAndAListenerHearsOneStepAFrame) {
    const ui::Builder built = canvas.Scroll("Pages", Axis::Horizontal).Size(200, 300);
    built.Content().Grid({200, 300}, 0).Get<GridLayout>().constraint = GridLayout::Constraint::Rows;
    for (int i = 0; i < 3; ++i) built.Content().Child("Page");
    DragCounter& counter = built.Add<DragCounter>();
    Frames();
    built.Content().Object().SetLocalPosition({-400, 0, 0});
    Frames();
    EXPECT_TRUE(Near(OnScreen(built.Content().Object().Child(2)), OnScreen(built)));

    Feed(PointerInput::Kind::Down, {300, 480});
    // These moves wait in the queue until the Feed after them runs a frame, so the listener gets a
    // single step from 300 to 312.
    for (int i = 1; i < 6; ++i) Pointers::Feed({PointerInput::Kind::Move, {300 + 2 * i, 480}});
    Feed(PointerInput::Kind::Move, {312, 480});
    EXPECT_THAT(counter.steps, ElementsAre(12));
}

/// Rows that are 20 and 40 long by turns.
class Rows : public ListSource {
public:
    Rows() { cell = ui::Builder(SceneObject::CreateDormant("Cell")).Add<ListCell>(); }

    int GetNumberOfCells(ScrollList&) override { return count; }
    float GetCellViewSize(ScrollList&, int index) override { return index % 2 ? 40 : 20; }
    // The taken cell already carries its index. on_view runs while the list is still loading, so a
    // test can reload from within.
    Ref<ListCell> GetCellView(ScrollList& list, int index) override {
        ListCell& taken = list.TakeCell(cell);
        EXPECT_EQ(taken.DataIndex(), index);
        if (on_view) on_view(index);
        return taken;
    }

    int count = 1000;
    Ref<ListCell> cell;
    std::function<void(int)> on_view;
};

class ListTest : public UiTest {
protected:
    ScrollList& Make(Axis axis = Axis::Vertical) {
        ScrollList& list =
            canvas.List("List", axis).Size(100).At(Align::BottomLeft).Get<ScrollList>();
        list.SetSource(&rows);
        return list;
    }
    static std::vector<int> Shown(ScrollList& list) {
        std::vector<int> indices;
        for (const auto& cell : list.Object().GetComponentsInChildren<ListCell>()) {
            indices.push_back(cell->DataIndex());
        }
        std::ranges::sort(indices);
        return indices;
    }

    Rows rows;
};

TEST_F(ListTest, LoadsByItselfLaterOrAtOnceWhenAskedButNotBoth) {
    int views = 0;
    rows.on_view = [&](int) { ++views; };
    ScrollList& lazy = Make();
    EXPECT_THAT(Shown(lazy), IsEmpty());
    Frames();
    // Lengths of 20, 40, 20 and 40 reach 120, past the view's 100, so four cells are needed. At
    // the far end 40 + 20 + 40 fill it with three, and the total of 7 views shows that no later
    // frame loads again.
    EXPECT_THAT(Shown(lazy), ElementsAre(0, 1, 2, 3));

    ScrollList& eager = Make();
    eager.Reload(1);
    EXPECT_THAT(Shown(eager), ElementsAre(997, 998, 999));
    Frames(3);
    EXPECT_EQ(views, 7);
    eager.Clear();
    Frames();
    EXPECT_THAT(Shown(eager), IsEmpty());
}

TEST_F(ListTest, AFewCellsServeAllRowsAlongEitherAxis) {
    for (const Axis axis : {Axis::Vertical, Axis::Horizontal}) {
        ScrollList& list = Make(axis);
        list.spacing = 10;
        list.Reload();
        std::vector<int> recycled;
        list.cell_will_recycle.Add([&](ListCell& cell) { recycled.push_back(cell.DataIndex()); });
        for (int position = 0; position <= 4000; position += 25) list.SetScrollPosition(position);

        // Two rows with their gaps take 80, so row 100 starts at 4000 and row 102 ends at 4100.
        // Rows 0 to 99 have left the view, recycled once each and in order.
        EXPECT_THAT(Shown(list), ElementsAre(100, 101, 102));
        EXPECT_EQ(recycled.size(), 100u);
        EXPECT_TRUE(std::ranges::is_sorted(recycled));
        EXPECT_LE(list.Content().Object().ChildCount(), 5);
        // Row 101 starts 30 into the view. Vertically that counts from the top, so its lower edge
        // is at 100 - 30 - 40 = 30.
        EXPECT_TRUE(Near(OnScreen(list.CellAt(101)->Object()),
                         axis == Axis::Vertical ? Rect{0, 30, 100, 40} : Rect{30, 0, 40, 100}));
        DestroyNow(list.Object());
    }
}

TEST_F(ListTest, AGlideCentresItsRowAndADragEndsIt) {
    ScrollList& list = Make();
    list.Reload();
    Heard<float> scrolled(list.scrolled);
    list.JumpTo(11, {0.5f, 0.5f, 1, Ease::InSine});
    Wait(0.5f);
    // Rows 0 to 10 are 6 * 20 + 5 * 40 = 320 long, so row 11 has its middle at 340 and is centred
    // at position 290. InSine has covered 1 - cos(45 degrees) of that at half time, about 85.
    EXPECT_NEAR(list.ScrollPosition(), 290 * (1 - std::sqrt(0.5f)), 0.1f);
    Wait(0.6f);
    EXPECT_EQ(list.IndexAt(list.ScrollPosition() + list.ViewSize() / 2), 11);
    EXPECT_NEAR(OnScreen(list.CellAt(11)->Object()).Center().y, 50, 0.01f);
    // One report per frame for one second at 60 frames a second, and none after the glide has
    // arrived.
    EXPECT_EQ(scrolled.Take().size(), 60u);

    list.JumpTo(900, {.seconds = 5});
    Drag({50, 50}, {0, 20}, 30);
    EXPECT_FALSE(list.Gliding());
}

TEST_F(ListTest, SurvivesASourceThatReloadsFromWithinOrEnds) {
    ScrollList& list = Make();
    rows.on_view = [&](int index) {
        if (index != 2) return;
        // The nested Reload sees two rows, so the outer load has to give up the row that it was
        // fetching.
        rows.count = 2;
        list.Reload();
    };
    list.Reload();
    EXPECT_THAT(Shown(list), ElementsAre(0, 1));

    auto passing = std::make_unique<Rows>();
    list.SetSource(passing.get());
    list.Reload();
    // The list was given a plain pointer to this source, so JumpTo has to notice that it is gone
    // and show nothing.
    passing.reset();
    list.JumpTo(500);
    EXPECT_THAT(Shown(list), IsEmpty());
}

}  // namespace
}  // namespace atlas::engine
