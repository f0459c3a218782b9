/*
 * Checks horizontal paging by dragging a scroll view and looking at the content's position and the
 * page changes it announces. Build fills the view while it is still hidden, and Start shows it
 * once everything is wired, so that the components begin with their pages in place. The last test
 * lays a strip of labels over the same paging and reads its rows back as text and opacity.
 */
#include "book/paging/knowledge_labels.h"
#include "engine/ui/ui_test.h"

namespace atlas {
namespace {

class Paging : public UiTest {
protected:
    template <class View>
    View& Build(int pages) {
        // The cells begin at 10 by 10, yet the tests expect pages 300 apart, the width of the
        // view, so the component under test has to size them.
        content.Grid({10, 10}, 0).Get<engine::GridLayout>().constraint =
            engine::GridLayout::Constraint::Rows;
        for (int i = 0; i < pages; ++i)
            content.Child("Page").Text("Label").Tint(engine::colors::kWhite);
        scroll.Get<engine::ScrollView>().inertia = false;
        auto& view = scroll.Add<View>();
        view.content = content.Frame();
        return view;
    }
    void Start() {
        scroll.Object().SetActive(true);
        Frames(2);
    }
    float ContentX() const { return content.Object().LocalPosition().x; }

    engine::ui::Builder scroll =
        canvas.Scroll("View", engine::Axis::Horizontal).Size(300, 400).Hidden();
    engine::ui::Builder content = scroll.Content();
};

TEST_F(Paging, OnlyAFlickTowardsAnotherPageTurnsIt) {
    auto& view = Build<ScrollViewListener>(3);
    Start();
    Heard<int> changes(view.OnPageChange);
    struct Case {
        const char* what;
        float pixels_a_frame;
        int page;
        bool turns;
    };
    // Each case starts on the page where the one before ended. At 5 pixels a frame the page
    // springs back, at 6 it turns. A turn is announced only at its end, between 0.9 and 1.1
    // seconds after the drag.
    for (const Case& c : {Case{"before the first", 10, 0, false}, Case{"slow", -5, 0, false},
                          Case{"quick", -6, 1, true}, Case{"again", -10, 2, true},
                          Case{"beyond the last", -10, 2, false}, Case{"back", 10, 1, true}}) {
        SCOPED_TRACE(c.what);
        Drag({360, 480}, {10 * c.pixels_a_frame, 0});
        Wait(0.9f);
        EXPECT_THAT(changes.Take(), IsEmpty());
        Wait(0.2f);
        EXPECT_EQ(changes.Take(), c.turns ? std::vector{c.page} : std::vector<int>());
        EXPECT_NEAR(ContentX(), -300 * c.page, 0.01f);
    }
}

TEST_F(Paging, ATurnIgnoresFurtherFlicksAndEndsSilentlyAtAJump) {
    auto& view = Build<ScrollViewListener>(3);
    Start();
    Heard<int> changes(view.OnPageChange);
    Drag({360, 480}, {-100, 0});
    Drag({360, 480}, {-100, 0});
    // The page being turned to counts as current at once, and the second flick does not make it 2.
    EXPECT_EQ(view.Current(), 1);
    view.SetCurIndex(0);
    Wait(1.2f);
    EXPECT_THAT(changes.Take(), IsEmpty());
    EXPECT_NEAR(ContentX(), 0, 0.01f);
}

TEST_F(Paging, TheStripHasARowForEachDistinctLabelAndFollowsThePage) {
    auto& labels = content.Add<BookKnowledgeUILabels>();
    labels.controller = Build<ScrollViewController>(5);
    content.With<TextLabelStrategy>();
    Start();
    const auto rows = [&] {
        std::string all;
        for (const auto& text : content.Object().GetComponentsInChildren<engine::Text>()) {
            all += fmt::format("[{} {:.1f}]", text->GetText(), text->GetColor().a);
        }
        return all;
    };

    // Selecting goes by position in this list, but rows stand for distinct labels. Position 3 is
    // "A", the row already selected, so nothing dims; position 2 is "B", the second row, which
    // puts the content at -300. Position 9 is past the end and leads to the first row.
    labels.RefreshKeys({"A", "A", "B", "A"});
    labels.SelectLabel(3);
    EXPECT_EQ(rows(), "[A 1.0][B 1.0]");
    labels.SelectLabel(2);
    EXPECT_EQ(rows(), "[A 0.8][B 1.0]");
    EXPECT_EQ(ContentX(), -300);
    labels.SelectLabel(9);
    EXPECT_EQ(rows(), "[A 1.0][B 0.8]");
    labels.RefreshKeys({});
    EXPECT_EQ(rows(), "[ 1.0]");
}

}  // namespace
}  // namespace atlas
