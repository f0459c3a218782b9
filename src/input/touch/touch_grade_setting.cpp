/*
 * Ties the sensitivity sliders to the touch source and to the stored preferences. The table
 * `kGrades` drives both halves: the builder names a slider after each row, and `Awake` finds the
 * sliders by those names and binds them. Moving a slider applies and stores its value, and
 * releasing it saves the preferences. `PlayerRefVisitor` reads the same keys to hand a touch
 * source its speeds.
 */
#include "input/touch/touch_grade_setting.h"

#include "engine/core/system/preferences.h"
#include "shell/services/settings.h"

namespace atlas {
namespace {

using Setting = TouchGradeSetting;

// One row for each slider. `standard` serves both as the value of a key not yet stored and as the
// one that a reset returns to.
struct Grade {
    const char* slider;
    const char* caption;
    const char* key;
    float standard, most;
    void (ITouchSourcerSetting::*apply)(float);

    float Stored() const { return engine::Preferences::GetFloat(key, standard); }
};

constexpr Grade kPan{"SliderPan",
                     "平移",
                     Setting::TOUCH_PAN_MULTIPLIER,
                     Setting::PAN_MULTIPLIER,
                     5,
                     &ITouchSourcerSetting::SetPanSpeed};
constexpr Grade kRotate{"SliderRotate",
                        "环绕",
                        Setting::TOUCH_ROTATE_MULTIPLIER,
                        Setting::ROTATE_MULTIPLIER,
                        3,
                        &ITouchSourcerSetting::SetRotationSpeed};
constexpr Grade kScale{"SliderScale",
                       "缩放",
                       Setting::TOUCH_SCALE_MULTIPLIER,
                       Setting::SCALE_MULTIPLIER,
                       8,
                       &ITouchSourcerSetting::SetZoomSpeed};
constexpr Grade kSelfRotate{"SliderSelfRotate",
                            "自转",
                            Setting::TOUCH_SELFROTATE_MULTIPLIER,
                            Setting::SELFROTATE_MULTIPLIER,
                            3,
                            &ITouchSourcerSetting::SetSelfRotationSpeed};
constexpr Grade kGrades[] = {kPan, kRotate, kScale, kSelfRotate};

/// No slider goes so low that its gesture would seem broken.
constexpr float kLeastMultiplier = 0.1f;

// The handlers outlive this call, so they hold copies of the grade and of the label reference. The
// slider needs a text below it, active or not, since `show` uses the label unchecked.
void Bind(engine::Slider& slider, const Grade& grade) {
    const auto show =
        [label = slider.Object().GetComponentInChildren<engine::Text>(engine::Inactive::Include)](
            float value) { label->SetText(fmt::format("{:.2f}", value)); };
    // Set quietly, so that filling in the stored value does not run the handler below; the label
    // is therefore written by hand.
    slider.SetValueQuiet(grade.Stored());
    show(grade.Stored());
    slider.changed.Add([grade, show](float value) {
        (*ITouchSourcerSetting::SingleTon::Instance().*grade.apply)(value);
        // Written once, when the drag ends, not at each of its steps.
        engine::Preferences::SetFloat(grade.key, value);
        show(value);
    });
    slider.released.Add(
        [grade](float value) { Setting::PlayerRefVisitor::Save(grade.key, value); });
}

}  // namespace

Setting::PlayerRefVisitor::Multipliers TouchGradeSetting::PlayerRefVisitor::Read() {
    // Must follow the field order of `Multipliers`: all four are floats, so a swapped pair would
    // still compile.
    return {kPan.Stored(), kRotate.Stored(), kScale.Stored(), kSelfRotate.Stored()};
}

void TouchGradeSetting::PlayerRefVisitor::Save(const std::string& key, float value) {
    // Stores the value itself, so a caller need not have set it before.
    engine::Preferences::SetFloat(key, value);
    engine::Preferences::Save();
}

void TouchGradeSetting::PlayerRefVisitor::LoadToTouchSourcer(ITouchSourcerSetting& sourcer) {
    const Multipliers stored = Read();
    sourcer.SetPanSpeed(stored.pan);
    sourcer.SetRotationSpeed(stored.rotate);
    sourcer.SetZoomSpeed(stored.scale);
    sourcer.SetSelfRotationSpeed(stored.selfrotate);
}

void TouchGradeSetting::Awake() {
    for (const engine::Ref<engine::Slider>& slider :
         Object().GetComponentsInChildren<engine::Slider>(engine::Inactive::Include)) {
        const auto grade = std::ranges::find(kGrades, slider->Object().Name(), &Grade::slider);
        // Sliders with other names may sit below the object; they are left alone.
        if (grade == std::end(kGrades)) continue;
        Bind(*slider, *grade);
        // Each bound slider adds its own handler, so one click resets them all. `SetValue`, unlike
        // the quiet form, lets the changed handler update speed, preference and label. No drag
        // ends here, hence the explicit save.
        ResetButton->clicked.Add([slider, value = grade->standard] {
            slider->SetValue(value);
            engine::Preferences::Save();
        });
    }
    TipResetButton->clicked.Add(&Settings::SetAllTipsNeeded);
}

engine::ui::Builder BuildTouchGradeSetting(engine::ui::Builder column) {
    constexpr float kCaptionWidth = 56, kValueWidth = 60;
    const engine::ui::Builder section =
        column.Child("TouchGrade").Column(engine::theme::kSmallGap).FitHeight();
    for (const Grade& grade : kGrades) {
        const engine::ui::Builder row =
            section.Child("Row").Height(engine::theme::kTouchTarget).Row();
        row.Text("Caption", grade.caption)
            .Size(kCaptionWidth, engine::theme::kTouchTarget)
            .Aligned(engine::Align::Left);
        // The name given here is the one that `Awake` looks for in `kGrades`.
        const engine::ui::Builder slider =
            row.Slider(grade.slider, kLeastMultiplier, grade.most, grade.standard).Flex();
        // A child of the slider, because `Bind` searches for the label below it.
        slider.Text("Value", "", engine::theme::kCaption)
            .Size(kValueWidth, engine::theme::kTouchTarget)
            .At(engine::Align::Right, -kValueWidth - engine::theme::kGap)
            .Aligned(engine::Align::Right)
            .PassThrough();
        // Keeps the value's width free in the row. The text hangs from the slider and takes no
        // place of its own, so the flexing slider would otherwise fill that room.
        row.Child("ValueRoom").Size(kValueWidth, engine::theme::kTouchTarget);
    }
    const engine::ui::Builder buttons =
        section.Child("Buttons").Height(engine::theme::kControlHeight + engine::theme::kGap).Row();
    engine::Button& reset =
        buttons.Button("ResetButton").Label("恢复默认").Flex().Get<engine::Button>();
    engine::Button& tips =
        buttons.Button("TipResetButton").Label("重置提示").Flex().Get<engine::Button>();

    // On a live column the component would wake before it has its buttons.
    section.Object().SetActive(false);
    auto& setting = section.Add<TouchGradeSetting>();
    setting.ResetButton = reset;
    setting.TipResetButton = tips;
    // Under an active column this wakes the component, which looks for sliders and attaches to the
    // buttons just once; everything must be built and assigned by now.
    section.Object().SetActive(true);
    return section;
}

}  // namespace atlas
