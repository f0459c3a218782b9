/*
 * Works out whether a control can be used, and shows hover and press as a wash on its face.
 * Pointer events set a flag through `Note`, and `ShowState` derives the wash anew from both flags
 * and `Usable`.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/theme.h"

namespace atlas::engine {

void Control::SetInteractable(bool interactable) {
    if (std::exchange(m_interactable, interactable) != interactable) ShowState();
}

bool Control::Usable() const {
    if (!Live() || !m_interactable) return false;
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const auto group = object->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable()) return false;
    }
    return true;
}

Ref<Graphic> Control::Face() const {
    return m_face ? m_face : GetComponent<Graphic>();
}

void Control::ShowState() {
    const Ref<Graphic> face = Face();
    if (!face) return;
    // A pressed control that is no longer usable loses its wash, and press wins over hover.
    const bool lit = (m_pressed || m_hovered) && Usable();
    face->SetWash(!lit ? colors::kClear : m_pressed ? theme::kPressedWash : theme::kHoverWash);
}

void Control::Note(bool& state, bool value) {
    state = value;
    ShowState();
}

void Control::OnEnable() {
    // The copy of a control that was being pressed is not.
    m_pressed = m_hovered = false;
    ShowState();
}

void Control::OnDisable() {
    // The qualified call resets the flags without running a derived class's `OnEnable`.
    Control::OnEnable();
}

}  // namespace atlas::engine
