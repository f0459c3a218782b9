#pragma once

#include "engine/ui/builder.h"

namespace atlas {

/// From the foot of the canvas, where the panels begin.
inline constexpr float kAboveOperatorMenu = 100;

/// Arranges its object for an upright window or a wide one: when it wakes, and after each resize.
class ByOrientation : public engine::Component {
public:
    using Arrangement = void (*)(engine::ui::Builder object, bool landscape);

    explicit ByOrientation(Arrangement arrange) : m_arrange(arrange) {}

private:
    void Awake() override;
    void Arrange();

    Arrangement m_arrange;
};

/// The note's canvas, its list of texts with their buttons, the dot and the line.
void RegisterCanvasTemplates();

}  // namespace atlas
