#include "shell/ui/main_layout.h"

namespace atlas {
namespace {

constexpr TextStyle kToolCaption{Font::Sans, 15, theme::kText};
constexpr float kToolCaptionHeight = 22;

ui::Builder Captioned(ui::Builder tool, std::string_view caption) {
    tool.Fill()
        .Text("Caption", caption, kToolCaption)
        .Size(kToolbarWidth, kToolCaptionHeight)
        .At(Align::Bottom, 0, -kToolCaptionHeight - 1)
        .Get<Text>()
        .SetShadow(theme::kScrim);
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
