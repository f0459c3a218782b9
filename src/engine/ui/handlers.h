#pragma once

#include "engine/scene/scene_object.h"

/// A component hears of pointers by also deriving from any of these. An event begins at the
/// foremost graphic under the pointer and climbs to the first object that has a live handler of its
/// kind; every such handler on that object hears it.
namespace atlas::engine {

/// In screen pixels.
struct UiPointerEvent {
    Vec2 position;
    /// All the movement since the last frame.
    Vec2 delta;
    Vec2 press_position;
    /// Notches; positive is away from the user.
    float wheel = 0;
    /// The graphic's object that was pressed or, for the hover and the wheel, is under the pointer.
    Ref<SceneObject> hit;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const UiPointerEvent&) {}
    /// Also when a drag of something above takes the pointer over.
    virtual void OnPointerUp(const UiPointerEvent&) {}
    /// After the release, if that was over the same object and nothing was dragged.
    virtual void OnPointerClick(const UiPointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// Once the pointer has moved a few pixels; `OnDrag` follows in the same frame.
    virtual void OnBeginDrag(const UiPointerEvent&) {}
    /// At most once a frame.
    virtual void OnDrag(const UiPointerEvent&) {}
    virtual void OnEndDrag(const UiPointerEvent&) {}
};

class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const UiPointerEvent&) {}
    virtual void OnPointerExit(const UiPointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const UiPointerEvent& event) = 0;
};

}  // namespace atlas::engine
