/*
 * Plays a loop by copying it, sample by sample, into the blocks that SDL's thread asks for.
 */
#include "engine/media/speaker.h"

namespace atlas::engine {

std::unique_ptr<Speaker> Speaker::Open(std::vector<float> loop) {
    if (loop.empty()) return nullptr;
    auto speaker = std::make_unique<Speaker>(std::move(loop));
    speaker->m_device.user = speaker.get();
    speaker->m_device.fill = [](void* self, float* samples, int count) {
        static_cast<Speaker*>(self)->Fill(samples, static_cast<std::size_t>(count));
    };
    if (!sound_system::Open(speaker->m_device, false)) return nullptr;
    return speaker;
}

Speaker::~Speaker() {
    // Must happen before the members go, as the callback reads `m_loop` until the device is
    // closed.
    sound_system::Close(m_device);
}

void Speaker::Fill(float* samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = m_loop[m_at];
        // Wraps at the loop's end, even within a block; `Open` has refused an empty loop.
        m_at = (m_at + 1) % m_loop.size();
    }
    m_played += static_cast<std::int64_t>(count);
}

}  // namespace atlas::engine
