#include "body/labels/follow_text.h"

#include "engine/render/camera.h"
#include "engine/ui/builder.h"

namespace atlas {

void FollowText::OnEnable() {
    constexpr TextStyle kStyle{Font::Sans, 20, colors::kRed};
    m_canvas = SceneObject::Create("FollowText");
    m_text = ui::Builder(*m_canvas)
                 .Canvas()
                 .Text("Name", "", kStyle)
                 .Pivot(0.5f, 0)
                 .PassThrough()
                 .Get<Text>();
}

void FollowText::LateUpdate() {
    const Vec3 screen = Camera::Main()->WorldToScreen(Object().Position() + kUp * npcHeight);
    m_text->SetText(name);
    m_text->Object().SetActive(screen.z > 0);
    m_text->Object().SetPosition({screen.x, screen.y, 0});
}

void FollowText::OnDisable() {
    Destroy(m_canvas);
}

}  // namespace atlas
