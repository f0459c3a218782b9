/*
 * Copies a template control into a panel and places each copy by its position in `m_obj_list`.
 * Adding a control, changing the orientation and moving to another panel all end in
 * `SetRectTransform`, which also resizes the panel along the line. It reads the current panel and
 * orientation, so both are set before it is called.
 */
#include "shell/widgets/control_docker.h"

#include "engine/ui/canvas/ui_rect.h"

namespace atlas {
namespace {

constexpr float kPadding = 5, kSpace = 5;

engine::Vec2 ScaledSize(const engine::UiRect& frame) {
    return frame.SizeDelta() * engine::Vec2(frame.Object().LocalScale());
}

}  // namespace

engine::SceneObject& ControlDocker::NewObject(const std::string& name) {
    engine::SceneObject& control = engine::Instantiate(*m_template, m_panel);
    control.SetActive(true);
    if (!name.empty()) control.SetName(name);
    SetRectTransform(control, static_cast<int>(m_obj_list.size()));
    m_obj_list.emplace_back(control);
    return control;
}

void ControlDocker::SetOrient(int orient) {
    if (std::exchange(m_orient, orient) != orient) ReArrageObjects(orient);
}

void ControlDocker::MoveToPanel(const engine::Ref<engine::SceneObject>& panel) {
    m_panel = panel;
    for (const engine::Ref<engine::SceneObject>& control : m_obj_list)
        control->SetParent(panel, engine::Keep::World);
    ReArrageObjects(m_orient);
}

void ControlDocker::ReArrageObjects(int orient) {
    m_cordinate = orient;
    for (int i = 0; i < std::ssize(m_obj_list); ++i) SetRectTransform(*m_obj_list[i], i);
}

void ControlDocker::Destroy() {
    // The list is emptied first, so the next control made starts at index 0 again.
    for (const engine::Ref<engine::SceneObject>& control : std::exchange(m_obj_list, {}))
        engine::Destroy(control);
}

void ControlDocker::SetRectTransform(engine::SceneObject& control, int index) const {
    engine::UiRect &rt = engine::UiRect::Of(control), &panel_rt = engine::UiRect::Of(*m_panel);
    const bool row = m_cordinate == LEFT_RIGHT || m_cordinate == RIGHT_LEFT;
    const int along = row ? 0 : 1;
    const float length = ScaledSize(rt)[along];
    const engine::Vec2 anchor(m_cordinate != LEFT_RIGHT, m_cordinate == UP_DOWN);

    // Measured from the anchor's corner into the panel.
    engine::Vec2 inwards = ScaledSize(panel_rt) * 0.5f;
    // With controls 40 long, index 2 is centred at 5 + 45 * 2 + 20 = 115, and the panel then
    // measures 5 + 45 * 3 = 140.
    inwards[along] = kPadding + (kSpace + length) * index + length / 2;
    rt.SetPivot(engine::Vec2(0.5f));
    rt.SetAnchor(anchor);
    // The factor is 1 where the anchor is 0 and -1 where it is 1, so the offset points into the
    // panel from each corner.
    rt.SetAnchoredPosition(inwards * (1.0f - 2.0f * anchor));

    engine::Vec2 panel_size = panel_rt.SizeDelta();
    panel_size[along] = kPadding + (kSpace + length) * (index + 1);
    panel_rt.SetSizeDelta(panel_size);
    if (row) engine::LogError("{}", panel_size.x);
}

}  // namespace atlas
