#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

/// Tells whether a screen point lies on one UI element, whatever is drawn over it.
class UIHiTester {
public:
    UIHiTester() = default;
    /// With `realtime` the element is measured anew for every test, else only by `Init`.
    UIHiTester(Ref<Camera> cam, Ref<Canvas> c, bool realtime)
        : m_UICamera(std::move(cam)), m_realtime(realtime), canvas(std::move(c)) {}

    /// The same tester, bound to nothing.
    UIHiTester Clone() const { return {m_UICamera, canvas, m_realtime}; }
    UIHiTester& Init(SceneObject& element);

    /// False while the element's own active flag is off, and without an element.
    bool IsHitted(Vec2 point);
    bool IsHitted(float x, float y) { return IsHitted({x, y}); }

private:
    void Measure();

    Ref<Camera> m_UICamera;
    Ref<SceneObject> m_transform;
    Rect m_rect;
    bool m_realtime = false;
    Ref<Canvas> canvas;
};

}  // namespace atlas
