#include "shell/ui/ui_hi_tester.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/ui_rect.h"

namespace atlas {

UIHiTester& UIHiTester::Init(engine::SceneObject& element) {
    m_transform = element;
    Measure();
    return *this;
}

bool UIHiTester::IsHitted(engine::Vec2 point) {
    if (!m_transform) return false;
    if (m_realtime) Measure();
    return m_transform->ActiveSelf() && m_rect.Contains(point);
}

void UIHiTester::Measure() {
    engine::Bounds box;
    for (const engine::Vec3 corner : engine::UiRect::Of(*m_transform).WorldCorners())
        box.Enclose(corner);
    if (canvas->Mode() != engine::CanvasMode::Overlay) {
        box = {m_UICamera->WorldToScreen(box.min), m_UICamera->WorldToScreen(box.max)};
    }
    m_rect = engine::Rect::FromCorners(box.min, box.max);
}

}  // namespace atlas
