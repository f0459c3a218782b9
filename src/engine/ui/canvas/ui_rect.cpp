/*
 * Keeps each UI object's local position and rectangle in step with its anchors, pivot and size.
 * The setters store their values and call `Place`, which writes the object's position and passes a
 * changed rectangle on to the children. `m_placed` remembers the position last written, so a move
 * made by other code is noticed and read back as a new anchored position.
 */
#include "engine/ui/canvas/ui_rect.h"

#include "engine/core/redraw.h"
#include "engine/ui/canvas/canvas.h"

namespace atlas::engine {

void UiRect::OnAdded() {
    Place();
}

void UiRect::OnParentChanged() {
    // An object that has kept its place in the world stays there, under the new anchors.
    if (MovedByOthers()) m_origin = OriginIn(ParentRect());
    Place();
}

Rect UiRect::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<UiRect> rect = parent ? parent->GetComponent<UiRect>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

// The pivot picks the point between the anchors. In a parent from -100 to 100, anchors 0.25 and
// 0.75 with pivot 0 give -100 + 200 * 0.25 = -50.
Vec2 UiRect::OriginIn(const Rect& parent) const {
    return parent.Min() + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

bool UiRect::MovedByOthers() const {
    return Vec2(Object().LocalPosition()) != m_placed;
}

void UiRect::Place() {
    SceneObject& object = Object();
    const Rect parent = ParentRect();
    // Must come before `m_origin` and `m_placed` are overwritten, since a move by others is
    // measured against their old values.
    m_position = AnchoredPosition();
    m_origin = OriginIn(parent);
    object.SetLocalPosition({m_origin + m_position, object.LocalPosition().z});
    m_placed = object.LocalPosition();

    const Vec2 size = parent.Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    const Rect rect{-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
    // Children depend on this rectangle and not on where it lies, so a mere move ends here.
    if (std::exchange(m_rect, rect) == rect) return;
    Redraw::Request();
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const auto child = object.Child(i).GetComponent<UiRect>()) child->Place();
    }
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    Place();
}

void UiRect::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    Place();
}

Vec2 UiRect::AnchoredPosition() const {
    return MovedByOthers() ? Vec2(Object().LocalPosition()) - m_origin : m_position;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    if (!IsFinite(Vec3(position, 0))) return;
    m_position = position;
    // Takes the current position as already placed. Otherwise `Place` could see a move by others
    // and replace the new position with the old one.
    m_placed = Object().LocalPosition();
    Place();
}

void UiRect::SetSizeDelta(Vec2 delta) {
    if (!IsFinite(Vec3(delta, 0))) return;
    m_sizeDelta = delta;
    Place();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // The position is that of the pivot: offsets of 10 and -10 give a size delta of -20 and, at
    // pivot 0.5, a position of 10 - 10 = 0.
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void UiRect::Fill(const Insets& insets) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void UiRect::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentRect().Size() * (m_anchorMax - m_anchorMin));
}

void UiRect::SetSize(Axis axis, float length) {
    const int i = Index(axis);
    Vec2 delta = m_sizeDelta;
    delta[i] = length - ParentRect().Size()[i] * (m_anchorMax[i] - m_anchorMin[i]);
    SetSizeDelta(delta);
}

void UiRect::SetSpan(Axis axis, Vec2 anchors, Vec2 offsets) {
    const int i = Index(axis);
    m_anchorMin[i] = anchors.x;
    m_anchorMax[i] = anchors.y;
    m_sizeDelta[i] = offsets.y - offsets.x;
    // Read against the old origin, so the other axis keeps its anchored position.
    Vec2 position = AnchoredPosition();
    position[i] = offsets.x + m_sizeDelta[i] * m_pivot[i];
    SetAnchoredPosition(position);
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    std::array<Vec3, 4> world;
    std::ranges::transform(Corners(m_rect), world.begin(), [this](Vec2 corner) {
        return Object().ToWorld({corner, 0});
    });
    return world;
}

Vec2 UiRect::LocalToScreen(Vec2 local) const {
    const Vec3 world = Object().ToWorld({local, 0});
    const Ref<Canvas> canvas = Canvas::Of(Object());
    return canvas ? canvas->WorldToScreen(world) : Vec2(world);
}

Vec2 UiRect::ScreenToLocal(Vec2 screen) const {
    const Ref<Canvas> canvas = Canvas::Of(Object());
    return Object().ToLocal(canvas ? canvas->ScreenToPlaneOf(Object(), screen) : Vec3(screen, 0));
}

Rect UiRect::ScreenRect() const {
    // On a tilted world canvas the corners needn't form an upright box on screen, so all four are
    // enclosed.
    Bounds box;
    for (const Vec2 corner : Corners(m_rect)) box.Enclose(Vec3(LocalToScreen(corner), 0));
    return Rect::FromCorners(box.min, box.max);
}

}  // namespace atlas::engine
