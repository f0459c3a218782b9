#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

namespace engine {
class Canvas;
}

/// Turns the screen, which on a desktop swaps the window's sides in a later frame. Observers get
/// the size from before the switch, also when the screen has that orientation already.
class SwitchScreen : public engine::Component {
public:
    using ScreenFlip = engine::Delegate<void(int oldW, int oldH)>;

    /// Told inside the switch.
    ScreenFlip AddObserver(ScreenFlip o);
    void RemoveObserver(const ScreenFlip& o) { m_ScreenFlipObserver.Remove(o); }
    /// Told once both sides have changed, however long that takes.
    ScreenFlip AddAfterFlipObserver(ScreenFlip o);
    ScreenFlip RemoveAfterFlipObserver(ScreenFlip o);

    void Landscape() { DoSwitch(Orientation::Landscape); }
    void Portrait() { DoSwitch(Orientation::Portrait); }
    /// Whether the latest switch asked for another shape than the screen had.
    bool Turning() const { return m_turning; }

private:
    enum class Orientation { Portrait, Landscape };

    void DoSwitch(Orientation orientation);
    engine::Routine TellAfterFlip(int oldW, int oldH);

    engine::Event<int, int> m_ScreenFlipObserver, m_AfterScreenFlipObserver;
    bool m_turning = false;
};

/// Keeps the screen in landscape while it is enabled.
class TriggerScreenSwitch : public engine::Component {
    void Awake() override;
    void OnEnable() override { switchScreen->Landscape(); }
    void OnDisable() override;

    engine::Ref<SwitchScreen> switchScreen;
};

/// Scales its element once, evenly, until it meets two opposite sides of the canvas and lies
/// wholly inside it, at any scale of the canvas.
class FullScreen : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;

private:
    void Start() override;
};

}  // namespace atlas
