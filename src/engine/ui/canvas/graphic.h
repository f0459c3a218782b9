#pragma once

#include "engine/core/redraw.h"
#include "engine/ui/canvas/ui_rect.h"

namespace atlas::engine {

class Painter;
struct Painting;

/// Something drawn in its object's rectangle. Disable the component to hide it alone.
class Graphic : public Component {
public:
    UiRect& Frame() const { return *m_frame; }

    /// Multiplies a picture; it is the colour of a text and the fill of a panel.
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Assign(m_color, color); }
    /// Keeps red, green and blue.
    void SetAlpha(float alpha) { SetColor(WithAlpha(m_color, alpha)); }
    /// Laid over the colour by the control that this graphic shows the state of.
    void SetWash(Color wash) { Assign(m_wash, wash); }
    Color Wash() const { return m_wash; }

    /// Whether UI rays stop at it, however transparent it is. Images do, and texts don't, until
    /// told.
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    /// Whether a point of its own space is on it.
    virtual bool Covers(Vec2 local) const { return Frame().LocalRect().Contains(local); }

    /// Has it painted anew. A change of pose, size or property does that by itself.
    virtual void Invalidate() {
        m_painting.reset();
        Redraw::Request();
    }

protected:
    virtual void Paint(Painter& painter) = 0;
    void OnAdded() override { m_frame = UiRect::Of(Object()); }
    /// The colour, stained by the wash.
    Color WashedColor() const {
        return glm::mix(m_color, m_color * WithAlpha(m_wash, 1), Clamp01(2 * m_wash.a));
    }

    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }

private:
    friend class CanvasPainter;

    Ref<UiRect> m_frame;
    Color m_color = colors::kWhite, m_wash = colors::kClear;
    bool m_raycastTarget = true;
    std::shared_ptr<const Painting> m_painting;
};

}  // namespace atlas::engine
