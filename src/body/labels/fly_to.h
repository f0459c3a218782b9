#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

/// Flies its object from the middle of the main camera's view to a point, and keeps it turned like
/// that camera.
class FlyTo : public engine::Component {
public:
    /// If set before the start, the goal lies just in front of this object.
    engine::Ref<engine::SceneObject> m_target_obj;
    /// Seconds of flight; with none, it lands in its first frame.
    float m_interval = 0;

    /// Sets off anew from where it is.
    void SetTarget(engine::Vec3 pos);
    bool FaceToCamera() const { return m_face_camera; }
    void SetFaceToCamera(bool face) { m_face_camera = face; }

private:
    void Start() override;
    void Update() override;

    engine::Vec3 m_target, m_src;
    float m_elasped = 0;
    bool m_stopped = false;
    bool m_face_camera = true;
};

/// Keeps its object turned like the main camera.
class FaceToCamera : public engine::Component {
private:
    void Update() override;
};

}  // namespace atlas
