/*
 * Moves an object in a straight line to a goal over a set time, and can keep objects turned like
 * the main camera on every update.
 */
#include "body/labels/fly_to.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"

namespace atlas {
namespace {

/// In the target's own space.
constexpr engine::Vec3 kLanding{0, 0, 0.1f};

engine::Quat CameraRotation() {
    return engine::Camera::Main()->Object().Rotation();
}

}  // namespace

void FlyTo::SetTarget(engine::Vec3 pos) {
    // A call made before Start keeps only its goal, since Start then sets the middle of the view
    // as the source.
    m_src = Object().Position();
    m_target = pos;
    m_stopped = false;
    m_elasped = 0;
}

void FlyTo::Start() {
    const engine::Camera& camera = *engine::Camera::Main();
    m_src = camera.ScreenToWorld(engine::Vec3(camera.PixelWidth() / 2, camera.PixelHeight() / 2,
                                              -camera.Object().Position().z));
    Object().SetPosition(m_src);
    if (m_target_obj) m_target = m_target_obj->ToWorld(kLanding);
}

void FlyTo::Update() {
    if (!m_stopped) {
        m_elasped += engine::Clock::Delta();
        m_stopped = m_elasped >= m_interval;
        // The last step takes the goal itself, so nothing overshoots and an interval of 0 never
        // reaches the division. With an interval of 2, 0.5 seconds is a quarter of the way.
        Object().SetPosition(m_stopped ? m_target
                                       : engine::Lerp(m_src, m_target, m_elasped / m_interval));
    }
    if (m_face_camera) Object().SetRotation(CameraRotation());
}

void FaceToCamera::Update() {
    const engine::Quat rotation = CameraRotation();
    Object().SetRotation(rotation);
    engine::LogError("({}, {}, {}, {})", rotation.x, rotation.y, rotation.z, rotation.w);
}

}  // namespace atlas
