#pragma once

#include "recording/formats/clip_strategy.h"

namespace atlas {

/// Video with the microphone's sound. The microphone stays open from `Init` until the strategy is
/// detached; with none, or one that delivers nothing, the clips have no sound track.
class MP4Strategy : public ClipStrategy {
public:
    static constexpr char PRARAM_TAG[] = "mp4";
    /// How long, in real time, the microphone has to open and deliver.
    static constexpr double kMicrophoneSeconds = 2;

    void Init(engine::SceneObject& This, engine::Action onInited) override;
    void doRecording(const engine::Ref<engine::Camera>& cam) override;
    /// A failure gives no path.
    engine::Future<ClipPath> doStopRecording() override;
    void showResult() override;
    const char* Description() const override;

private:
    engine::Routine doInit(engine::Action onInited);
    engine::Routine Play(std::string file);
    void onDestory() override;

    /// Null when no sound is recorded.
    std::shared_ptr<engine::Microphone> m_microphoneSource;
};

/// Starts its clips a frame late, and so reports a failed start on the error channel.
class CorouteMp4Strategy : public MP4Strategy {
public:
    void doRecording(const engine::Ref<engine::Camera>& cam) override;
    engine::Future<ClipPath> doStopRecording() override;

private:
    engine::Routine StartNextFrame(engine::Ref<engine::Camera> cam);

    engine::RoutineHandle m_starting;
};

}  // namespace atlas
