#pragma once

#include <cstdint>

/// What the microphone and the speaker share of SDL's sound system: both take 32-bit float
/// samples, two channels at 48 kHz, in blocks of 1,024.
namespace atlas::engine::sound_system {

inline constexpr int kSampleRate = 48000, kChannels = 2;

/// `fill` is called from SDL's own thread with `count` interleaved samples, to be read when
/// recording and written when playing.
using Callback = void (*)(void* user, float* samples, int count);

/// An open device. It must stay where it is while it is open.
struct Device {
    Callback fill = nullptr;
    void* user = nullptr;
    std::uint32_t id = 0;
};

/// False, and logged, when there is no such device.
bool Open(Device& device, bool recording);
/// Harmless when it is not open.
void Close(Device& device);

}  // namespace atlas::engine::sound_system
