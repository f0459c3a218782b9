#pragma once

#include "engine/render/effects/highlighter.h"
#include "engine/scene/scene_object.h"

namespace atlas {

/// What makes an object selectable by a tap on its collider. The selection manager says what has
/// become of the object; how that looks, and what else happens, is up to the object.
class SelectableBase : public engine::Component {
public:
    virtual void Selected(bool show_menu) { Selected(show_menu, nullptr); }
    /// `from` is the object on whose behalf the selection is made; empty for a tap.
    virtual void Selected(bool show_menu, const engine::Ref<engine::SceneObject>& from) = 0;
    virtual void UnSelected() = 0;
    virtual void Hilight() = 0;
    virtual void UnHilight() = 0;
    virtual void SetEditing() = 0;
    virtual void CancelEditing() = 0;
};

/// The three outlines that all selectables share. Setting one up does not switch the highlighter
/// on.
class SelectSettings {
public:
    struct GradientColor {
        engine::Color color, color2;

        /// From `color`, opaque, to `color2`, clear.
        engine::Gradient gradient() const {
            return engine::Gradient::Between(color, engine::WithAlpha(color2, 0));
        }
    };

    static constexpr GradientColor gselect_color{engine::colors::kGreen, engine::colors::kBlue};
    static constexpr GradientColor ghilight_color{engine::Rgb(0xFFEB04), engine::colors::kBlue};
    static constexpr GradientColor gediting_color{engine::colors::kRed, engine::colors::kBlue};

    /// Steady green.
    static void SetupSelected(engine::Highlighter& highlighter);
    /// Steady yellow.
    static void SetupHilight(engine::Highlighter& highlighter);
    /// Red, fading to blue and back.
    static void SetupEditing(engine::Highlighter& highlighter);
};

}  // namespace atlas
