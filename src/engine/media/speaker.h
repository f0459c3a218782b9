#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/media/sound_system.h"

namespace atlas::engine {

/// Plays a loop of sound on the default device, over and over, until it is dropped.
class Speaker {
public:
    static constexpr int kSampleRate = sound_system::kSampleRate,
                         kChannels = sound_system::kChannels;

    /// `loop` holds interleaved samples of both channels. Null when there is no device, or the
    /// loop is empty.
    static std::unique_ptr<Speaker> Open(std::vector<float> loop);
    /// Silent until `Open` gives it a device; use that.
    explicit Speaker(std::vector<float> loop) : m_loop(std::move(loop)) {}
    Speaker(const Speaker&) = delete;
    ~Speaker();

    /// Counted in samples of one channel.
    std::int64_t Played() const { return m_played / kChannels; }

private:
    void Fill(float* samples, std::size_t count);

    sound_system::Device m_device;
    std::vector<float> m_loop;
    std::size_t m_at = 0;
    std::atomic<std::int64_t> m_played = 0;
};

}  // namespace atlas::engine
