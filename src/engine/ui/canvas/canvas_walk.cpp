/*
 * Gathers a canvas's enabled graphics in drawing order, each with the transform, clip, fade and
 * ray flag it inherits. `GraphicsOf` gets the placement of the canvas's own object by recursing up
 * to the root, and `Collect` then carries copies of it down the children. Masks are applied only
 * on the way down, so a nested canvas inherits fades from above it but no clip.
 */
#include "engine/ui/canvas/canvas_walk.h"

#include "engine/ui/controls/control.h"
#include "engine/ui/theme.h"

namespace atlas::engine {
namespace {

void ApplyPose(const SceneObject& object, Placement& placement) {
    placement.to_canvas *=
        Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

void ApplyFades(const SceneObject& object, Placement& placement) {
    if (const auto group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        placement.alpha *= group->Alpha();
        placement.blocks_rays &= group->BlocksRaycasts();
    }
    if (const auto control = object.GetComponent<Control>(); control && control->Dimmed()) {
        placement.alpha *= theme::kDisabledAlpha;
    }
}

void ApplyMask(SceneObject& object, Placement& placement) {
    const auto mask = object.GetComponent<Mask>();
    if (!mask || !mask->Enabled()) return;
    Bounds box;
    for (const Vec2 corner : Corners(UiRect::Of(object).LocalRect())) {
        box.Enclose(TransformPoint(placement.to_canvas, {corner, 0}));
    }
    Vec2 min = box.min, max = box.max;
    if (placement.clip) {
        min = glm::max(min, placement.clip->Min());
        max = glm::min(max, placement.clip->Max());
    }
    // Boxes that don't overlap would give a maximum below the minimum: 0 to 10 and 20 to 30 give
    // 20 and 10. Raising the maximum to 20 leaves an empty clip, not a negative one.
    placement.clip = Rect::FromCorners(min, glm::max(min, max));
}

Placement PlacementOf(const SceneObject& object, const Canvas& root) {
    Placement placement;
    if (&object != &root.Object()) {
        placement = PlacementOf(*object.Parent(), root);
        ApplyPose(object, placement);
    } else if (root.FillsView()) {
        // The view's centre and scale stand in for the root's own pose. A world canvas keeps the
        // identity.
        placement.to_canvas = Compose({root.PixelRect().Center(), 0}, {}, Vec3(root.ScaleFactor()));
    }
    ApplyFades(object, placement);
    return placement;
}

void Collect(SceneObject& object, Placement placement, std::vector<PlacedGraphic>& found) {
    for (Ref<Graphic>& graphic : object.GetComponents<Graphic>()) {
        if (graphic->Enabled()) found.push_back({std::move(graphic), placement});
    }
    // Applied after the object's own graphics are stored, so a mask doesn't clip those.
    if (object.ChildCount() > 0) ApplyMask(object, placement);
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!child.ActiveSelf() || child.GetComponent<Canvas>()) continue;
        Placement inner = placement;
        ApplyPose(child, inner);
        ApplyFades(child, inner);
        Collect(child, inner, found);
    }
}

}  // namespace

std::vector<PlacedGraphic> GraphicsOf(const Canvas& canvas) {
    std::vector<PlacedGraphic> found;
    Collect(canvas.Object(), PlacementOf(canvas.Object(), canvas.Root()), found);
    return found;
}

}  // namespace atlas::engine
