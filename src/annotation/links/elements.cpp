#include "annotation/links/elements.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"

namespace atlas {

Vec2 ICommentElement::Caclulator::GetUIScreenCorner(SceneObject& obj, int index) {
    const Vec3 world = index < 0 ? obj.Position() : UiRect::Of(obj).WorldCorners().at(index);
    return Canvas::Of(obj)->WorldToScreen(world);
}

Vec2 ICommentElement::Caclulator::GetObjScreenPoint(const SceneObject& obj) {
    return Get3DObjScreenPoint(obj.Position());
}

Vec2 ICommentElement::Caclulator::Get3DObjScreenPoint(Vec3 position) {
    return Camera::Main()->WorldToScreen(position);
}

}  // namespace atlas
