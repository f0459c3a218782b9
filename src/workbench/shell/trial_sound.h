#pragma once

#include "engine/media/speaker.h"
#include "engine/scene/scene_object.h"

namespace atlas::workbench {

/// A loop of sound that an object plays on the default device.
class AudioSource : public engine::Component {
public:
    /// Interleaved samples of both channels, at the speaker's rate.
    std::vector<float> clip;

    AudioSource() = default;
    /// A copy is silent until it is played.
    AudioSource(const AudioSource& other) : engine::Component(other), clip(other.clip) {}

    /// Does nothing without a device.
    void Play();
    void Stop() { m_speaker.reset(); }
    bool isPlaying() const { return m_speaker != nullptr; }
    /// Samples of one channel since the last `Play`.
    std::int64_t Played() const { return m_speaker ? m_speaker->Played() : 0; }

private:
    void OnDisable() override { Stop(); }

    std::unique_ptr<engine::Speaker> m_speaker;
};

/// Plays the sound on its object while it is enabled.
class AudioController : public engine::Component {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<AudioSource> m_Audio;
};

}  // namespace atlas::workbench
