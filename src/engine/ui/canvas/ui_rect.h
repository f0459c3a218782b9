#pragma once

#include <array>

#include "engine/scene/scene_object.h"
#include "engine/ui/metrics.h"

namespace atlas::engine {

/// The rectangle of a UI object, tied to its parent's by two anchors (fractions of the parent's
/// rectangle, from the bottom left). It keeps its object's local x and y at its pivot. Moving the
/// object by any other means is fine too, and moves the anchored position with it.
///
/// Everything is right whenever it is read. A new one is 100 by 100, at its parent's centre.
class UiRect : public Component {
public:
    /// The object's rectangle; one is added if it has none.
    static UiRect& Of(SceneObject& object) { return object.GetOrAddComponent<UiRect>(); }

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    Vec2 Pivot() const { return m_pivot; }
    /// These three keep the anchored position and the size delta, so the rectangle moves.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 both) { SetAnchors(both, both); }
    void SetPivot(Vec2 pivot);

    /// The pivot's offset from the matching point between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size less the span of the anchors: just the size where they coincide.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// The lower left corner from the lower anchor, and the upper right from the upper.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Anchors it to all of its parent's edges.
    void Fill(const Insets& insets = {});
    /// Both anchors and both offsets along one axis, each pair as (lower, upper).
    void SetSpan(Axis axis, Vec2 anchors, Vec2 offsets);

    Vec2 Size() const { return m_rect.Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Whatever the anchors.
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float length);
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return m_rect; }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// Between the object's own space and screen pixels, on any kind of canvas.
    Vec2 LocalToScreen(Vec2 local) const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    /// The box around its corners, in screen pixels.
    Rect ScreenRect() const;

private:
    /// Puts this object and those below where their anchors now say.
    void Place();
    Vec2 OriginIn(const Rect& parent) const;
    void OnAdded() override;
    void OnParentChanged() override;
    Rect ParentRect() const;
    bool MovedByOthers() const;

    Vec2 m_anchorMin{0.5f}, m_anchorMax{0.5f}, m_pivot{0.5f};
    Vec2 m_position, m_sizeDelta{100};
    /// As of the last placing: the point between the anchors, the object's position, the rectangle.
    Vec2 m_origin, m_placed;
    Rect m_rect;
};

}  // namespace atlas::engine
