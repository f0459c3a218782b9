#include "engine/media/speaker.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/media/sound_system.h"

namespace atlas::engine {

std::unique_ptr<Speaker> Speaker::Open(std::vector<float> loop) {
    if (loop.empty()) return nullptr;
    auto speaker = std::make_unique<Speaker>(std::move(loop));
    const SDL_AudioSpec wanted{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = kChannels,
                               .samples = 1024,
                               .callback =
                                   [](void* self, Uint8* bytes, int count) {
                                       static_cast<Speaker*>(self)->Fill(
                                           reinterpret_cast<float*>(bytes), count / sizeof(float));
                                   },
                               .userdata = speaker.get()};

    std::lock_guard lock(sound_system::Lock());
    sound_system::QuietenAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started) speaker->m_device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    if (speaker->m_device == 0) {
        LogInfo("there is no speaker: {}", SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(speaker->m_device, 0);
    return speaker;
}

Speaker::~Speaker() {
    if (m_device == 0) return;
    std::lock_guard lock(sound_system::Lock());
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Fill(float* samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = m_loop[m_at];
        m_at = (m_at + 1) % m_loop.size();
    }
    m_played += static_cast<std::int64_t>(count);
}

}  // namespace atlas::engine
