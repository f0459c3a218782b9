#pragma once

#include "engine/pointer/pointers.h"
#include "engine/scene/scene_object.h"

namespace atlas::workbench {

/// A camera rig for the mouse, as in a strategy game: the left button pans over the ground
/// against the drag, the wheel moves along the view, the right button orbits the point
/// `distance` ahead. Speeds are per pixel, per notch and degrees per pixel.
class MouseOrbit_ForRTS : public engine::Component {
public:
    float ZoomSpeed = 10;
    float MovingSpeed = 0.5f;
    float RotateSpeed = 1;
    float distance = 5;

private:
    void Start() override;
    void Update() override;
    void OnRightDrag(const engine::TransformStep& step) { m_rightDrag += step.delta; }

    /// This frame's movement with the right button held, which comes as a two-finger step.
    engine::Vec2 m_rightDrag{};
};

}  // namespace atlas::workbench
