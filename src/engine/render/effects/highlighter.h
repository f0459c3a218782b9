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
    bool Overlay() const { return m_Overlay; }
    void SetOverlay(bool overlay) { Redraw::Changing(m_Overlay) = overlay; }

    /// The steady look fades in when it is switched on and when the highlighter is enabled.
    bool Steady() const { return m_Steady; }
    void SetSteady(bool on);
    void SetSteadyColor(Color color) { Redraw::Changing(m_SteadyColor) = color; }
    void SetFadeInTime(float seconds) { Redraw::Changing(m_FadeInTime) = seconds; }

    /// The animated look runs to and fro through the gradient, a second each way. It wins over the
    /// steady one.
    bool Animated() const { return m_Animated; }
    void SetAnimated(bool on);
    void SetAnimationGradient(Gradient gradient) {
        Redraw::Changing(m_Gradient) = std::move(gradient);
    }

    /// The outline's colour at this moment; clear with neither look on.
    Color CurrentColor() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool m_Overlay = false;
    bool m_Steady = false;
    bool m_Animated = false;
    Color m_SteadyColor = colors::kYellow;
    float m_FadeInTime = 0.1f;
    Gradient m_Gradient;
    double m_SteadySince = 0, m_AnimatedSince = 0;
};

}  // namespace atlas::engine
