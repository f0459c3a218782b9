/*
 * Opens a speaker on a clip to play it, and has a controller start and stop that playback as it is
 * enabled and disabled.
 */
#include "workbench/shell/trial_sound.h"

namespace atlas::workbench {

void AudioSource::Play() {
    m_speaker = engine::Speaker::Open(clip);
}

void AudioController::Awake() {
    m_Audio = GetComponent<AudioSource>();
    // A controller that wakes up disabled silences a source that is already playing.
    if (m_Audio && !Enabled()) m_Audio->Stop();
}

void AudioController::OnEnable() {
    if (m_Audio && !m_Audio->isPlaying()) m_Audio->Play();
}

void AudioController::OnDisable() {
    if (m_Audio && m_Audio->isPlaying()) m_Audio->Stop();
}

}  // namespace atlas::workbench
