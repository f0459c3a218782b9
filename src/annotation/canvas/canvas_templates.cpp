#include "annotation/canvas/canvas_templates.h"

#include "annotation/canvas/comment_canvas.h"
#include "annotation/canvas/text_cell.h"
#include "annotation/hub/comment_factory.h"
#include "engine/core/screen.h"
#include "engine/scene/resources.h"
#include "shell/ui/main_layout.h"

namespace atlas {
namespace {

using theme::kMargin, theme::kTouchTarget;

/// Behind the main canvas, whose bars and dialogs must stay within reach.
constexpr int kSortingOrder = -1;
/// Room for a title of eight characters, which the list wraps by the characters that fit.
constexpr float kListWidth = 300;
/// To the right of the texts, for a row's buttons and for lines that come out wider than reckoned.
constexpr float kListOverhang = 280;

/// Upright it ends above the toolbar; in a wide window it stands beside that.
void ArrangeList(ui::Builder list, bool landscape) {
    const float left = landscape ? kToolbarWidth + theme::kGap : kMargin;
    list.Between({0, landscape ? 0 : 0.5f}, {0, 1}, {left, kTopBarHeight, -left - kListWidth, 84});
}

void BuildCanvas(ui::Builder canvas) {
    canvas.Canvas(kSortingOrder).With<CommentCanvas>();
    canvas.Child("PanelStrokes").Fill().With<CanvasGroup>();
    canvas.Child("PanelList").Add<ByOrientation>(ArrangeList);
}

void BuildList(ui::Builder list) {
    // Only the rows take a finger: between and beside them the body can still be painted.
    list.Fill().AsList().PassThrough().Part("Viewport").FillX(0, -kListOverhang);
    list.Get<ScrollList>().SetParts(list.Part("Viewport").Frame(), list.Content().Frame());
}

void BuildRow(ui::Builder row) {
    const float margin = CommentCanvas::kRowGap / 2;
    const ui::Builder button = row.With<CommentCanvasTextShow>().Child("Button");
    button.At(Align::Left).FillY(margin, margin).Panel(theme::kPanel).Clickable();
    const ui::Builder text = button.Text("Text").Fill({14, 9});
    text.Aligned(Align::Left).Overflowing(Overflow::Spill);
}

void BuildRowOperator(ui::Builder bar) {
    bar.Row(4).Fit();
    for (const auto& [name, icon] : {std::pair{"prefab", "comment/texture/button/store"},
                                     {"connect", "comment/texture/button/connect"},
                                     {"edit", "edit"},
                                     {"del", "delete"}}) {
        bar.IconButton(name, icon).Size(kTouchTarget).Part("Icon").Size(24);
    }
}

void BuildDot(ui::Builder dot) {
    dot.Size(kTouchTarget).Panel({colors::kClear, theme::kRound}).Clickable();
    dot.Child("Shadow").Size(22).Panel({WithAlpha(theme::kInk, 0.4f), theme::kRound}).PassThrough();
    dot.Child("Dot").Size(18).Panel({Rgb(0xE23A26), theme::kRound, theme::kText, 2}).PassThrough();
}

/// Gold on a dark casing, so that it reads over the skin as well as over the backdrop.
void BuildLine(ui::Builder line) {
    line.Height(4)
        .Pivot(0, 0.5f)
        .Panel({WithAlpha(theme::kInk, 0.45f), theme::kRound})
        .PassThrough();
    line.Child("Core").Fill(1).Panel({theme::kGold, theme::kRound}).PassThrough();
}

}  // namespace

void ByOrientation::Awake() {
    Screen::Resized().Add(this, [this] {
        if (const auto canvas = Canvas::Of(Object())) canvas->Root().Fit();
        Arrange();
    });
    Arrange();
}

void ByOrientation::Arrange() {
    // A window that is only a little wider than high has no more room at its sides.
    m_arrange(Object(), Screen::Width() * 3 >= Screen::Height() * 4);
}

void RegisterCanvasTemplates() {
    using namespace comment_templates;
    Templates::Register(kCanvas, BuildCanvas);
    Templates::Register(kTextList, BuildList);
    Templates::Register(kTextCell, BuildRow);
    Templates::Register(kTextOperator, BuildRowOperator);
    Templates::Register(kDot, BuildDot);
    Templates::Register(kLine, BuildLine);
}

}  // namespace atlas
