#include "body/labels/fly_to.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"

namespace atlas {
namespace {

/// In the target's own space.
constexpr Vec3 kLanding{0, 0, 0.1f};

Quat CameraRotation() {
    return Camera::Main()->Object().Rotation();
}

}  // namespace

void FlyTo::SetTarget(Vec3 pos) {
    m_src = Object().Position();
    m_target = pos;
    m_stopped = false;
    m_elasped = 0;
}

void FlyTo::Start() {
    const Camera& camera = *Camera::Main();
    m_src = camera.ScreenToWorld(
        Vec3(camera.PixelWidth() / 2, camera.PixelHeight() / 2, -camera.Object().Position().z));
    Object().SetPosition(m_src);
    if (m_target_obj) m_target = m_target_obj->ToWorld(kLanding);
}

void FlyTo::Update() {
    if (!m_stopped) {
        m_elasped += Clock::Delta();
        m_stopped = m_elasped >= m_interval;
        Object().SetPosition(m_stopped ? m_target : Lerp(m_src, m_target, m_elasped / m_interval));
    }
    if (m_face_camera) Object().SetRotation(CameraRotation());
}

void FaceToCamera::Update() {
    const Quat rotation = CameraRotation();
    Object().SetRotation(rotation);
    LogError("({}, {}, {}, {})", rotation.x, rotation.y, rotation.z, rotation.w);
}

}  // namespace atlas
