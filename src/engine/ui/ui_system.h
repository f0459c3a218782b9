#pragma once

#include "engine/core/maths.h"
#include "engine/scene/scene_object.h"

namespace atlas::engine {

/// The toolkit as a whole. Points and rectangles are screen pixels.
class UiSystem {
public:
    /// Hands this frame's pointers and keys to the controls. The frame loop calls it after the
    /// pointers have been brought up to date.
    static void DispatchEvents();
    /// Fits the canvases and arranges rows and grids. The frame loop calls it before drawing.
    static void UpdateLayout();

    /// The objects of the graphics that stop a ray at this point, foremost first.
    static std::vector<Ref<SceneObject>> Raycast(Vec2 point);
    /// The first of those, or empty.
    static Ref<SceneObject> TopAt(Vec2 point);
    static bool IsOverUi(Vec2 point) { return bool(TopAt(point)); }

    /// None for an object that is not a rectangle on a canvas.
    static std::optional<Rect> ScreenRectOf(const SceneObject& object);
    /// What a text, an input field or a drop-down on the object itself shows; none for others.
    static std::optional<std::string> TextOf(const SceneObject& object);
    /// A point, as near its centre as can be, at which a press reaches the object or its control.
    /// None when it is covered, clipped away or off the screen; `TopAt` then tells by what.
    static std::optional<Vec2> ReachablePoint(const SceneObject& object);
};

}  // namespace atlas::engine
