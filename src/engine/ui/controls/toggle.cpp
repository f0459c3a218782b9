#include "engine/ui/controls/toggle.h"

namespace atlas::engine {

Ref<ToggleGroup> Toggle::Group() const {
    return Object().GetComponentInParent<ToggleGroup>();
}

std::vector<Ref<Toggle>> Toggle::Switch(bool on) {
    m_on = on;
    ShowState();
    std::vector<Ref<Toggle>> others;
    const Ref<ToggleGroup> group = Group();
    if (!on || !group) return others;
    for (const auto& other : group->Object().GetComponentsInChildren<Toggle>(Inactive::Include)) {
        if (other.Get() == this || !other->m_on || other->Group() != group) continue;
        other->Switch(false);
        others.push_back(other);
    }
    return others;
}

void Toggle::SetOn(bool on) {
    if (on == m_on) return;
    for (const Ref<Toggle>& other : Switch(on)) {
        if (other) other->changed.Fire(false);
    }
    changed.Fire(on);
}

void Toggle::SetOnQuiet(bool on) {
    Switch(on);
}

void Toggle::AddMark(const Ref<Graphic>& mark, bool when_on) {
    m_marks.push_back({mark, when_on});
    ShowState();
}

void Toggle::ShowState() {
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
    const Ref<ToggleGroup> group = Group();
    if (Usable() && (!m_on || !group || group->AllowsNone())) SetOn(!m_on);
}

}  // namespace atlas::engine
