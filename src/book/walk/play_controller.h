#pragma once

#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"

namespace atlas {

/// On a play panel: the pictures that its buttons change between.
class PlayButtonSprites : public engine::Component {
public:
    engine::Sprite Play, Pause, Step, StepDot;
};

/// Play, pause, stop, step and speed for a walk. The panel has the buttons "Start", "Stop" and one
/// more, each with a part "Icon", and a slider with a text inside it.
class PlayController final : public engine::Tracked {
public:
    enum PlayState { STOPPED, STARTING, PAUSED, STEPPING };

    class IPlayCommands {
    public:
        virtual ~IPlayCommands() = default;
        virtual void Start() = 0;
        virtual void Pause() = 0;
        virtual void Resume() = 0;
        virtual void Stop() = 0;
        virtual float Speed() const = 0;
        virtual void SetSpeed(float speed) = 0;
    };

    /// The commander must outlive it.
    PlayController(IPlayCommands& commander, engine::SceneObject& play_panel);

    PlayState State() const { return m_state; }
    const engine::Ref<engine::SceneObject>& Panel() const { return m_play_panel; }

    // The three buttons.
    void StartPause() { Op(START_PAUSE_OP); }
    void Stop() { Op(STOP_OP); }
    void Step() { Op(STEP_OP); }

    // Each does nothing in a state that it does not lead out of.
    void Start();
    void Pause();
    void Resume();

    /// The walk has reached a stop, or its end.
    void SwitchOnStep();
    void SwitchOnEnd() { Stop(); }

    void SetSpeed(float speed);
    void Destory() { engine::Destroy(m_play_panel); }

private:
    enum Operation { START_PAUSE_OP, STOP_OP, STEP_OP };

    void Op(Operation op);
    void ChangeToUI(PlayState state);

    IPlayCommands& m_commander;
    engine::Ref<engine::SceneObject> m_play_panel;
    engine::Ref<engine::Button> m_start_pause, m_step, m_stop;
    engine::Ref<engine::Text> m_speed_text;
    engine::Ref<PlayButtonSprites> m_palyer_sprites;
    PlayState m_state = STOPPED;
};

}  // namespace atlas
