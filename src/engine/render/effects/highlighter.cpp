#include "engine/render/effects/highlighter.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/redraw.h"
#include "engine/render/passes/frame_state.h"

namespace atlas::engine {
namespace {

constexpr double kSweepSeconds = 1;

}  // namespace

void Highlighter::SetSteady(bool on) {
    if (!std::exchange(m_Steady, on)) m_SteadySince = Clock::PreciseNow();
    Redraw::Request();
}

void Highlighter::SetAnimated(bool on) {
    if (!std::exchange(m_Animated, on)) m_AnimatedSince = Clock::PreciseNow();
    Redraw::Request();
}

Color Highlighter::CurrentColor() const {
    if (m_Animated) {
        KeepDrawing();
        const double sweeps = (Clock::PreciseNow() - m_AnimatedSince) / kSweepSeconds;
        return m_Gradient.At(1 - std::abs(std::fmod(sweeps, 2.0) - 1));
    }
    if (!m_Steady) return colors::kClear;
    const float shown =
        m_FadeInTime > 0 ? Clamp01((Clock::PreciseNow() - m_SteadySince) / m_FadeInTime) : 1;
    if (shown < 1) KeepDrawing();
    return WithAlpha(m_SteadyColor, m_SteadyColor.w * shown);
}

void Highlighter::OnEnable() {
    m_SteadySince = m_AnimatedSince = Clock::PreciseNow();
    passes::LiveSet<Highlighter>::Add(*this);
}

void Highlighter::OnDisable() {
    passes::LiveSet<Highlighter>::Remove(*this);
}

}  // namespace atlas::engine
