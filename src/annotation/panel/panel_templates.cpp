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

using theme::kMargin, theme::kSmallGap, theme::kTouchTarget;

constexpr float kPad = 10, kBrushRow = 76, kToolRow = 56;
/// Upright it spans the room between the toolbars; on its side it stands beside the figure, as wide
/// as shows part of the tab and the brush after the last whole ones, so that the rows read as
/// lists.
constexpr float kWide = Canvas::kShortSide - 2 * kToolbarWidth, kNarrow = 360;

constexpr TextStyle kSmall{Font::Sans, 15, theme::kText};
constexpr TextStyle kTiny{Font::Sans, 13, theme::kText};
/// Light enough for dark pictures to read on it.
constexpr Color kSlate = Rgb(0x4A586C);

/// White comes first, so that a stamp keeps its own colours. Then the five phases, and violet.
constexpr std::pair<const char*, Color> kPalette[] = {
    {"White", colors::kWhite}, {"Red", Rgb(0xD63A26)},  {"Yellow", Rgb(0xF2C037)},
    {"Green", Rgb(0x2F9E63)},  {"Blue", Rgb(0x2C74CF)}, {"Violet", Rgb(0x8A4DB8)},
    {"Black", Rgb(0x1A1A1E)}};

/// Two groups of settings: side by side, or one above the other.
void ArrangePair(ui::Builder pair, bool stacked, float split, int row) {
    const float height = stacked ? 2 * kTouchTarget : kTouchTarget;
    pair.Height(height).At(Align::Bottom, 0, kSmallGap + row * height).FillX(kPad, kPad);
    const ui::Builder first = pair.Object().Child(0), second = pair.Object().Child(1);
    if (stacked) {
        first.Between({0, 0.5f}, {1, 1});
        second.Between({0, 0}, {1, 0.5f});
    } else {
        first.Between({0, 0}, {split, 1});
        second.Between({split, 0}, {1, 1}, {kSmallGap, 0, 0, 0});
    }
}

void ArrangePanel(ui::Builder panel, bool landscape) {
    const float settings = (landscape ? 4 : 2) * kTouchTarget;
    panel.Size(landscape ? kNarrow : kWide,
               kPad + kTouchTarget + kBrushRow + settings + 2 * kSmallGap);
    panel.At(landscape ? Align::BottomRight : Align::Bottom, landscape ? kToolbarWidth : 0,
             kAboveOperatorMenu);
    ArrangePair(panel.Part("PanelColor"), landscape, 0.6f, 1);
    ArrangePair(panel.Part("PanelShape"), landscape, 0.44f, 0);
}

ui::Builder Setting(ui::Builder pair, std::string name, std::string_view label) {
    const ui::Builder row = pair.Child(std::move(name)).Row(kSmallGap).Pad({kSmallGap, 0, 0, 0});
    row.Text("Label", label, theme::kCaption).Style({Font::Sans, kSmall.size, theme::kQuietText});
    return row;
}

/// Its face is smaller than the area that answers a finger.
void SmallChip(ui::Builder row, std::string name, std::string_view label) {
    constexpr Insets kFace{0, 7};
    const ui::Builder chip =
        row.Chip(std::move(name)).Size(50, kTouchTarget).Panel({colors::kClear});
    const ui::Builder face = chip.Child("Face").Panel(theme::kButton).Fill(kFace).PassThrough();
    face.Object().SetSiblingIndex(0);
    chip.Get<Toggle>().SetFace(face.Get<Graphic>());
    chip.Part("On").Fill(kFace);
    chip.Label(label).Style(kSmall);
}

void BuildColors(ui::Builder pair) {
    const ui::Builder swatches = pair.Child("Swatches").Row(0);
    for (const auto& [name, color] : kPalette) {
        const ui::Builder swatch = swatches.Child(std::string("Color") + name).Size(kTouchTarget);
        swatch.Panel({colors::kClear, theme::kRound}).Clickable().Flex();
        swatch.Child("Disc").Size(30).Panel({color, theme::kRound, theme::kHairline}).PassThrough();
    }
    Setting(pair, "Opacity", "浓淡").Slider("SliderAlpha", 0.05f, 1, 1).Width(0).Flex();
}

void BuildShape(ui::Builder pair) {
    const ui::Builder size = Setting(pair, "Size", "大小");
    size.Slider("Slider", 0.1f, 2, 1).Width(0).Flex();
    SmallChip(size, "Toggle", "随机");
    const ui::Builder direction = Setting(pair, "Direction", "方向");
    direction.Slider("SliderDirection", 0, 2 * kPi, 0).Width(0).Flex();
    SmallChip(direction, "ToggleDirRand", "随机");
    SmallChip(direction, "ToggleDirFollow", "跟随");
}

void BuildTools(ui::Builder panel) {
    const auto group = [&](std::string name, Align side) {
        const ui::Builder row = panel.Child(std::move(name)).Size(3 * kToolRow, kToolRow);
        return row.At(side, 0, -kToolRow - 2).Row(kSmallGap).With<KeepsMessagesClear>();
    };
    const ui::Builder tools = group("Tools", Align::TopLeft);
    tools.IconButton("ButtonFigureSelect", FigController::kPenIcon);
    tools.IconButton("ButtonUndo", "undo");
    tools.IconToggle("ToggleRedo", "comment/texture/button/restyle");
    const ui::Builder stroke = group("StrokeOperator", Align::TopRight).Aligned(Align::Right);
    stroke.IconButton("connect", "comment/texture/button/connect");
    stroke.IconButton("edit", "comment/texture/button/annotate");
    stroke.IconButton("del", "delete");
    const ui::Builder tip = stroke.Child("TipSpot").Floating().Size(theme::kIconButtonSize);
    tip.At(Align::Right, theme::kIconButtonSize + kSmallGap);
}

void BuildPanel(ui::Builder panel) {
    panel.Panel(theme::kDialog).Size(kWide).With<KeepsMessagesClear>();
    // The tabs and brushes hide a tip that would lie over them; one that only touches the panel's
    // lower edge, as the skin switch's below it does, stays.
    panel.Child("BrushHeadList")
        .Height(kTouchTarget)
        .At(Align::Top, 0, kPad - 2)
        .FillX(kPad, kPad)
        .With<Utility::TipCover>();
    panel.Child("BrushList")
        .Height(kBrushRow)
        .At(Align::Top, 0, kPad + kTouchTarget)
        .FillX(kPad, kPad)
        .With<Utility::TipCover>();
    BuildColors(panel.Child("PanelColor"));
    BuildShape(panel.Child("PanelShape"));
    BuildTools(panel);
    panel.Add<ByOrientation>(ArrangePanel);
}

void BuildBrushList(ui::Builder list) {
    list.Fill().AsList(Axis::Horizontal);
    list.Text("Empty", "此处还没有预制笔画", theme::kCaption).Hidden();
}

void BuildBrushCell(ui::Builder cell) {
    const ui::Builder button = cell.With<BrushListCell>().Child("Button").Fill({2, 1});
    button.Panel({kSlate, theme::kControlRadius}).Clickable();
    button.RawImage("Picture").Size(48).At(Align::Top, 0, 5).PassThrough();
    const ui::Builder label = button.Text("Label", {}, kTiny).Height(18).At(Align::Bottom, 0, 2);
    label.FillX(1, 1).Overflowing(Overflow::Ellipsis);
}

void BuildTabCell(ui::Builder cell) {
    const ui::Builder button = cell.With<BrushListHeadCell>().Child("Button").Fill({1, 0.5f, 1, 0});
    button.Panel({kSlate, theme::kControlRadius}).Clickable();
    const ui::Builder label = button.Text("Label", {}, kSmall).Fill().Overflowing(Overflow::Spill);
    label.Get<Text>().SetLineSpacing(0.85f);
}

}  // namespace

void RegisterBrushPanelTemplates() {
    using namespace comment_templates;
    Templates::Register(kBrushPanel, BuildPanel);
    Templates::Register(kBrushList, BuildBrushList);
    Templates::Register(kBrushCell, BuildBrushCell);
    Templates::Register(kTabList, [](ui::Builder list) { list.Fill().AsList(Axis::Horizontal); });
    Templates::Register(kTabCell, BuildTabCell);
}

}  // namespace atlas
