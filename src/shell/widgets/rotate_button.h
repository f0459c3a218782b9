#pragma once

#include "engine/ui/controls/button.h"

namespace atlas {

/// Makes the button on its object a fold button: each click turns it between 0° (folded) and -90°,
/// and it takes no click while it turns.
class RotateButton : public engine::Component {
public:
    /// How long a turn takes.
    float second = 0.5f;
    /// At the end of a turn, with the new `Folded`.
    engine::Event<bool> OnValueChangedHandler;

    /// Starts a turn unless one is under way.
    void Rotate();
    /// Changes when a turn ends.
    bool Folded() const { return folded; }
    /// Turns there; if it is on its way to the other state, once it has got there.
    void SetFolded(bool value);

private:
    void Awake() override;
    void Update() override;

    bool folded = true;
    bool rotating = false;
    bool m_turn_back = false;
    float t = 0;
};

}  // namespace atlas
