#pragma once

#include "engine/ui/controls/control.h"

namespace atlas::engine {

class ToggleGroup;

/// On or off; it starts off.
class Toggle : public Control {
public:
    Event<bool> changed;

    bool IsOn() const { return m_on; }
    void SetOn(bool on);
    void SetOnQuiet(bool on);

    /// A graphic that is shown only while the toggle is on or, for `when_on` false, off.
    void AddMark(const Ref<Graphic>& mark, bool when_on = true);
    /// The nearest group on or above its object, if any.
    Ref<ToggleGroup> Group() const;

    void OnPointerClick(const UiPointerEvent& event) override;

private:
    struct Mark {
        Ref<Graphic> graphic;
        bool when_on = true;
    };

    void ShowState() override;
    /// Gives the toggles that went off for it.
    std::vector<Ref<Toggle>> Switch(bool on);

    bool m_on = false;
    std::vector<Mark> m_marks;
};

/// Of the toggles below its object, at most one is on.
class ToggleGroup : public Component {
public:
    /// Whether tapping the one that is on turns it off.
    bool AllowsNone() const { return m_allowsNone; }
    void SetAllowsNone(bool allows) { m_allowsNone = allows; }

private:
    bool m_allowsNone = false;
};

}  // namespace atlas::engine
