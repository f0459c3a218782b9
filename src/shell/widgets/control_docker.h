#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace atlas {

/// Lines up copies of a control in a panel, and sizes the panel to just hold them. Each is placed
/// by its own size times its index, so they had better be equal.
class ControlDocker {
public:
    /// Any other number counts as `DOWN_UP`.
    static constexpr int LEFT_RIGHT = 0, RIGHT_LEFT = 1, UP_DOWN = 2, DOWN_UP = 3;

    ControlDocker(engine::Ref<engine::SceneObject> panel,
                  engine::Ref<engine::SceneObject> control_template, int orient)
        : m_orient(orient), m_panel(std::move(panel)), m_template(std::move(control_template)) {}

    /// With an empty name the copy keeps the template's.
    engine::SceneObject& NewObject(const std::string& name);
    void SetOrient(int orient);
    void MoveToPanel(const engine::Ref<engine::SceneObject>& panel);
    /// Places every control anew, and later ones likewise.
    void ReArrageObjects(int orient);
    /// Destroys the controls.
    void Destroy();

private:
    void SetRectTransform(engine::SceneObject& control, int index) const;

    int m_orient;
    /// The orientation in which the controls stand.
    int m_cordinate = m_orient;
    engine::Ref<engine::SceneObject> m_panel, m_template;
    std::vector<engine::Ref<engine::SceneObject>> m_obj_list;
};

}  // namespace atlas
