#include "recording/recorder_scene.h"

#include "engine/core/clock.h"
#include "recording/panel/recorder_slider.h"
#include "recording/panel/saved_notice.h"
#include "recording/replay_cam.h"

namespace atlas {
namespace {

using engine::theme::kGap, engine::theme::kIconButtonSize, engine::theme::kMargin;

/// Narrow enough to leave the figure's head in view.
constexpr float kPanelWidth = 312, kRowHeight = 64, kCaptionHeight = 26;
/// Along a row: where the title and the slider begin, then the blinking point and the time.
constexpr float kTitleLeft = kIconButtonSize + kGap, kPointLeft = kTitleLeft + 48;
constexpr float kPointSize = 11, kTimeLeft = kPointLeft + kPointSize + 5;
constexpr engine::TextStyle kFigures{engine::Font::Sans, 16, engine::theme::kText};

/// Slides the panel out from the window's edge. A recording holds it open, so it makes way for
/// what it would put out of reach: the chapter list, and the rows of the book list.
class SlideOut : public engine::Component {
public:
    engine::Ref<engine::UiRect> book_slot, chapter_slot;

private:
    /// The share of the way left is multiplied by e to the minus this, each second.
    static constexpr float kRate = 24;

    void OnEnable() override { MoveTo(0); }
    void Update() override {
        const float goal = -kMargin - (InTheWay() ? chapter_slot->Width() + kGap : 0);
        const float x = engine::UiRect::Of(Object()).AnchoredPosition().x;
        if (x == goal) return;
        MoveTo(std::abs(x - goal) < 1
                   ? goal
                   : engine::Lerp(goal, x, std::exp(-kRate * engine::Clock::Delta())));
    }
    bool InTheWay() const {
        const engine::Ref<engine::Dropdown> books =
            book_slot->Object().GetComponentInChildren<engine::Dropdown>();
        return (books && books->IsOpen()) ||
               std::ranges::any_of(chapter_slot->Object().Children(),
                                   [](const auto& child) { return child->Active(); });
    }
    void MoveTo(float x) { engine::UiRect::Of(Object()).SetAnchoredPosition({x, -kTopBarHeight}); }
};

struct FormatRow {
    std::string button, slider, picture, title;
};

void BuildRow(engine::ui::Builder panel, const FormatRow& format) {
    const engine::ui::Builder row = panel.Child(format.button + "Row").Height(kRowHeight);
    const engine::ui::Builder button =
        row.Button(format.button).Size(kIconButtonSize).At(engine::Align::Left);
    button.Panel({engine::colors::kWhite, engine::theme::kRound})
        .Get<engine::Image>()
        .SetSprite(engine::LoadSprite(format.picture));

    const float caption_y = (kRowHeight - kCaptionHeight) / 2 - 2;
    row.Text("Title", format.title, {engine::Font::Kai, 21, engine::theme::kGold})
        .At(engine::Align::Left, kTitleLeft, caption_y);
    button.Child("FlashPoint")
        .Panel({engine::theme::kAccent, engine::theme::kRound})
        .PassThrough()
        .Size(kPointSize)
        .At(engine::Align::Left, kPointLeft, caption_y);
    button.Text("RecTimeText", "", kFigures).At(engine::Align::Left, kTimeLeft, caption_y);

    constexpr float kBest = RecorderSlider::kFullQuality;
    const engine::ui::Builder slider = row.Slider(format.slider, 1, kBest, kBest);
    slider.At(engine::Align::Bottom, 0, -2)
        .FillX(kIconButtonSize + engine::theme::kSmallGap)
        .Get<engine::Slider>()
        .SetWholeNumbers(true);
    slider.Text("resolution", "", kFigures)
        .At(engine::Align::Right, 2,
            caption_y + (kRowHeight - engine::theme::kTouchTarget) / 2 + 2);
}

}  // namespace

engine::Button& BuildRecorder(const MainLayout& layout) {
    layout.ui_camera.Object().AddComponent<ReplayCam5>().cam = layout.ui_camera;

    const engine::ui::Builder panel = layout.recorder_panel.Panel().Hidden();
    panel.Width(kPanelWidth).At(engine::Align::TopRight, kMargin, kTopBarHeight);
    panel.Column(engine::theme::kSmallGap).Pad({kGap, 10}).FitHeight();
    auto& slide = panel.Add<SlideOut>();
    slide.book_slot = layout.book.Frame();
    slide.chapter_slot = layout.chapter.Frame();
    BuildRow(panel, {"Recorder", "SliderMP4", "ui/record", "视频"});
    panel.Rule();
    BuildRow(panel, {"RecorderGIF", "SliderGIF", "ui/recordgif", "动图"});

    engine::Button& menu =
        layout.record.IconButton("MenuBtn", "record").Fill().Get<engine::Button>();
    SavedNotice::Build(layout.canvas_rec);
    return menu;
}

}  // namespace atlas
