#include "workbench/shell/mouse_orbit.h"

namespace atlas::workbench {
namespace {

/// The mouse's movement this frame while its left button is held.
std::optional<Vec2> LeftDrag() {
    for (const Pointer& pointer : Pointers::Down()) {
        if (pointer.id == Pointer::kMouse) return pointer.delta;
    }
    return std::nullopt;
}

}  // namespace

void MouseOrbit_ForRTS::Start() {
    Pointers::MouseTransformed().Add(this, &MouseOrbit_ForRTS::OnRightDrag);
}

void MouseOrbit_ForRTS::Update() {
    SceneObject& me = Object();
    if (const std::optional<Vec2> drag = LeftDrag()) {
        const Vec3 forward = me.Forward();
        const Quat heading = Euler(0, glm::degrees(std::atan2(forward.x, forward.z)), 0);
        me.SetPosition(me.Position() +
                       heading * Vec3(-drag->x * MovingSpeed, 0, -drag->y * MovingSpeed));
    }
    if (const float wheel = Pointers::Wheel(); wheel != 0) {
        me.SetPosition(me.Position() + me.Forward() * (wheel * ZoomSpeed));
        distance -= wheel * ZoomSpeed;
    }
    if (m_rightDrag != Vec2(0)) {
        const Vec3 pivot = me.Position() + me.Rotation() * Vec3(0, 0, distance);
        const Quat turned = AngleAxis(m_rightDrag.x * RotateSpeed, kUp) * me.Rotation() *
                            AngleAxis(-m_rightDrag.y * RotateSpeed, kRight);
        me.SetRotation(turned);
        me.SetPosition(pivot + turned * Vec3(0, 0, -distance));
        m_rightDrag = {};
    }
}

}  // namespace atlas::workbench
