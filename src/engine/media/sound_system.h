#pragma once

#include <mutex>

/// What the microphone and the speaker share of SDL's sound system.
namespace atlas::engine::sound_system {

/// SDL counts the users of its sound system without a lock: hold this to open or close a device.
std::mutex& Lock();
/// Without a sound card, ALSA would print a page of complaints on the terminal.
void QuietenAlsa();

}  // namespace atlas::engine::sound_system
