#include "engine/media/microphone.h"

#include <utility>

#include "engine/core/async/workers.h"
#include "engine/core/lifetime/statics.h"
#include "engine/media/sound_system.h"

namespace atlas::engine {
namespace {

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
    microphone->m_device.user = microphone.get();
    microphone->m_device.fill = [](void* self, float* samples, int count) {
        static_cast<Microphone*>(self)->Hear({samples, static_cast<std::size_t>(count)});
    };
    if (!sound_system::Open(microphone->m_device, true)) return nullptr;
    return microphone;
}

Microphone::~Microphone() {
    sound_system::Close(m_device);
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
