#pragma once

#include "engine/ui/controls/control.h"

namespace atlas::engine {

/// On or off; it starts off.
class Toggle : public Control {
public:
    Event<bool> changed;

    bool IsOn() const { return m_on; }
    void SetOn(bool on);
    void SetOnQuiet(bool on);

    /// A graphic that is shown only while the toggle is on or, for `when_on` false, off.
    void AddMark(const Ref<Graphic>& mark, bool when_on = true);

    void OnPointerClick(const UiPointerEvent& event) override;

private:
    struct Mark {
        Ref<Graphic> graphic;
        bool when_on = true;
    };

    void ShowState() override;

    bool m_on = false;
    std::vector<Mark> m_marks;
};

}  // namespace atlas::engine
