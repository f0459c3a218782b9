/*
 * Builds the book's widget trees in code: the sewn cover with its paper, the row of leaves, the
 * foot with folio and label strip, and the seal-shaped command button. Sizes grow outward from the
 * character grid: columns give the printed area, margins make it a leaf, and foot and binding make
 * it the book, so a change to the column pitch or text size reaches every outer measure. Leaves
 * and label strip share one paging setup, which reads the frame's size and so needs it set
 * beforehand. The mediator is wired last, because it takes references to parts built before it.
 */
#include "book/screen/page_templates.h"

#include "book/capacity.h"
#include "book/facets/xuewei_mediator.h"
#include "book/screen/page_placer.h"
#include "engine/render/materials/texture.h"

namespace atlas {
namespace {

constexpr engine::TextStyle kColumns{engine::Font::Kai, 26, engine::theme::kPaperInk};
constexpr engine::TextStyle kFoot{engine::Font::Kai, 20, engine::theme::kPaperInk};
constexpr engine::Color kRuling = engine::WithAlpha(engine::theme::kAccent, 0.3f),
                        kBorder = engine::WithAlpha(engine::theme::kAccent, 0.8f);

/// The printed area holds exactly the page's capacity, with half a character above and below.
constexpr float kColumnPitch = 33;
// The height counts one character more than a column holds, which gives the half character at each
// end: a column of 10 would take 11 * 26 = 286 units.
constexpr engine::Vec2 kPrinted{kPageColumns * kColumnPitch, (kColumnLength + 1) * kColumns.size};
/// A leaf's margins; the command buttons stand in the top one, and the foot lies below the leaf.
constexpr float kSideMargin = 12, kTopMargin = 60, kBottomMargin = 8, kFootHeight = 36;
constexpr engine::Vec2 kLeaf = kPrinted + engine::Vec2(2 * kSideMargin, kTopMargin + kBottomMargin);
constexpr char kBindingPicture[] = "book/binding";
/// What that picture shows around the paper: leaf edges, cover and the sewn spine.
constexpr engine::Insets kBinding{8, 6, 28, 6};
constexpr float kFolioWidth = 64;

/// Shows which leaf of how many is open.
class Folio : public engine::Component {
public:
    engine::Ref<PagedView> view;

private:
    // Polled on each update, so no page change has to be announced to it. `Current` counts from
    // zero, hence the 1 added for the reader.
    void Update() override {
        GetComponent<engine::Text>()->SetText(
            fmt::format("{}/{}", view->Current() + 1, view->PageCount()));
    }
};

// Such a panel is decoration only: it lets the pointer through, so a press on it reaches the
// button or scroll view beneath.
engine::ui::Builder Line(engine::ui::Builder parent, std::string name,
                         const engine::PanelStyle& style) {
    return parent.Child(std::move(name)).Panel(style).PassThrough();
}

void BuildLeaf(engine::ui::Builder leaf) {
    const engine::ui::Builder printed = leaf.Size(kLeaf.x, kLeaf.y).Child("Printed");
    printed.Size(kPrinted.x, kPrinted.y).At(engine::Align::Top, 0, kTopMargin);
    // A negative inset pushes the frame outside the printed area, so this heavy border runs 5
    // units clear of the text grid and the fine one hugs it.
    Line(printed, "OuterBorder", {engine::colors::kClear, 0, kBorder, 2.5f}).Fill(-5);
    Line(printed, "InnerBorder", {engine::colors::kClear, 0, kBorder}).Fill(-0.5f);
    // Rulings stand only between columns, so n columns get n - 1 of them; the borders close the
    // two outer sides.
    for (int column = 1; column < kPageColumns; ++column) {
        Line(printed, "Ruling", {kRuling})
            .Width(1)
            .At(engine::Align::Left, column * kColumnPitch)
            .FillY();
    }

    // It stands as far to the right as will leave each column centred between its rulings.
    const float nudge =
        SetTextSize::Shift(kColumnPitch, kColumns.size).x - (kColumnPitch - kColumns.size) / 2;
    const engine::ui::Builder columns =
        printed.Text("Columns", {}, kColumns).Size(kPrinted.x, kPrinted.y);
    // The text box is as large as the printed area but shifted by the nudge, so its text may spill
    // over the edge instead of being cut or wrapped there.
    columns.At(engine::Align::Center, nudge)
        .Overflowing(engine::Overflow::Spill)
        .With<VerticalTextAligmentColor>();

    auto& widget = leaf.Add<BookPanelText_Text>();
    auto& fitter = leaf.Add<SetTextSize>();
    fitter.text_to_set = columns.Get<engine::Text>();
    fitter.text_panel = widget;
}

/// Makes it a row of pages, and gives their parent.
template <class View>
engine::ui::Builder MakePaged(engine::ui::Builder scroll) {
    // The frame must have its final size by now, since it becomes the grid's cell size. With no
    // gap between cells, each page lies exactly one frame width after the last.
    const engine::Vec2 page = scroll.Frame().Size();
    const engine::ui::Builder content = scroll.Content().Grid(page, 0);
    content.Get<engine::GridLayout>().constraint = engine::GridLayout::Constraint::Rows;
    content.Get<engine::GridLayout>().count = 1;
    scroll.Add<View>().content = content.Frame();
    auto& view = scroll.Get<engine::ScrollView>();
    // Without inertia the row does not coast on after a drag, which could carry it past the page
    // it should rest on.
    view.inertia = false;
    view.SetParts(view.Viewport(), view.Content());
    return content;
}

BookKnowledgeUILabels& BuildLabelStrip(engine::ui::Builder foot) {
    // The strip reaches 12 units into the folio's 64, as its width is that of the foot less the
    // folio plus one side margin.
    const engine::ui::Builder strip = foot.Scroll("PageLabels", engine::Axis::Horizontal);
    strip.Size(kPrinted.x - kFolioWidth + kSideMargin, kFootHeight).At(engine::Align::Right);
    strip.Get<engine::ScrollView>().answers_pointer = false;
    const engine::ui::Builder rows = MakePaged<ScrollViewController>(strip);

    const engine::ui::Builder row = rows.Child("Row");
    // The right inset of 24 keeps the label off the fish tail: 16 for the picture and 8 of gap. A
    // longer label ends in an ellipsis.
    row.Text("Label", {}, kFoot)
        .Fill({0, 0, 24, 0})
        .Aligned(engine::Align::Right)
        .Overflowing(engine::Overflow::Ellipsis);
    row.Image("FishTail", "book/fish_tail")
        .Size(16)
        .At(engine::Align::Right)
        .Tint(kBorder)
        .PassThrough();

    auto& labels = rows.Add<BookKnowledgeUILabels>();
    labels.controller = strip.Get<ScrollViewController>();
    rows.With<TextSpriteLabelStrategy>();
    return labels;
}

}  // namespace

// Loads the same picture that `BuildBookPages` puts behind the book, and touches no scene object.
void PreloadBookArt() {
    engine::Resources::Require<engine::Texture>(kBindingPicture);
}

void BuildBookPages(engine::ui::Builder book) {
    // Around the printed area this adds 60 to the width (24 of margins, 36 of binding) and 116 to
    // the height (68 of margins, 36 of foot, 12 of binding).
    const engine::Vec2 size = kLeaf + engine::Vec2(0, kFootHeight) + kBinding.Total();
    book.Size(size.x, size.y).Sprite(kBindingPicture).With<UIVisualbleRoot>().With<PagePlacer>();
    // The insets are those just added to the size, so the paper comes out exactly one leaf wide
    // and one leaf plus the foot high.
    const engine::ui::Builder paper = book.Hidden().Child("Paper").Fill(kBinding);

    const engine::ui::Builder leaves = paper.Scroll("Leaves", engine::Axis::Horizontal);
    const engine::ui::Builder pages =
        MakePaged<ScrollViewListener>(leaves.Size(kLeaf.x, kLeaf.y).At(engine::Align::Top));
    BuildLeaf(pages.Child("Page"));

    const engine::ui::Builder foot =
        paper.Child("Foot").Size(kPrinted.x, kFootHeight).At(engine::Align::Bottom, 0, 2);
    const engine::ui::Builder folio = foot.Text("Folio", {}, kFoot).Size(kFolioWidth, kFootHeight);
    folio.At(engine::Align::Left)
        .Aligned(engine::Align::Left)
        .Tint(engine::theme::kAccent)
        .Overflowing(engine::Overflow::Spill);
    // `MakePaged` put the view on `leaves`, so this lookup works only after that call.
    folio.Add<Folio>().view = leaves.Get<PagedView>();

    auto& mediator = pages.Add<BookXueWeiMediator>();
    mediator.template_parent = book.Child("Model").Hidden().Object();
    mediator.heng_shu = engine::Resources::Require<engine::TextResource>("book/heng_shu");
    mediator.m_ui_root = book.Get<UIVisualbleRoot>();
    mediator.scrollViewListener = leaves.Get<ScrollViewListener>();
    mediator.labels = BuildLabelStrip(foot);
}

void BuildCommandButton(engine::ui::Builder button) {
    // Taller than its seal, so that it still takes a finger when the book is drawn small.
    button.Size(88, kTopMargin - 2).Clickable().Hidden();
    // The button is 88 by 58, and these insets leave a seal of 82 by 34; the rest is invisible but
    // still takes the press.
    const engine::ui::Builder seal =
        Line(button, "Seal", {engine::theme::kAccent, 5}).Fill({6, 11, 0, 13});
    Line(seal, "Rim", {engine::colors::kClear, 3, engine::WithAlpha(engine::theme::kPaper, 0.75f)})
        .Fill(3);
    seal.Text("Label", {}, {engine::Font::Kai, 23, engine::theme::kPaper})
        .Fill()
        .Overflowing(engine::Overflow::Spill);
    // The button has no picture of its own, so the seal serves as its face.
    button.Get<engine::Button>().SetFace(seal.Get<engine::Graphic>());
}

}  // namespace atlas
