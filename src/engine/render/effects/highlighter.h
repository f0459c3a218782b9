#pragma once

#include "engine/core/redraw.h"
#include "engine/render/effects/gradient.h"
#include "engine/scene/scene_object.h"

namespace atlas::engine {

/// While enabled, draws a soft line of colour round the silhouette of the renderers on and below
/// its object, whatever their materials. A descendant whose own highlighter is showing keeps that
/// look. With neither look switched on, as at first, it shows nothing.
class Highlighter : public Component {
public:
    /// Whether the outline shows through what stands in front of the object.
    bool Overlay() const { return m_overlay; }
    void SetOverlay(bool overlay) { Redraw::Changing(m_overlay) = overlay; }

    /// The steady look fades in when it is switched on and when the highlighter is enabled.
    bool Steady() const { return m_steady; }
    void SetSteady(bool on);
    void SetSteadyColor(Color color) { Redraw::Changing(m_steadyColor) = color; }
    void SetFadeInTime(float seconds) { Redraw::Changing(m_fadeInTime) = seconds; }

    /// The animated look runs to and fro through the gradient, a second each way. It wins over the
    /// steady one.
    bool Animated() const { return m_animated; }
    void SetAnimated(bool on);
    void SetAnimationGradient(Gradient gradient) {
        Redraw::Changing(m_gradient) = std::move(gradient);
    }

    /// The outline's colour at this moment; clear with neither look on.
    Color CurrentColor() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool m_overlay = false;
    bool m_steady = false;
    bool m_animated = false;
    Color m_steadyColor = colors::kYellow;
    float m_fadeInTime = 0.1f;
    Gradient m_gradient;
    double m_steadySince = 0, m_animatedSince = 0;
};

}  // namespace atlas::engine
