/*
 * Keeps an on or off state that a click flips, and shows it by enabling the marks that belong to
 * it.
 */
#include "engine/ui/controls/toggle.h"

namespace atlas::engine {

void Toggle::SetOn(bool on) {
    if (on == m_on) return;
    SetOnQuiet(on);
    changed.Fire(on);
}

void Toggle::SetOnQuiet(bool on) {
    m_on = on;
    ShowState();
}

void Toggle::AddMark(const Ref<Graphic>& mark, bool when_on) {
    m_marks.push_back({mark, when_on});
    ShowState();
}

void Toggle::ShowState() {
    // The base goes first, so that the marks copy the wash it leaves on the face.
    Control::ShowState();
    const Ref<Graphic> face = Face();
    for (const Mark& mark : m_marks) {
        if (!mark.graphic) continue;
        mark.graphic->SetEnabled(mark.when_on == m_on);
        // A mark may hide the face.
        if (face) mark.graphic->SetWash(face->Wash());
    }
}

void Toggle::OnPointerClick(const UiPointerEvent&) {
    if (Usable()) SetOn(!m_on);
}

}  // namespace atlas::engine
