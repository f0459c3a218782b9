/*
 * Turns UI objects and world points into screen pixels, the former through their own canvas and
 * the latter through the main camera.
 */
#include "annotation/links/elements.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"

namespace atlas {

engine::Vec2 ICommentElement::Caclulator::GetUIScreenCorner(engine::SceneObject& obj, int index) {
    // For a negative index `UiRect::Of` is not reached at all.
    const engine::Vec3 world =
        index < 0 ? obj.Position() : engine::UiRect::Of(obj).WorldCorners().at(index);
    return engine::Canvas::Of(obj)->WorldToScreen(world);
}

engine::Vec2 ICommentElement::Caclulator::GetObjScreenPoint(const engine::SceneObject& obj) {
    return Get3DObjScreenPoint(obj.Position());
}

engine::Vec2 ICommentElement::Caclulator::Get3DObjScreenPoint(engine::Vec3 position) {
    return engine::Camera::Main()->WorldToScreen(position);
}

}  // namespace atlas
