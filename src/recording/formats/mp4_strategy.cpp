#include "recording/formats/mp4_strategy.h"

#include "shell/services/deep_error.h"

namespace atlas {
namespace {

constexpr float kFrameRate = 25, kKeyFrameSeconds = 2;
constexpr int kAudioBitRate = 64000;

}  // namespace

void MP4Strategy::Init(SceneObject& This, Action onInited) {
    Attach(This, PRARAM_TAG);
    m_att->StartRoutine(doInit(std::move(onInited)));
}

Routine MP4Strategy::doInit(Action onInited) {
    // Waited for, or the clip's first frames would find no encoder and be left out.
    const Future<> encoders = ClipEncoder::Prepare();
    // A desktop asks for no permission: a refusal shows as a device that does not open.
    const Future<std::shared_ptr<Microphone>> opening = Microphone::Open();
    const auto settled = [&opening] {
        return opening.Done() && (!opening.Get() || opening.Get()->Position() > 0);
    };
    const RealtimeClock waited;
    while (!settled() && waited.Timestamp() < kMicrophoneSeconds) co_await NextFrame{};
    if (settled()) {
        m_microphoneSource = opening.Get();
    } else {
        LogWarning("the microphone delivers nothing: recording without sound");
    }
    co_await encoders;
    if (onInited) onInited();
}

void MP4Strategy::doRecording(const Ref<Camera>& cam) {
    LogError("MP4Strategy.doRecording");
    m_path.reset();
    const RealtimeClock clock;
    const RecoderParams& param = FreshParams();
    LogError("width:{}height:{}", param.Width(), param.Height());
    const Mp4Format format{.width = param.Width(),
                           .height = param.Height(),
                           .frame_rate = kFrameRate,
                           .sample_rate = m_microphoneSource ? Microphone::kSampleRate : 0,
                           .channels = m_microphoneSource ? Microphone::kChannels : 0,
                           .video_bit_rate = param.BitRate(),
                           .key_frame_seconds = kKeyFrameSeconds,
                           .audio_bit_rate = kAudioBitRate};
    Clip& clip = BeginClip(format, clock, cam);
    if (m_microphoneSource) clip.audioInput.emplace(clip.recorder, clock, m_microphoneSource);
}

Future<ClipPath> MP4Strategy::doStopRecording() {
    Future<ClipPath> result;
    FinishClip("Saved recording to: ").Then([result](const Future<ClipPath>& finished) {
        try {
            result.Complete(finished.Get());
        } catch (const std::exception&) {
            result.Complete(std::nullopt);
        }
    });
    return result;
}

void MP4Strategy::showResult() {
    if (m_path && m_att) m_att->StartRoutine(Play(m_platformPath.value_or(*m_path)));
}

Routine MP4Strategy::Play(std::string file) {
    const std::string path = *m_path;
    StartDetached(Show(std::move(file)));
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    LogInfo("Play Movice is finish !!!:{}", path);
}

const char* MP4Strategy::Description() const {
    return TavelinError::DeepErrorRegisterFactory::DESC_MP4;
}

void MP4Strategy::onDestory() {
    LogError("MP4Strategy onDestory");
    m_microphoneSource.reset();
    ClipStrategy::onDestory();
}

void CorouteMp4Strategy::doRecording(const Ref<Camera>& cam) {
    m_starting = m_att->StartRoutine(StartNextFrame(cam));
}

Routine CorouteMp4Strategy::StartNextFrame(Ref<Camera> cam) {
    co_await NextFrame{};
    try {
        MP4Strategy::doRecording(cam);
    } catch (const std::exception&) {
        if (m_err) m_err();
        ReportRecordingFailure(Description(), std::current_exception());
    }
}

Future<ClipPath> CorouteMp4Strategy::doStopRecording() {
    m_starting.Stop();
    return MP4Strategy::doStopRecording();
}

}  // namespace atlas
