/*
 * Animates a fold button: `Rotate` starts a turn, `Update` advances it by the elapsed time, and at
 * its end the state flips, the button is released and the handlers are told. A wish to turn back
 * that comes during a turn waits in `m_turn_back` until then.
 */
#include "shell/widgets/rotate_button.h"

#include "engine/core/clock.h"

namespace atlas {
namespace {

constexpr float kUnfoldedAngle = -90;

}  // namespace

void RotateButton::Awake() {
    GetComponent<engine::Button>()->clicked.Add(this, &RotateButton::Rotate);
}

void RotateButton::Rotate() {
    if (std::exchange(rotating, true)) return;
    t = 0;
    GetComponent<engine::Button>()->SetInteractable(false);
    engine::LogInfo("rotate");
}

void RotateButton::SetFolded(bool value) {
    if (rotating) {
        // `folded` holds the state being left until the turn ends, so asking for that state means
        // coming back.
        m_turn_back |= value == folded;
    } else if (value != folded) {
        Rotate();
    }
}

void RotateButton::Update() {
    if (!rotating) return;
    t += engine::Clock::Delta();
    const float done = second > 0 ? engine::Clamp01(t / second) : 1;
    Object().SetLocalRotation(engine::Euler(0, 0, kUnfoldedAngle * (folded ? done : 1 - done)));
    if (done < 1) return;

    rotating = false;
    folded = !folded;
    const bool turn_back = std::exchange(m_turn_back, false);
    GetComponent<engine::Button>()->SetInteractable(true);
    OnValueChangedHandler.Fire(folded);
    // A handler that has just run may have destroyed this object.
    if (turn_back && Alive()) Rotate();
}

}  // namespace atlas
