#include "annotation/canvas/canvas_templates.h"

#include "annotation/canvas/comment_canvas.h"
#include "annotation/canvas/text_cell.h"
#include "annotation/hub/comment_factory.h"
#include "engine/core/screen.h"
#include "engine/scene/resources.h"
#include "shell/ui/main_layout.h"

namespace atlas {
namespace {

using engine::theme::kMargin, engine::theme::kTouchTarget;

/// Behind the main canvas, whose bars and dialogs must stay within reach.
constexpr int kSortingOrder = -1;
/// Room for a title of eight characters, which the list wraps by the characters that fit.
constexpr float kListWidth = 300;
/// To the right of the texts, for a row's buttons and for lines that come out wider than reckoned.
constexpr float kListOverhang = 280;

/// Upright it ends above the toolbar; in a wide window it stands beside that.
void ArrangeList(engine::ui::Builder list, bool landscape) {
    const float left = landscape ? kToolbarWidth + engine::theme::kGap : kMargin;
    list.Between({0, landscape ? 0 : 0.5f}, {0, 1}, {left, kTopBarHeight, -left - kListWidth, 84});
}

void BuildCanvas(engine::ui::Builder canvas) {
    canvas.Canvas(kSortingOrder).With<CommentCanvas>();
    canvas.Child("PanelStrokes").Fill().With<engine::CanvasGroup>();
    canvas.Child("PanelList").Add<ByOrientation>(ArrangeList);
}

void BuildList(engine::ui::Builder list) {
    // Only the rows take a finger: between and beside them the body can still be painted.
    list.Fill().AsList().PassThrough().Part("Viewport").FillX(0, -kListOverhang);
    list.Get<engine::ScrollList>().SetParts(list.Part("Viewport").Frame(), list.Content().Frame());
}

void BuildRow(engine::ui::Builder row) {
    const float margin = CommentCanvas::kRowGap / 2;
    const engine::ui::Builder button = row.With<CommentCanvasTextShow>().Child("Button");
    button.At(engine::Align::Left).FillY(margin, margin).Panel(engine::theme::kPanel).Clickable();
    const engine::ui::Builder text = button.Text("Text").Fill({14, 9});
    text.Aligned(engine::Align::Left).Overflowing(engine::Overflow::Spill);
}

void BuildRowOperator(engine::ui::Builder bar) {
    bar.Row(4).Fit();
    for (const auto& [name, icon] : {std::pair{"prefab", "comment/texture/button/store"},
                                     {"connect", "comment/texture/button/connect"},
                                     {"edit", "edit"},
                                     {"del", "delete"}}) {
        bar.IconButton(name, icon).Size(kTouchTarget).Part("Icon").Size(24);
    }
}

void BuildDot(engine::ui::Builder dot) {
    dot.Size(kTouchTarget).Panel({engine::colors::kClear, engine::theme::kRound}).Clickable();
    dot.Child("Shadow")
        .Size(22)
        .Panel({engine::WithAlpha(engine::theme::kInk, 0.4f), engine::theme::kRound})
        .PassThrough();
    dot.Child("Dot")
        .Size(18)
        .Panel({engine::Rgb(0xE23A26), engine::theme::kRound, engine::theme::kText, 2})
        .PassThrough();
}

/// Gold on a dark casing, so that it reads over the skin as well as over the backdrop.
void BuildLine(engine::ui::Builder line) {
    line.Height(4)
        .Pivot(0, 0.5f)
        .Panel({engine::WithAlpha(engine::theme::kInk, 0.45f), engine::theme::kRound})
        .PassThrough();
    line.Child("Core").Fill(1).Panel({engine::theme::kGold, engine::theme::kRound}).PassThrough();
}

}  // namespace

void ByOrientation::Awake() {
    engine::Screen::Resized().Add(this, [this] {
        if (const auto canvas = engine::Canvas::Of(Object())) canvas->Root().Fit();
        Arrange();
    });
    Arrange();
}

void ByOrientation::Arrange() {
    // A window that is only a little wider than high has no more room at its sides.
    m_arrange(Object(), engine::Screen::Width() * 3 >= engine::Screen::Height() * 4);
}

void RegisterCanvasTemplates() {
    using namespace comment_templates;
    engine::Templates::Register(kCanvas, BuildCanvas);
    engine::Templates::Register(kTextList, BuildList);
    engine::Templates::Register(kTextCell, BuildRow);
    engine::Templates::Register(kTextOperator, BuildRowOperator);
    engine::Templates::Register(kDot, BuildDot);
    engine::Templates::Register(kLine, BuildLine);
}

}  // namespace atlas
