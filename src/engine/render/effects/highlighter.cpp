/*
 * Works out an outline's colour from the time since each look was switched on. The setters and
 * OnEnable stamp the start times, and CurrentColor reads them and asks for more frames while the
 * colour still moves.
 */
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
    // Only a change from off to on restarts the fade; switching on what is on already leaves it
    // running.
    if (!std::exchange(m_steady, on)) m_steadySince = Clock::PreciseNow();
    Redraw::Request();
}

void Highlighter::SetAnimated(bool on) {
    if (!std::exchange(m_animated, on)) m_animatedSince = Clock::PreciseNow();
    Redraw::Request();
}

Color Highlighter::CurrentColor() const {
    if (m_animated) {
        KeepDrawing();
        const double sweeps = (Clock::PreciseNow() - m_animatedSince) / kSweepSeconds;
        // A triangle wave: 0.25 sweeps give 0.25, 1 gives 1, and 1.5 gives 0.5 on the way back.
        return m_gradient.At(1 - std::abs(std::fmod(sweeps, 2.0) - 1));
    }
    if (!m_steady) return colors::kClear;
    const float shown =
        m_fadeInTime > 0 ? Clamp01((Clock::PreciseNow() - m_steadySince) / m_fadeInTime) : 1;
    if (shown < 1) KeepDrawing();
    return WithAlpha(m_steadyColor, m_steadyColor.w * shown);
}

void Highlighter::OnEnable() {
    m_steadySince = m_animatedSince = Clock::PreciseNow();
    passes::LiveSet<Highlighter>::Add(*this);
}

void Highlighter::OnDisable() {
    passes::LiveSet<Highlighter>::Remove(*this);
}

}  // namespace atlas::engine
