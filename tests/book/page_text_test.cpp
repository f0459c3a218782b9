/*
 * Checks how text is set in columns that run down the page and follow one another from right to
 * left. The tests give one label its text through a book widget, a plain effect or a typewriter,
 * then read the glyph mesh back as cells of a grid. Colours, blanks, tags and column breaks are
 * thus judged by where each quad ends up.
 */
#include "book/text/book_panel_text.h"
#include "book/text/dynamic_vertical_text.h"
#include "engine/core/text.h"
#include "engine/ui/ui_test.h"

namespace atlas {
namespace {

/// A page 400 by 600 with characters of 40.
class PageText : public UiTest {
protected:
    /// Each glyph's cell, as (column, row), and a "*" for a red one.
    std::string Cells(engine::Vec2 pitch = engine::Vec2(40)) {
        const engine::Vec2 first = ColumnGrid::Offset(text, engine::Align::Center);
        const auto& mesh = text.Mesh();
        std::string cells;
        for (std::size_t i = 0; i < mesh.size(); i += 4) {
            // The middle of vertices 0 and 2, which lie on a diagonal, is the glyph's centre.
            // Subtracting it from the first cell's centre makes columns grow leftwards and rows
            // downwards. Values near zero become 0, so that no "-0" is printed.
            const engine::Vec2 cell =
                (first - engine::Vec2(mesh[i].position + mesh[i + 2].position) / 2.0f) / pitch;
            cells += fmt::format("({:.2g},{:.2g}){}", std::abs(cell.x) < 1e-3f ? 0 : cell.x,
                                 std::abs(cell.y) < 1e-3f ? 0 : cell.y,
                                 mesh[i].color == engine::colors::kRed ? "*" : "");
        }
        return cells;
    }

    engine::ui::Builder page = canvas.Child("Page");
    engine::ui::Builder columns = page.Text("Columns", {}, {engine::Font::Kai, 40}).Size(400, 600);
    engine::Text& text = columns.Get<engine::Text>();
};

TEST_F(PageText, LinesBecomeColumnsFromTheRightWithTheirRunsColoured) {
    columns.With<VerticalTextAligmentColor>();
    auto& widget = page.Add<BookPanelText_Text>();
    // Runs are counted in UTF-16 units: 𠮷 takes units 5 and 6, so unit 7 is 四. The blank has no
    // quad but keeps its row, which is why (1,1) is absent.
    widget.SetColor({{0, 2, engine::colors::kRed}, {7, 1, engine::colors::kRed}});
    EXPECT_THROW(widget.SetColor(1, 3, engine::colors::kRed), std::invalid_argument);
    widget.SetText(u"一二\n三 𠮷四");
    EXPECT_EQ(Cells(), "(0,0)*(0,1)*(1,0)(1,2)(1,3)*");

    widget.SetColor({});
    widget.SetText(u"一二");
    EXPECT_EQ(Cells(), "(0,0)(0,1)");
}

TEST_F(PageText, TheGridIsAnchoredByTheAlignmentAndHalfACharacterRoundedDown) {
    text.SetFontSize(25);
    // Half of 25 is cut from 12.5 to 12, so the left edge gives 0 - 12 and the top 600 - 12 = 588.
    EXPECT_EQ(ColumnGrid::Offset(text, engine::Align::TopLeft), engine::Vec2(-12, 588));
    EXPECT_EQ(ColumnGrid::Offset(text, engine::Align::Center), engine::Vec2(188, 288));
    EXPECT_EQ(ColumnGrid::Offset(text, engine::Align::BottomRight), engine::Vec2(388, -12));
}

TEST_F(PageText, ThePlainEffectFollowsTheToolkitsLines) {
    columns.With<VerticalText>();
    text.SetText("一二\n三 四");
    EXPECT_EQ(Cells(), "(0,0)(0,1)(1,0)(1,2)");
}

TEST_F(PageText, APageIsFittedOnceAndItsCopiesNotAgain) {
    auto& widget = page.Add<BookPanelText_Text>();
    auto& fitter = page.Add<SetTextSize>();
    fitter.text_to_set = text;
    fitter.text_panel = widget;
    Frames();
    EXPECT_EQ(widget.LineMax(), 14);
    EXPECT_EQ(text.LineSpacing(), 1.25f);

    // The copy is taken after the fitting, and the two frames give its own fitter the chance to
    // run again.
    engine::SceneObject& copy = engine::Instantiate(page.Object(), canvas.Object());
    Frames(2);
    EXPECT_EQ(copy.GetComponent<BookPanelText>()->LineMax(), 14);
    EXPECT_EQ(engine::UiRect::Of(copy.Child(0)).AnchoredPosition(), engine::Vec2(-10, -20));
}

TEST_F(PageText, TheTypewriterKeepsTagsWholeAndGivesThemNoCell) {
    // Three characters fill the column, but the comma may not begin the next one and stays as a
    // fourth.
    EXPECT_EQ(DynamicVerticalText::HandleStringFormat(u"一二a，四", 3), u"一二a，\n四");
    EXPECT_THROW(DynamicVerticalText::RichInfoExtractContent(u"<b>"), std::invalid_argument);

    text.SetRichText(true);
    auto& typewriter = columns.Add<DynamicVerticalText>();
    int ends = 0;
    // The first character is there when the call returns. Every partial text closes its colour
    // tag, and the column break arrives together with the fourth character, since tags are not
    // counted.
    typewriter.DoVerticalText(u"一<color=red>二三</color>四五", 0.1f, 4, [&] { ++ends; });
    std::vector<std::string> seen{text.GetText()};
    for (int i = 0; i < 60; ++i, Frames()) {
        if (text.GetText() != seen.back()) seen.push_back(text.GetText());
    }
    EXPECT_THAT(seen,
                ElementsAre("一", "一<color=red>二</color>", "一<color=red>二三</color>",
                            "一<color=red>二三</color>四\n", "一<color=red>二三</color>四\n五"));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Cells({40, 42}), "(0,0)(0,1)*(0,2)*(0,3)(1,0)");

    typewriter.DoVerticalText(u"六七", 0.1f, 4, [&] { ++ends; });
    typewriter.ImmediatelyShow();
    EXPECT_EQ(text.GetText(), "六七");
    Wait(1);
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace atlas
