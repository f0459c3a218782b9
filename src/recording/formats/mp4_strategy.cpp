/*
 * Records video with sound if the microphone delivers any in time, and without it otherwise.
 * Initialisation settles that once, and each clip's format and inputs follow from it. The second
 * strategy here puts the start off by a frame, so its failures reach the caller through a callback
 * in place of an exception.
 */
#include "recording/formats/mp4_strategy.h"

#include "shell/services/deep_error.h"

namespace atlas {
namespace {

constexpr float kFrameRate = 25, kKeyFrameSeconds = 2;
constexpr int kAudioBitRate = 64000;

}  // namespace

void MP4Strategy::Init(engine::SceneObject& This, engine::Action onInited) {
    Attach(This, PRARAM_TAG);
    m_att->StartRoutine(doInit(std::move(onInited)));
}

engine::Routine MP4Strategy::doInit(engine::Action onInited) {
    // Waited for, or the clip's first frames would find no encoder and be left out.
    const engine::Future<> encoders = engine::ClipEncoder::Prepare();
    // A desktop asks for no permission: a refusal shows as a device that does not open.
    const engine::Future<std::shared_ptr<engine::Microphone>> opening = engine::Microphone::Open();
    // Settled means refused, with a null microphone, or open and past position 0, so that sound is
    // really arriving.
    const auto settled = [&opening] {
        return opening.Done() && (!opening.Get() || opening.Get()->Position() > 0);
    };
    const RealtimeClock waited;
    while (!settled() && waited.Timestamp() < kMicrophoneSeconds) co_await engine::NextFrame{};
    // Asked again because the loop also ends on the time limit. A refusal passes this test and
    // leaves the source null, which means no sound as well.
    if (settled()) {
        m_microphoneSource = opening.Get();
    } else {
        engine::LogWarning("the microphone delivers nothing: recording without sound");
    }
    co_await encoders;
    if (onInited) onInited();
}

void MP4Strategy::doRecording(const engine::Ref<engine::Camera>& cam) {
    engine::LogError("MP4Strategy.doRecording");
    m_path.reset();
    const RealtimeClock clock;
    const RecoderParams& param = FreshParams();
    engine::LogError("width:{}height:{}", param.Width(), param.Height());
    // Without a microphone the rate and channels are 0, matching the audio input that is then not
    // made below.
    const engine::Mp4Format format{
        .width = param.Width(),
        .height = param.Height(),
        .frame_rate = kFrameRate,
        .sample_rate = m_microphoneSource ? engine::Microphone::kSampleRate : 0,
        .channels = m_microphoneSource ? engine::Microphone::kChannels : 0,
        .video_bit_rate = param.BitRate(),
        .key_frame_seconds = kKeyFrameSeconds,
        .audio_bit_rate = kAudioBitRate};
    Clip& clip = BeginClip(format, clock, cam);
    if (m_microphoneSource) clip.audioInput.emplace(clip.recorder, clock, m_microphoneSource);
}

// A failure has been reported by the time it gets here, so it becomes an empty path and the
// caller's future still completes.
engine::Future<ClipPath> MP4Strategy::doStopRecording() {
    engine::Future<ClipPath> result;
    FinishClip("Saved recording to: ").Then([result](const engine::Future<ClipPath>& finished) {
        try {
            result.Complete(finished.Get());
        } catch (const std::exception&) {
            result.Complete(std::nullopt);
        }
    });
    return result;
}

void MP4Strategy::showResult() {
    // The fallback is evaluated even when it is not used, so `m_path` must hold a value here.
    if (m_path && m_att) m_att->StartRoutine(Play(m_platformPath.value_or(*m_path)));
}

engine::Routine MP4Strategy::Play(std::string file) {
    // Copied before the first wait, as a new recording may reset `m_path` meanwhile.
    const std::string path = *m_path;
    engine::StartDetached(Show(std::move(file)));
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    engine::LogInfo("Play Movice is finish !!!:{}", path);
}

const char* MP4Strategy::Description() const {
    return TavelinError::DeepErrorRegisterFactory::DESC_MP4;
}

void MP4Strategy::onDestory() {
    engine::LogError("MP4Strategy onDestory");
    // A clip under way has its own hold on the microphone, which goes when the base class drops
    // the clip.
    m_microphoneSource.reset();
    ClipStrategy::onDestory();
}

void CorouteMp4Strategy::doRecording(const engine::Ref<engine::Camera>& cam) {
    m_starting = m_att->StartRoutine(StartNextFrame(cam));
}

// The camera is taken by value, because the routine outlives the call that started it.
engine::Routine CorouteMp4Strategy::StartNextFrame(engine::Ref<engine::Camera> cam) {
    co_await engine::NextFrame{};
    try {
        // Qualified, or the virtual call would come back to the override and schedule another
        // start.
        MP4Strategy::doRecording(cam);
    } catch (const std::exception&) {
        if (m_err) m_err();
        ReportRecordingFailure(Description(), std::current_exception());
    }
}

engine::Future<ClipPath> CorouteMp4Strategy::doStopRecording() {
    // A stop in the same frame as the start cancels it; otherwise the clip would begin after its
    // own stop. The base class then finds no clip and gives an empty path.
    m_starting.Stop();
    return MP4Strategy::doStopRecording();
}

}  // namespace atlas
