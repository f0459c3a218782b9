#include "book/screen/page_templates.h"

#include "book/capacity.h"
#include "book/facets/xuewei_mediator.h"
#include "book/screen/page_placer.h"
#include "engine/render/materials/texture.h"

namespace atlas {
namespace {

constexpr TextStyle kColumns{Font::Kai, 26, theme::kPaperInk};
constexpr TextStyle kFoot{Font::Kai, 20, theme::kPaperInk};
constexpr Color kRuling = WithAlpha(theme::kAccent, 0.3f),
                kBorder = WithAlpha(theme::kAccent, 0.8f);

/// The printed area holds exactly the page's capacity, with half a character above and below.
constexpr float kColumnPitch = 33;
constexpr Vec2 kPrinted{kPageColumns * kColumnPitch, (kColumnLength + 1) * kColumns.size};
/// A leaf's margins; the command buttons stand in the top one, and the foot lies below the leaf.
constexpr float kSideMargin = 12, kTopMargin = 60, kBottomMargin = 8, kFootHeight = 36;
constexpr Vec2 kLeaf = kPrinted + Vec2(2 * kSideMargin, kTopMargin + kBottomMargin);
constexpr char kBindingPicture[] = "book/binding";
/// What that picture shows around the paper: leaf edges, cover and the sewn spine.
constexpr Insets kBinding{8, 6, 28, 6};
constexpr float kFolioWidth = 64;

/// Shows which leaf of how many is open.
class Folio : public Component {
public:
    Ref<PagedView> view;

private:
    void Update() override {
        GetComponent<Text>()->SetText(fmt::format("{}/{}", view->Current() + 1, view->PageCount()));
    }
};

ui::Builder Line(ui::Builder parent, std::string name, const PanelStyle& style) {
    return parent.Child(std::move(name)).Panel(style).PassThrough();
}

void BuildLeaf(ui::Builder leaf) {
    const ui::Builder printed = leaf.Size(kLeaf.x, kLeaf.y).Child("Printed");
    printed.Size(kPrinted.x, kPrinted.y).At(Align::Top, 0, kTopMargin);
    Line(printed, "OuterBorder", {colors::kClear, 0, kBorder, 2.5f}).Fill(-5);
    Line(printed, "InnerBorder", {colors::kClear, 0, kBorder}).Fill(-0.5f);
    for (int column = 1; column < kPageColumns; ++column) {
        Line(printed, "Ruling", {kRuling}).Width(1).At(Align::Left, column * kColumnPitch).FillY();
    }

    // It stands as far to the right as will leave each column centred between its rulings.
    const float nudge =
        SetTextSize::Shift(kColumnPitch, kColumns.size).x - (kColumnPitch - kColumns.size) / 2;
    const ui::Builder columns = printed.Text("Columns", {}, kColumns).Size(kPrinted.x, kPrinted.y);
    columns.At(Align::Center, nudge).Overflowing(Overflow::Spill).With<VerticalTextAligmentColor>();

    auto& widget = leaf.Add<BookPanelText_Text>();
    auto& fitter = leaf.Add<SetTextSize>();
    fitter.text_to_set = columns.Get<Text>();
    fitter.text_panel = widget;
}

/// Makes it a row of pages, and gives their parent.
template <class View>
ui::Builder MakePaged(ui::Builder scroll) {
    const Vec2 page = scroll.Frame().Size();
    const ui::Builder content = scroll.Content().Grid(page, 0);
    content.Get<GridLayout>().constraint = GridLayout::Constraint::Rows;
    content.Get<GridLayout>().count = 1;
    scroll.Add<View>().content = content.Frame();
    auto& view = scroll.Get<ScrollView>();
    view.inertia = false;
    view.SetParts(view.Viewport(), view.Content());
    return content;
}

BookKnowledgeUILabels& BuildLabelStrip(ui::Builder foot) {
    const ui::Builder strip = foot.Scroll("PageLabels", Axis::Horizontal);
    strip.Size(kPrinted.x - kFolioWidth + kSideMargin, kFootHeight).At(Align::Right);
    strip.Get<ScrollView>().answers_pointer = false;
    const ui::Builder rows = MakePaged<ScrollViewController>(strip);

    const ui::Builder row = rows.Child("Row");
    row.Text("Label", {}, kFoot)
        .Fill({0, 0, 24, 0})
        .Aligned(Align::Right)
        .Overflowing(Overflow::Ellipsis);
    row.Image("FishTail", "book/fish_tail").Size(16).At(Align::Right).Tint(kBorder).PassThrough();

    auto& labels = rows.Add<BookKnowledgeUILabels>();
    labels.controller = strip.Get<ScrollViewController>();
    rows.With<TextSpriteLabelStrategy>();
    return labels;
}

}  // namespace

void PreloadBookArt() {
    Resources::Require<Texture>(kBindingPicture);
}

void BuildBookPages(ui::Builder book) {
    const Vec2 size = kLeaf + Vec2(0, kFootHeight) + kBinding.Total();
    book.Size(size.x, size.y).Sprite(kBindingPicture).With<UIVisualbleRoot>().With<PagePlacer>();
    const ui::Builder paper = book.Hidden().Child("Paper").Fill(kBinding);

    const ui::Builder leaves = paper.Scroll("Leaves", Axis::Horizontal);
    const ui::Builder pages =
        MakePaged<ScrollViewListener>(leaves.Size(kLeaf.x, kLeaf.y).At(Align::Top));
    BuildLeaf(pages.Child("Page"));

    const ui::Builder foot =
        paper.Child("Foot").Size(kPrinted.x, kFootHeight).At(Align::Bottom, 0, 2);
    const ui::Builder folio = foot.Text("Folio", {}, kFoot).Size(kFolioWidth, kFootHeight);
    folio.At(Align::Left).Aligned(Align::Left).Tint(theme::kAccent).Overflowing(Overflow::Spill);
    folio.Add<Folio>().view = leaves.Get<PagedView>();

    auto& mediator = pages.Add<BookXueWeiMediator>();
    mediator.template_parent = book.Child("Model").Hidden().Object();
    mediator.heng_shu = Resources::Require<TextResource>("book/heng_shu");
    mediator.m_ui_root = book.Get<UIVisualbleRoot>();
    mediator.scrollViewListener = leaves.Get<ScrollViewListener>();
    mediator.labels = BuildLabelStrip(foot);
}

void BuildCommandButton(ui::Builder button) {
    // Taller than its seal, so that it still takes a finger when the book is drawn small.
    button.Size(88, kTopMargin - 2).Clickable().Hidden();
    const ui::Builder seal = Line(button, "Seal", {theme::kAccent, 5}).Fill({6, 11, 0, 13});
    Line(seal, "Rim", {colors::kClear, 3, WithAlpha(theme::kPaper, 0.75f)}).Fill(3);
    seal.Text("Label", {}, {Font::Kai, 23, theme::kPaper}).Fill().Overflowing(Overflow::Spill);
    button.Get<Button>().SetFace(seal.Get<Graphic>());
}

}  // namespace atlas
