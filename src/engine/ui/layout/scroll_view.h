#pragma once

#include "engine/ui/canvas/graphic.h"
#include "engine/ui/handlers.h"

namespace atlas::engine {

/// Moves its content behind a viewport, by drag, fling and wheel. The content is a child of the
/// viewport; code may move or resize it at any time.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// What happens where the content ends.
    enum class Edges { Elastic, Clamped, Free };

    /// Fires in any frame in which the content has moved, by whatever cause, with `Progress`.
    Event<Vec2> moved;

    bool horizontal = false, vertical = true;
    bool inertia = true;
    /// Off for a view that only code moves.
    bool answers_pointer = true;
    Edges edges = Edges::Elastic;

    /// The thumb, if any, is a child of the viewport that shows how far the view is scrolled.
    void SetParts(const Ref<UiRect>& viewport, const Ref<UiRect>& content,
                  const Ref<Graphic>& thumb = nullptr);
    UiRect& Viewport() const { return *m_viewport; }
    UiRect& Content() const { return *m_content; }

    /// How far the content is scrolled from its left and top edges, in canvas units.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    /// Clamped, and it ends a fling.
    void SetOffset(Vec2 offset);
    /// The offset as a fraction of the greatest: (0, 0) at the top left.
    Vec2 Progress() const;
    void StopMoving() { m_velocity = {}; }

    void OnBeginDrag(const UiPointerEvent& event) override;
    void OnDrag(const UiPointerEvent& event) override;
    void OnEndDrag(const UiPointerEvent& event) override;
    void OnWheel(const UiPointerEvent& event) override;

protected:
    /// Overrides call these.
    void OnDisable() override;
    void LateUpdate() override;

private:
    Vec2 Axes() const { return {horizontal, vertical}; }
    Vec2 PointerOffset(const UiPointerEvent& event) const;
    void MoveTo(Vec2 offset);
    void Coast(float seconds);
    void ShowThumb();

    Ref<UiRect> m_viewport, m_content;
    Ref<Graphic> m_thumb;
    bool m_dragging = false;
    Vec2 m_grab, m_velocity, m_lastOffset;
    /// The game time when the user last moved it, or when it came on.
    float m_activeAt = 0;
    bool m_cameOn = true;
    /// Brings a frame when the thumb is to fade: till then nothing changes that is seen, and the
    /// app may rest.
    RoutineHandle m_fadeCall;
};

}  // namespace atlas::engine
