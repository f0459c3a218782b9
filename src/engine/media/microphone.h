#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/core/async/future.h"
#include "engine/media/sound_system.h"

namespace atlas::engine {

/// Sound as it comes in, of which the last ten seconds are kept. A position counts the samples of
/// one channel. One that is simply constructed has no device, and hears what it is given.
class Microphone {
public:
    static constexpr int kSampleRate = sound_system::kSampleRate,
                         kChannels = sound_system::kChannels;
    static constexpr int kKeptSeconds = 10;

    /// The default device, listening until it is dropped; null when there is none or it is refused.
    /// A worker opens it, since a sound server can be slow to answer.
    static Future<std::shared_ptr<Microphone>> Open();
    /// Has `Open` give this one, or with null none, until the statics are reset.
    static void UseStandIn(std::shared_ptr<Microphone> microphone);

    Microphone() = default;
    ~Microphone();

    /// The bottom of the input path: interleaved samples, from any thread.
    void Hear(std::span<const float> samples);
    std::int64_t Position() const;
    /// What has been heard since that position and is still kept. Moves the position to the end.
    std::vector<float> ReadFrom(std::int64_t& position) const;

private:
    static std::shared_ptr<Microphone> OpenDevice();

    sound_system::Device m_device;
    mutable std::mutex m_mutex;
    std::deque<float> m_kept;
    std::int64_t m_position = 0;
};

}  // namespace atlas::engine
