#pragma once

#include "engine/ui/builder.h"
#include "input/touch/touch_source.h"

namespace atlas {

/// The sensitivity sliders below its object, found by name: "SliderPan", "SliderRotate",
/// "SliderScale" and "SliderSelfRotate". Each shows its value in the first text below it. A change
/// applies, and is saved, at once.
class TouchGradeSetting : public engine::Component {
public:
    static constexpr char TOUCH_PAN_MULTIPLIER[] = "TouchPanMultiplier";
    static constexpr char TOUCH_ROTATE_MULTIPLIER[] = "TouchRotateMultiplier";
    static constexpr char TOUCH_SCALE_MULTIPLIER[] = "TouchScaleMultiplier";
    static constexpr char TOUCH_SELFROTATE_MULTIPLIER[] = "TouchSelfScaleMultiplier";
    static constexpr float PAN_MULTIPLIER = 1, ROTATE_MULTIPLIER = 1;
    static constexpr float SCALE_MULTIPLIER = 4, SELFROTATE_MULTIPLIER = 1;

    /// The stored multipliers.
    class PlayerRefVisitor {
    public:
        struct Multipliers {
            float pan, rotate, scale, selfrotate;
        };

        static Multipliers Read();
        static void Save(const std::string& key, float value);
        static void LoadToTouchSourcer(ITouchSourcerSetting& sourcer);
    };

    engine::Ref<engine::Button> ResetButton, TipResetButton;

private:
    void Awake() override;
};

/// Adds the child "TouchGrade" to a column: the four sliders, "ResetButton" and "TipResetButton".
engine::ui::Builder BuildTouchGradeSetting(engine::ui::Builder column);

}  // namespace atlas
