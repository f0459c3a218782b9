#pragma once

#include "engine/render/materials/texture.h"
#include "engine/scene/routine.h"

namespace atlas {

class BodyDrawOnRenderTexture;

/// A painter's replay loop. It draws the repeating strokes again and again, at their own pace, over
/// a background of all the others, and ends by itself, with the picture whole, once none repeats.
class Repeater {
public:
    explicit Repeater(BodyDrawOnRenderTexture& painter) : This(painter) {}

    bool Repeating() const { return m_running; }
    /// A stroke has begun, or ceased, to repeat.
    void TryReapteStroke();
    void OneStrokeRepeateCancel();
    void NeedRefreshBg();

    /// While the user paints, a rebuild of the background stops early and waits.
    void InterruptRefreshBackground();
    void TryResumeRefreshBackground();

    /// Whether replayed dabs take on the present brush.
    void SetDynamic() { m_bdynamic = true; }
    void SetStatic() { m_bdynamic = false; }

    /// Stops the loop wherever it is; the picture is then the caller's to mend.
    void Destroy();

private:
    engine::Routine RepeatStrokes();
    engine::Routine RefreshBackground(bool force_redraw);
    bool ReDrawNormalForceExit() const { return m_DrawNormalForceExit; }

    BodyDrawOnRenderTexture& This;
    /// Null while it has to be rebuilt.
    std::shared_ptr<engine::RenderTexture> m_repeate_background;
    engine::RoutineHandle m_repeat_routine;
    /// Stays set when hiding the object has ended the routine, until the painter has heard of that.
    bool m_running = false;
    bool bg_force_refresh = false;
    bool m_bdynamic = false;
    bool m_DrawNormalForceExit = false;
};

}  // namespace atlas
