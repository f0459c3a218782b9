/*
 * Builds the captioned toolbar controls and the title row of dialogs. ToolButton and ToolToggle
 * make the control in its slot and pass it to Captioned, which makes it fill the slot and hangs
 * the caption below.
 */
#include "shell/ui/main_layout.h"

namespace atlas {
namespace {

constexpr engine::TextStyle kToolCaption{engine::Font::Sans, 15, engine::theme::kText};
constexpr float kToolCaptionHeight = 22;
constexpr engine::PanelStyle kCaptionPlate{engine::WithAlpha(engine::theme::kInk, 0.8f),
                                           engine::theme::kRound};

engine::ui::Builder Captioned(engine::ui::Builder tool, std::string_view caption) {
    // The caption's height and 2 units more: -22 - 2 = -24.
    constexpr float kDrop = -kToolCaptionHeight - 2;
    // Close views put pale skin behind the toolbars.
    const engine::ui::Builder plate =
        tool.Fill().Child("CaptionPlate").Panel(kCaptionPlate).PassThrough();
    // Made after the plate so as to lie over it, and before the plate is sized, since that takes
    // the text's measured width.
    const engine::ui::Builder text = tool.Text("Caption", caption, kToolCaption);
    plate.Size(text.Frame().Width() + engine::theme::kGap + 2, kToolCaptionHeight)
        .At(engine::Align::Bottom, 0, kDrop);
    // The text gets the whole toolbar's width, while the plate hugs the words.
    text.Size(kToolbarWidth, kToolCaptionHeight).At(engine::Align::Bottom, 0, kDrop);
    // The control comes back, not the caption, so callers can go on setting it up.
    return tool;
}

}  // namespace

engine::ui::Builder ToolButton(engine::ui::Builder slot, std::string name, const std::string& icon,
                               std::string_view caption) {
    return Captioned(slot.IconButton(std::move(name), icon), caption);
}

engine::ui::Builder ToolToggle(engine::ui::Builder slot, std::string name, const std::string& icon,
                               std::string_view caption) {
    return Captioned(slot.IconToggle(std::move(name), icon), caption);
}

engine::ui::Builder TitleRow(engine::ui::Builder dialog, std::string_view title,
                             std::string close_name) {
    const engine::ui::Builder row = dialog.Child("TitleRow").Height(engine::theme::kTouchTarget);
    row.Text("Title", title, engine::theme::kTitle).At(engine::Align::Left);
    // Returned for the caller to connect; the negative offset moves it in from the right edge.
    return row.IconButton(std::move(close_name), "close")
        .Flat()
        .Size(engine::theme::kTouchTarget)
        .At(engine::Align::Right, -engine::theme::kSmallGap);
}

}  // namespace atlas
