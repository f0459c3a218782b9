/*
 * Runs a play panel as a small state machine. Buttons and calls end in Op, which looks up the
 * current state and the operation in a table, updates the state and the buttons, and then gives
 * the commander its order. The named calls check the state first and then act as a press of start
 * or pause. Speed goes past the table, straight from the slider to the commander.
 */
#include "book/walk/play_controller.h"

namespace atlas {
namespace {

using Commands = PlayController::IPlayCommands;
using enum PlayController::PlayState;

struct Transition {
    /// None: the operation is ignored.
    std::optional<PlayController::PlayState> next;
    // Null where only the state changes: a step during play finds the walk already moving.
    void (Commands::*command)() = nullptr;
};

/// By state, and then for start or pause, stop, and step.
const Transition kTransitions[4][3] = {
    {{STARTING, &Commands::Start}, {}, {STEPPING, &Commands::Start}},
    {{PAUSED, &Commands::Pause}, {STOPPED, &Commands::Stop}, {STEPPING}},
    {{STARTING, &Commands::Resume}, {STOPPED, &Commands::Stop}, {STEPPING, &Commands::Resume}},
    {{PAUSED, &Commands::Pause}, {STOPPED, &Commands::Stop}, {}},
};

void ShowOn(engine::Button& button, const engine::Sprite& sprite) {
    button.Object().FindChild("Icon")->GetComponent<engine::Image>()->SetSprite(sprite);
}

}  // namespace

PlayController::PlayController(IPlayCommands& commander, engine::SceneObject& play_panel)
    : m_commander(commander),
      m_play_panel(play_panel),
      m_palyer_sprites(play_panel.GetComponent<PlayButtonSprites>()) {
    for (const engine::Ref<engine::Button>& button :
         play_panel.GetComponentsInChildren<engine::Button>()) {
        // Whatever is named neither "Start" nor "Stop" becomes the step button, so a further
        // button on the panel would take its place.
        const std::string& name = button->Object().Name();
        (name == "Start" ? m_start_pause : name == "Stop" ? m_stop : m_step) = button;
    }
    engine::Slider& speed = *play_panel.GetComponentInChildren<engine::Slider>();
    m_speed_text = speed.Object().GetComponentInChildren<engine::Text>();

    m_start_pause->clicked.Add(this, &PlayController::StartPause);
    m_stop->clicked.Add(this, &PlayController::Stop);
    m_step->clicked.Add(this, &PlayController::Step);
    speed.changed.Add(this, &PlayController::SetSpeed);
    // The slider is connected before this, so a change that it raises here also fills in the speed
    // text.
    speed.SetValue(commander.Speed());
}

void PlayController::Start() {
    if (m_state == STOPPED) StartPause();
}

void PlayController::Pause() {
    if (m_state == STARTING || m_state == STEPPING) StartPause();
}

void PlayController::Resume() {
    if (m_state == PAUSED) StartPause();
}

void PlayController::SwitchOnStep() {
    // In plain play a stop is passed without a pause; a step ends at it, by the same change that
    // the pause button makes.
    if (m_state == STEPPING) StartPause();
}

void PlayController::SetSpeed(float speed) {
    // Shown as a whole percentage, rounded down: 1.5 becomes "150".
    m_speed_text->SetText(std::to_string(static_cast<int>(std::floor(speed * 100))));
    m_commander.SetSpeed(speed);
}

void PlayController::Op(Operation op) {
    // The enum values are the indices, so their order must match the table's rows and columns.
    // PAUSED with STEP_OP finds STEPPING and Resume.
    const Transition& transition = kTransitions[m_state][op];
    if (!transition.next) return;
    // The state changes before the command runs, so a report that comes back from inside the
    // command meets the new state. An end reported during Stop, for instance, is ignored.
    ChangeToUI(*transition.next);
    if (m_state == STOPPED) engine::LogInfo("STOPPED");
    if (transition.command) (m_commander.*transition.command)();
}

void PlayController::ChangeToUI(PlayState state) {
    m_state = state;
    const bool moving = state == STARTING || state == STEPPING;
    ShowOn(*m_start_pause, moving ? m_palyer_sprites->Pause : m_palyer_sprites->Play);
    ShowOn(*m_step, state == STEPPING ? m_palyer_sprites->StepDot : m_palyer_sprites->Step);
    m_start_pause->SetInteractable(true);
    // A button is disabled where the table has no entry for it: stop when stopped, step when
    // stepping.
    m_stop->SetInteractable(state != STOPPED);
    m_step->SetInteractable(state != STEPPING);
}

}  // namespace atlas
