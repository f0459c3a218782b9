/*
 * Configures a highlighter for one of three looks: the two steady ones share a helper and differ
 * only in colour, the editing one runs an animated gradient.
 */
#include "input/selection/selectable.h"

namespace atlas {
namespace {

void SetupSteady(engine::Highlighter& highlighter, engine::Color color) {
    highlighter.SetOverlay(true);
    highlighter.SetAnimated(false);
    highlighter.SetSteadyColor(color);
    highlighter.SetFadeInTime(0);
    highlighter.SetSteady(true);
}

}  // namespace

void SelectSettings::SetupSelected(engine::Highlighter& highlighter) {
    SetupSteady(highlighter, gselect_color.color);
}

void SelectSettings::SetupHilight(engine::Highlighter& highlighter) {
    SetupSteady(highlighter, ghilight_color.color);
}

void SelectSettings::SetupEditing(engine::Highlighter& highlighter) {
    highlighter.SetOverlay(true);
    highlighter.SetAnimated(true);
    // Steady and animated are both written in each setup, so no earlier look lingers.
    highlighter.SetSteady(false);
    highlighter.SetAnimationGradient(gediting_color.gradient());
}

}  // namespace atlas
