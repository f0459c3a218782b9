#include "recording/panel/saved_notice.h"

namespace atlas {
namespace {

constexpr float kShownSeconds = 8;
/// From the canvas's bottom: clear of the operator menu.
constexpr float kLift = 150;

}  // namespace

void SavedNotice::Build(ui::Builder canvas) {
    const ui::Builder notice = canvas.Child("SavedNotice").Panel(theme::kDialog).PassThrough();
    notice.Hidden().Width(theme::kDialogWidth).At(Align::Bottom, 0, kLift);
    notice.Column(theme::kSmallGap).Pad({24, 14}).FitHeight();
    notice.Text("Title", "录制已保存").Aligned(Align::Center);
    Text& file = notice.Text("File", "", theme::kCaption).Aligned(Align::Center).Get<Text>();
    file.SetRichText(false);
    notice.Add<SavedNotice>().m_file = file;
}

void SavedNotice::Show(const std::string& file) {
    m_file->SetText(file);
    Object().SetActive(true);
    m_closing.Stop();
    m_closing = After(kShownSeconds, [this] { Object().SetActive(false); });
}

}  // namespace atlas
