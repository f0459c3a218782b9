#include "shell/ui/main_layout.h"

namespace atlas {
namespace {

constexpr TextStyle kToolCaption{Font::Sans, 15, theme::kText};
constexpr float kToolCaptionHeight = 22;
constexpr PanelStyle kCaptionPlate{WithAlpha(theme::kInk, 0.8f), theme::kRound};

ui::Builder Captioned(ui::Builder tool, std::string_view caption) {
    constexpr float kDrop = -kToolCaptionHeight - 2;
    // Close views put pale skin behind the toolbars.
    const ui::Builder plate = tool.Fill().Child("CaptionPlate").Panel(kCaptionPlate).PassThrough();
    const ui::Builder text = tool.Text("Caption", caption, kToolCaption);
    plate.Size(text.Frame().Width() + theme::kGap + 2, kToolCaptionHeight)
        .At(Align::Bottom, 0, kDrop);
    text.Size(kToolbarWidth, kToolCaptionHeight).At(Align::Bottom, 0, kDrop);
    return tool;
}

}  // namespace

ui::Builder ToolButton(ui::Builder slot, std::string name, const std::string& icon,
                       std::string_view caption) {
    return Captioned(slot.IconButton(std::move(name), icon), caption);
}

ui::Builder ToolToggle(ui::Builder slot, std::string name, const std::string& icon,
                       std::string_view caption) {
    return Captioned(slot.IconToggle(std::move(name), icon), caption);
}

ui::Builder TitleRow(ui::Builder dialog, std::string_view title, std::string close_name) {
    const ui::Builder row = dialog.Child("TitleRow").Height(theme::kTouchTarget);
    row.Text("Title", title, theme::kTitle).At(Align::Left);
    return row.IconButton(std::move(close_name), "close")
        .Flat()
        .Size(theme::kTouchTarget)
        .At(Align::Right, -theme::kSmallGap);
}

}  // namespace atlas
