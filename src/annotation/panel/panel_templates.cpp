/*
 * Builds the brush panel, its two lists and their cells out of code, and registers each builder
 * under a template name. `BuildPanel` makes the tabs, the brush row, the two pairs of settings and
 * the tool rows, and leaves sizes and places that depend on the screen's orientation to
 * `ArrangePanel`. Parts are found again by name or by their order among siblings, so neither can
 * be changed here alone.
 */
#include "annotation/panel/panel_templates.h"

#include "annotation/canvas/canvas_templates.h"
#include "annotation/hub/comment_factory.h"
#include "annotation/panel/brush_controls.h"
#include "annotation/panel/brush_list.h"
#include "engine/scene/resources.h"
#include "shell/ui/main_layout.h"
#include "shell/ui/messages.h"
#include "shell/ui/ui_tips.h"

namespace atlas {
namespace {

using engine::theme::kMargin, engine::theme::kSmallGap, engine::theme::kTouchTarget;

// In canvas units. `kBrushRow` enters both the brush list's own height and the panel's total in
// `ArrangePanel`.
constexpr float kPad = 10, kBrushRow = 76, kToolRow = 56;
/// Upright it spans the room between the toolbars; on its side it stands beside the figure, as wide
/// as shows part of the tab and the brush after the last whole ones, so that the rows read as
/// lists.
constexpr float kWide = engine::Canvas::kShortSide - 2 * kToolbarWidth, kNarrow = 360;

constexpr engine::TextStyle kSmall{engine::Font::Sans, 15, engine::theme::kText};
constexpr engine::TextStyle kTiny{engine::Font::Sans, 13, engine::theme::kText};
/// Light enough for dark pictures to read on it.
constexpr engine::Color kSlate = engine::Rgb(0x4A586C);

/// White comes first, so that a stamp keeps its own colours. Then the five phases, and violet.
constexpr std::pair<const char*, engine::Color> kPalette[] = {
    {"White", engine::colors::kWhite}, {"Red", engine::Rgb(0xD63A26)},
    {"Yellow", engine::Rgb(0xF2C037)}, {"Green", engine::Rgb(0x2F9E63)},
    {"Blue", engine::Rgb(0x2C74CF)},   {"Violet", engine::Rgb(0x8A4DB8)},
    {"Black", engine::Rgb(0x1A1A1E)}};

/// Two groups of settings: side by side, or one above the other.
void ArrangePair(engine::ui::Builder pair, bool stacked, float split, int row) {
    // `row` counts in heights of a whole pair, so both pairs must be arranged with the same
    // `stacked`. Stacked, row 1 starts two touch targets above row 0, otherwise one.
    const float height = stacked ? 2 * kTouchTarget : kTouchTarget;
    pair.Height(height).At(engine::Align::Bottom, 0, kSmallGap + row * height).FillX(kPad, kPad);
    // Taken by position: swatches before opacity, size before direction. Another child put in
    // front of these would be laid out in their place.
    const engine::ui::Builder first = pair.Object().Child(0), second = pair.Object().Child(1);
    if (stacked) {
        first.Between({0, 0.5f}, {1, 1});
        second.Between({0, 0}, {1, 0.5f});
    } else {
        // `split` is the first group's share of the width: at 0.6 the swatches get three fifths
        // and the opacity slider the rest, less a small gap.
        first.Between({0, 0}, {split, 1});
        second.Between({split, 0}, {1, 1}, {kSmallGap, 0, 0, 0});
    }
}

void ArrangePanel(engine::ui::Builder panel, bool landscape) {
    // Two pairs of one row each upright, of two rows each on its side. This must agree with the
    // height that `ArrangePair` gives a pair.
    const float settings = (landscape ? 4 : 2) * kTouchTarget;
    // From the top: padding, tabs, brushes, a gap, the settings, and a gap below them. The last
    // one is the `kSmallGap` from which `ArrangePair` starts counting.
    panel.Size(landscape ? kNarrow : kWide,
               kPad + kTouchTarget + kBrushRow + settings + 2 * kSmallGap);
    panel.At(landscape ? engine::Align::BottomRight : engine::Align::Bottom,
             landscape ? kToolbarWidth : 0, kAboveOperatorMenu);
    ArrangePair(panel.Part("PanelColor"), landscape, 0.6f, 1);
    ArrangePair(panel.Part("PanelShape"), landscape, 0.44f, 0);
}

// Gives back the row and not the pair, so that the caller's controls line up after the label.
engine::ui::Builder Setting(engine::ui::Builder pair, std::string name, std::string_view label) {
    const engine::ui::Builder row =
        pair.Child(std::move(name)).Row(kSmallGap).Pad({kSmallGap, 0, 0, 0});
    row.Text("Label", label, engine::theme::kCaption)
        .Style({engine::Font::Sans, kSmall.size, engine::theme::kQuietText});
    return row;
}

/// Its face is smaller than the area that answers a finger.
void SmallChip(engine::ui::Builder row, std::string name, std::string_view label) {
    constexpr engine::Insets kFace{0, 7};
    // The chip itself keeps the full touch height but is drawn clear. The visible face is a child
    // that lets touches through to it.
    const engine::ui::Builder chip =
        row.Chip(std::move(name)).Size(50, kTouchTarget).Panel({engine::colors::kClear});
    const engine::ui::Builder face =
        chip.Child("Face").Panel(engine::theme::kButton).Fill(kFace).PassThrough();
    // Put before the chip's existing parts, so that the face lies behind its "On" mark and label.
    face.Object().SetSiblingIndex(0);
    // Without this the toggle would go on treating the clear panel as its face.
    chip.Get<engine::Toggle>().SetFace(face.Get<engine::Graphic>());
    chip.Part("On").Fill(kFace);
    chip.Label(label).Style(kSmall);
}

void BuildColors(engine::ui::Builder pair) {
    const engine::ui::Builder swatches = pair.Child("Swatches").Row(0);
    for (const auto& [name, color] : kPalette) {
        const engine::ui::Builder swatch =
            swatches.Child(std::string("Color") + name).Size(kTouchTarget);
        // The clear panel takes the click over the whole touch target, and the smaller disc passes
        // it through. Flexing shares out the row's width equally among the swatches.
        swatch.Panel({engine::colors::kClear, engine::theme::kRound}).Clickable().Flex();
        swatch.Child("Disc")
            .Size(30)
            .Panel({color, engine::theme::kRound, engine::theme::kHairline})
            .PassThrough();
    }
    // The lower end is above zero, so the slider cannot make the paint wholly invisible. With no
    // width of its own, the slider takes what the label leaves.
    Setting(pair, "Opacity", "浓淡").Slider("SliderAlpha", 0.05f, 1, 1).Width(0).Flex();
}

void BuildShape(engine::ui::Builder pair) {
    const engine::ui::Builder size = Setting(pair, "Size", "大小");
    // Starts at 1, the same value as the panel's initial `brush_size`.
    size.Slider("Slider", 0.1f, 2, 1).Width(0).Flex();
    SmallChip(size, "Toggle", "随机");
    const engine::ui::Builder direction = Setting(pair, "Direction", "方向");
    // One full turn in radians.
    direction.Slider("SliderDirection", 0, 2 * engine::kPi, 0).Width(0).Flex();
    SmallChip(direction, "ToggleDirRand", "随机");
    SmallChip(direction, "ToggleDirFollow", "跟随");
}

void BuildTools(engine::ui::Builder panel) {
    const auto group = [&](std::string name, engine::Align side) {
        const engine::ui::Builder row = panel.Child(std::move(name)).Size(3 * kToolRow, kToolRow);
        // Offsets from the top count downwards, so the negative one lifts the row out of the
        // panel: 58 up for a row 56 high leaves 2 between them.
        return row.At(side, 0, -kToolRow - 2).Row(kSmallGap).With<KeepsMessagesClear>();
    };
    const engine::ui::Builder tools = group("Tools", engine::Align::TopLeft);
    tools.IconButton("ButtonFigureSelect", FigController::kPenIcon);
    tools.IconButton("ButtonUndo", "undo");
    tools.IconToggle("ToggleRedo", "comment/texture/button/restyle");
    // Aligned to the right, so that the other buttons keep to the edge when "connect" is hidden.
    // `StrokeOperator` looks up these children by name.
    const engine::ui::Builder stroke =
        group("StrokeOperator", engine::Align::TopRight).Aligned(engine::Align::Right);
    stroke.IconButton("connect", "comment/texture/button/connect");
    stroke.IconButton("edit", "comment/texture/button/annotate");
    stroke.IconButton("del", "delete");
    const engine::ui::Builder tip =
        stroke.Child("TipSpot").Floating().Size(engine::theme::kIconButtonSize);
    // The spot floats, so it takes no room in the row. "del" is last, and one button and one gap
    // in from the right is the place of "edit".
    tip.At(engine::Align::Right, engine::theme::kIconButtonSize + kSmallGap);
}

void BuildPanel(engine::ui::Builder panel) {
    panel.Panel(engine::theme::kDialog).Size(kWide).With<KeepsMessagesClear>();
    // The tabs and brushes hide a tip that would lie over them; one that only touches the panel's
    // lower edge, as the skin switch's below it does, stays.
    panel.Child("BrushHeadList")
        .Height(kTouchTarget)
        .At(engine::Align::Top, 0, kPad - 2)
        .FillX(kPad, kPad)
        .With<Utility::TipCover>();
    // The tabs start at 8 and this row at 10 plus the tabs' height, which leaves 2 between them.
    panel.Child("BrushList")
        .Height(kBrushRow)
        .At(engine::Align::Top, 0, kPad + kTouchTarget)
        .FillX(kPad, kPad)
        .With<Utility::TipCover>();
    BuildColors(panel.Child("PanelColor"));
    BuildShape(panel.Child("PanelShape"));
    BuildTools(panel);
    // Added last, because `ArrangePanel` looks up both pairs and the children inside them.
    panel.Add<ByOrientation>(ArrangePanel);
}

void BuildBrushList(engine::ui::Builder list) {
    list.Fill().AsList(engine::Axis::Horizontal);
    list.Text("Empty", "此处还没有预制笔画", engine::theme::kCaption).Hidden();
}

void BuildBrushCell(engine::ui::Builder cell) {
    const engine::ui::Builder button = cell.With<BrushListCell>().Child("Button").Fill({2, 1});
    button.Panel({kSlate, engine::theme::kControlRadius}).Clickable();
    // In a row of 76 the button is 74 high. The picture covers 5 to 53 and the label 54 to 72, so
    // a larger picture would run into the name.
    button.RawImage("Picture").Size(48).At(engine::Align::Top, 0, 5).PassThrough();
    const engine::ui::Builder label =
        button.Text("Label", {}, kTiny).Height(18).At(engine::Align::Bottom, 0, 2);
    label.FillX(1, 1).Overflowing(engine::Overflow::Ellipsis);
}

void BuildTabCell(engine::ui::Builder cell) {
    const engine::ui::Builder button =
        cell.With<BrushListHeadCell>().Child("Button").Fill({1, 0.5f, 1, 0});
    button.Panel({kSlate, engine::theme::kControlRadius}).Clickable();
    // A long tab name may run past its button, where a brush's name is cut with an ellipsis. The
    // tighter line spacing matters only to names of several lines.
    const engine::ui::Builder label =
        button.Text("Label", {}, kSmall).Fill().Overflowing(engine::Overflow::Spill);
    label.Get<engine::Text>().SetLineSpacing(0.85f);
}

}  // namespace

void RegisterBrushPanelTemplates() {
    using namespace comment_templates;
    engine::Templates::Register(kBrushPanel, BuildPanel);
    engine::Templates::Register(kBrushList, BuildBrushList);
    engine::Templates::Register(kBrushCell, BuildBrushCell);
    engine::Templates::Register(
        kTabList, [](engine::ui::Builder list) { list.Fill().AsList(engine::Axis::Horizontal); });
    engine::Templates::Register(kTabCell, BuildTabCell);
}

}  // namespace atlas
