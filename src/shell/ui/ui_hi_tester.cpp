#include "shell/ui/ui_hi_tester.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/ui_rect.h"

namespace atlas {

UIHiTester& UIHiTester::Init(SceneObject& element) {
    m_transform = element;
    Measure();
    return *this;
}

bool UIHiTester::IsHitted(Vec2 point) {
    if (!m_transform) return false;
    if (m_realtime) Measure();
    return m_transform->ActiveSelf() && m_rect.Contains(point);
}

void UIHiTester::Measure() {
    Bounds box;
    for (const Vec3 corner : UiRect::Of(*m_transform).WorldCorners()) box.Enclose(corner);
    if (canvas->Mode() != CanvasMode::Overlay) {
        box = {m_UICamera->WorldToScreen(box.min), m_UICamera->WorldToScreen(box.max)};
    }
    m_rect = Rect::FromCorners(box.min, box.max);
}

}  // namespace atlas
