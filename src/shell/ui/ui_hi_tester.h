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
    UIHiTester(engine::Ref<engine::Camera> cam, engine::Ref<engine::Canvas> c, bool realtime)
        : m_UICamera(std::move(cam)), m_realtime(realtime), canvas(std::move(c)) {}

    /// The same tester, bound to nothing.
    UIHiTester Clone() const { return {m_UICamera, canvas, m_realtime}; }
    UIHiTester& Init(engine::SceneObject& element);

    /// False while the element's own active flag is off, and without an element.
    bool IsHitted(engine::Vec2 point);
    bool IsHitted(float x, float y) { return IsHitted({x, y}); }

private:
    void Measure();

    engine::Ref<engine::Camera> m_UICamera;
    engine::Ref<engine::SceneObject> m_transform;
    engine::Rect m_rect;
    bool m_realtime = false;
    engine::Ref<engine::Canvas> canvas;
};

}  // namespace atlas
