#pragma once

#include "engine/ui/canvas/graphic.h"
#include "engine/ui/handlers.h"

namespace atlas::engine {

/// What all controls share: they can be disabled, and they show hover and press on their face.
///
/// A value set in code fires the control's event at once, and only on a change; each setter has a
/// quiet form.
class Control : public Component, public PressHandler, public HoverHandler {
public:
    /// Its own flag.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Live and interactable, and in no canvas group that is not.
    bool Usable() const;
    /// While its own flag is off, it and all below it are drawn faint, unless this is turned off.
    void SetDimsWhenDisabled(bool dims) { m_dims = dims; }
    bool Dimmed() const { return m_dims && !m_interactable; }

    /// The graphic that shows its state: the one on its own object unless set.
    Ref<Graphic> Face() const;
    void SetFace(const Ref<Graphic>& face) { m_face = face; }

    void OnPointerDown(const UiPointerEvent&) override { Note(m_pressed, true); }
    void OnPointerUp(const UiPointerEvent&) override { Note(m_pressed, false); }
    void OnPointerEnter(const UiPointerEvent&) override { Note(m_hovered, true); }
    void OnPointerExit(const UiPointerEvent&) override { Note(m_hovered, false); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void ShowState();

private:
    void Note(bool& state, bool value);

    Ref<Graphic> m_face;
    bool m_interactable = true, m_dims = true, m_pressed = false, m_hovered = false;
};

}  // namespace atlas::engine
