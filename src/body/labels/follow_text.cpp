/*
 * Draws a text on a canvas of its own, made on enable and destroyed on disable, and moves it in
 * LateUpdate to the projected point above the object.
 */
#include "body/labels/follow_text.h"

#include "engine/render/camera.h"
#include "engine/ui/builder.h"

namespace atlas {

void FollowText::OnEnable() {
    constexpr engine::TextStyle kStyle{engine::Font::Sans, 20, engine::colors::kRed};
    m_canvas = engine::SceneObject::Create("FollowText");
    m_text = engine::ui::Builder(*m_canvas)
                 .Canvas()
                 .Text("Name", "", kStyle)
                 .Pivot(0.5f, 0)
                 .PassThrough()
                 .Get<engine::Text>();
}

void FollowText::LateUpdate() {
    const engine::Vec3 screen =
        engine::Camera::Main()->WorldToScreen(Object().Position() + engine::kUp * npcHeight);
    m_text->SetText(name);
    // A point behind the camera also projects to some pixel, so the text is hidden unless the
    // depth is positive.
    m_text->Object().SetActive(screen.z > 0);
    m_text->Object().SetPosition({screen.x, screen.y, 0});
}

void FollowText::OnDisable() {
    engine::Destroy(m_canvas);
}

}  // namespace atlas
