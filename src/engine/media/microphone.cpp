#include "engine/media/microphone.h"

#include <SDL.h>

#include <utility>

#include "engine/core/statics.h"
#include "engine/core/workers.h"
#include "engine/media/sound_system.h"

namespace atlas::engine {
namespace {

constexpr int kBlockSamples = 1024;

Static<std::optional<std::shared_ptr<Microphone>>> g_standIn;
}  // namespace

Future<std::shared_ptr<Microphone>> Microphone::Open() {
    if (!*g_standIn) return Workers::Run(OpenDevice);
    Future<std::shared_ptr<Microphone>> ready;
    ready.Complete(**g_standIn);
    return ready;
}

void Microphone::UseStandIn(std::shared_ptr<Microphone> microphone) {
    g_standIn->emplace(std::move(microphone));
}

std::shared_ptr<Microphone> Microphone::OpenDevice() {
    auto microphone = std::make_shared<Microphone>();
    const SDL_AudioSpec wanted{
        .freq = kSampleRate,
        .format = AUDIO_F32SYS,
        .channels = kChannels,
        .samples = kBlockSamples,
        .callback =
            [](void* self, Uint8* bytes, int count) {
                static_cast<Microphone*>(self)->Hear(
                    {reinterpret_cast<const float*>(bytes), count / sizeof(float)});
            },
        .userdata = microphone.get()};

    std::lock_guard lock(sound_system::Lock());
    sound_system::QuietenAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started) microphone->m_device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, nullptr, 0);
    if (microphone->m_device == 0) {
        LogInfo("there is no microphone: {}", SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(microphone->m_device, 0);
    return microphone;
}

Microphone::~Microphone() {
    if (m_device == 0) return;
    std::lock_guard lock(sound_system::Lock());
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Microphone::Hear(std::span<const float> samples) {
    assert(samples.size() % kChannels == 0);
    constexpr std::size_t kKept = kKeptSeconds * kSampleRate * kChannels;
    std::lock_guard lock(m_mutex);
    m_kept.insert(m_kept.end(), samples.begin(), samples.end());
    if (m_kept.size() > kKept) m_kept.erase(m_kept.begin(), m_kept.end() - kKept);
    m_position += samples.size() / kChannels;
}

std::int64_t Microphone::Position() const {
    std::lock_guard lock(m_mutex);
    return m_position;
}

std::vector<float> Microphone::ReadFrom(std::int64_t& position) const {
    std::lock_guard lock(m_mutex);
    const std::int64_t unread = (m_position - std::exchange(position, m_position)) * kChannels;
    return {m_kept.end() - std::clamp<std::int64_t>(unread, 0, m_kept.size()), m_kept.end()};
}

}  // namespace atlas::engine
