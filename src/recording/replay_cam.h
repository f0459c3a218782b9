#pragma once

#include <typeindex>

#include "recording/formats/recorder_strategy.h"
#include "shell/host/call_android.h"
#include "shell/host/switch_screen.h"

namespace atlas {

/// The recorder host; there is one, on the recording camera's object. A run lasts from a start to
/// the final stop, and is cut into clips by every turn of the screen and change of strategy. When
/// its last clip is finished, all that exist go to the album together, and the last is shown.
/// Quitting is a final stop.
class ReplayCam5 : public engine::Component {
public:
    using StoppedFunc = engine::Action;

    /// How long a cut waits, in real time, for a window that may never be turned.
    static constexpr double kTurnSeconds = 1.5;

    engine::Ref<engine::Camera> cam;

    /// From a start until the final stop is asked for.
    bool isRecording() const { return m_run != nullptr; }
    /// None without a strategy.
    std::optional<std::type_index> RecorderType() const;

    /// With a strategy that is ready, or with null for the current one. During a run, it takes over
    /// once the running clip is finished.
    void StartRecording(std::shared_ptr<RecorderStrategy> strategy);
    void StopRecording() { doStopRecording(false, nullptr); }
    /// Finishes the running clip and calls `func`; then the next clip begins or, without
    /// `restart`, the run is handed over. Does nothing outside a run.
    void doStopRecording(bool restart, const StoppedFunc& func);

private:
    struct Run {
        /// In recording order, whatever order they finish in.
        std::vector<ClipPath> mpaths;
        int finishing = 0;
        /// Called when no clip is finishing any more.
        std::vector<engine::Action> waiting;
    };

    void Start() override;
    void Adopt(std::shared_ptr<RecorderStrategy> strategy);
    void doRecording();
    engine::Routine ReportFailedStart(std::string description, std::exception_ptr error);
    /// Stops the running clip, if there is one, and cancels a pending restart. The `last` cut ends
    /// the run.
    void Cut(engine::Action when_finished, bool last);
    void PostRecord(Run& run, std::size_t index, const engine::Future<ClipPath>& stopped);
    void OnScreenFlip(int oldW, int oldH);
    engine::Routine delayRestart(int oldW, int oldH);
    engine::Routine MoveToAlbum(std::vector<ClipPath> mpaths,
                                std::shared_ptr<RecorderStrategy> strategy);
    void OnQuitting();

    std::shared_ptr<RecorderStrategy> m_strategy;
    engine::Ref<CallVideoCaputured> m_album;
    engine::Ref<SwitchScreen> m_screen;
    std::shared_ptr<Run> m_run;
    /// Whether the strategy has been started and not yet stopped.
    bool m_clipOpen = false;
    /// Only the latest cut may restart the recording.
    int m_cuts = 0;
    engine::RoutineHandle m_restarting;
    /// Of all runs.
    int m_finishing = 0;
};

}  // namespace atlas
