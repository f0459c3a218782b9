#pragma once

#include "shell/panels/canvas_group_operator.h"

namespace atlas {

/// Pulses its object through a canvas group of its own.
class FlashUI : public engine::Component {
public:
    /// Radians a second; a pulse is half a turn.
    float alphaSpeed = 3;

    void ShowAnim() { SetBlinking(true); }
    /// Leaves the object invisible, and open to rays.
    void HideAnim() { SetBlinking(false); }

private:
    void Awake() override { Group(); }
    void Update() override;
    /// A group that was there before stays, since others may lean on it.
    void OnDestroy() override {
        if (m_made_group) engine::Destroy(cg);
    }
    engine::CanvasGroup& Group();
    void SetBlinking(bool blinking);

    engine::Ref<engine::CanvasGroup> cg;
    bool isClick = false;
    bool m_made_group = false;
};

/// Pulses its object as one factor among other fading effects.
class FlashUI2 : public engine::Component {
public:
    float alphaSpeed = 3;

    void ShowAnim() { Set(true, 1); }
    /// Stops, invisible.
    void HideAnim() { Set(false, 0); }
    /// Stops, fully visible.
    void StopAnim() { Set(false, 1); }

private:
    void Awake() override { TakeSlot(); }
    void Update() override;
    void OnDestroy() override;
    void TakeSlot();
    void Set(bool animing, float factor);

    engine::Ref<CanvasGroupOperator> cg;
    bool is_animing = false;
    int factor_index = -1;
};

}  // namespace atlas
