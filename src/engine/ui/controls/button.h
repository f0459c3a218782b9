#pragma once

#include "engine/ui/controls/control.h"

namespace atlas::engine {

class Button : public Control {
public:
    Event<> clicked;

    /// As a tap would: nothing happens unless it is usable.
    void Click() {
        if (Usable()) clicked.Fire();
    }
    void OnPointerClick(const UiPointerEvent&) override { Click(); }
};

}  // namespace atlas::engine
