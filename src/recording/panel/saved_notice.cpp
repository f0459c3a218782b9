/*
 * Builds a hidden notice on the canvas and shows a clip's path in it for a few seconds.
 */
#include "recording/panel/saved_notice.h"

namespace atlas {
namespace {

constexpr float kShownSeconds = 8;
/// From the canvas's bottom: clear of the operator menu.
constexpr float kLift = 150;

}  // namespace

void SavedNotice::Build(engine::ui::Builder canvas) {
    const engine::ui::Builder notice =
        canvas.Child("SavedNotice").Panel(engine::theme::kDialog).PassThrough();
    notice.Hidden().Width(engine::theme::kDialogWidth).At(engine::Align::Bottom, 0, kLift);
    notice.Column(engine::theme::kSmallGap).Pad({24, 14}).FitHeight();
    notice.Text("Title", "录制已保存").Aligned(engine::Align::Center);
    engine::Text& file = notice.Text("File", "", engine::theme::kCaption)
                             .Aligned(engine::Align::Center)
                             .Get<engine::Text>();
    // A path is shown as it is, even if it contains something that looks like markup.
    file.SetRichText(false);
    notice.Add<SavedNotice>().m_file = file;
}

void SavedNotice::Show(const std::string& file) {
    m_file->SetText(file);
    Object().SetActive(true);
    // Without this, a clip saved 5 seconds after another would lose its notice after 3, when the
    // earlier timer ran out.
    m_closing.Stop();
    m_closing = After(kShownSeconds, [this] { Object().SetActive(false); });
}

}  // namespace atlas
