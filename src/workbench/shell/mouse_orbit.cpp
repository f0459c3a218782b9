/*
 * Moves a camera rig by the mouse, in a fixed order each frame: pan, zoom, then orbit. Left drag
 * and wheel are polled in Update, while right drags arrive as events and add up until Update uses
 * them.
 */
#include "workbench/shell/mouse_orbit.h"

namespace atlas::workbench {
namespace {

/// The mouse's movement this frame while its left button is held.
std::optional<engine::Vec2> LeftDrag() {
    for (const engine::Pointer& pointer : engine::Pointers::Down()) {
        if (pointer.id == engine::Pointer::kMouse) return pointer.delta;
    }
    return std::nullopt;
}

}  // namespace

void MouseOrbit_ForRTS::Start() {
    engine::Pointers::MouseTransformed().Add(this, &MouseOrbit_ForRTS::OnRightDrag);
}

void MouseOrbit_ForRTS::Update() {
    engine::SceneObject& me = Object();
    if (const std::optional<engine::Vec2> drag = LeftDrag()) {
        // Only the compass heading is kept, so panning stays level however steeply the rig looks
        // down.
        const engine::Vec3 forward = me.Forward();
        const engine::Quat heading =
            engine::Euler(0, glm::degrees(std::atan2(forward.x, forward.z)), 0);
        me.SetPosition(me.Position() +
                       heading * engine::Vec3(-drag->x * MovingSpeed, 0, -drag->y * MovingSpeed));
    }
    if (const float wheel = engine::Pointers::Wheel(); wheel != 0) {
        me.SetPosition(me.Position() + me.Forward() * (wheel * ZoomSpeed));
        // Moving 10 ahead takes 10 off the distance, so the orbit point stays where it is.
        distance -= wheel * ZoomSpeed;
    }
    if (m_rightDrag != engine::Vec2(0)) {
        // The pivot is worked out from the old rotation, before the turn. Yaw is about the world's
        // vertical and pitch about the rig's own right axis, which keeps the horizon level.
        const engine::Vec3 pivot = me.Position() + me.Rotation() * engine::Vec3(0, 0, distance);
        const engine::Quat turned = engine::AngleAxis(m_rightDrag.x * RotateSpeed, engine::kUp) *
                                    me.Rotation() *
                                    engine::AngleAxis(-m_rightDrag.y * RotateSpeed, engine::kRight);
        me.SetRotation(turned);
        me.SetPosition(pivot + turned * engine::Vec3(0, 0, -distance));
        // Cleared once used, or the rig would go on turning.
        m_rightDrag = {};
    }
}

}  // namespace atlas::workbench
