/*
 * Opens and closes SDL audio devices for recording or playing. `Open` starts SDL's audio, opens a
 * device and sets it running, after which SDL's thread calls the device's `fill` until `Close`.
 * Each successful `Open` holds one use of SDL's audio, which `Close` gives back.
 */
#include "engine/media/sound_system.h"

#include <SDL.h>
#include <dlfcn.h>

#include <mutex>
#include <utility>

#include "engine/core/log.h"

namespace atlas::engine::sound_system {
namespace {

constexpr int kBlockSamples = 1024;

/// SDL counts the users of its sound system without a lock.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

/// Without a sound card, ALSA would print a page of complaints on the terminal.
void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Looked up at run time, so nothing here has to link against ALSA; if the symbol is not found,
    // nothing changes.
    if (void* set = ::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        struct Silent {
            static void Handle(const char*, int, const char*, int, const char*, ...) {}
        };
        reinterpret_cast<int (*)(Handler)>(set)(Silent::Handle);
    }
}

}  // namespace

// `fill` and `user` must be set beforehand, as the callback may run before this returns, and `id`
// must be 0, as that is how failure is told.
bool Open(Device& device, bool recording) {
    const SDL_AudioSpec wanted{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = kChannels,
                               .samples = kBlockSamples,
                               .callback =
                                   [](void* opened, Uint8* bytes, int count) {
                                       const Device& to = *static_cast<Device*>(opened);
                                       // SDL counts bytes: a block of 1,024 two-channel floats is
                                       // 8,192 bytes, so 2,048 samples.
                                       to.fill(to.user, reinterpret_cast<float*>(bytes),
                                               count / int(sizeof(float)));
                                   },
                               .userdata = &device};

    std::lock_guard lock(Lock());
    QuietenAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started) {
        device.id =
            SDL_OpenAudioDevice(nullptr, recording ? SDL_TRUE : SDL_FALSE, &wanted, nullptr, 0);
    }
    if (device.id == 0) {
        LogInfo("there is no {}: {}", recording ? "microphone" : "speaker", SDL_GetError());
        // Gives back the use taken above, after the error text has been read for the log.
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; this starts the callbacks.
    SDL_PauseAudioDevice(device.id, 0);
    return true;
}

void Close(Device& device) {
    if (device.id == 0) return;
    std::lock_guard lock(Lock());
    // Clearing the id makes a second `Close` return at once.
    SDL_CloseAudioDevice(std::exchange(device.id, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace atlas::engine::sound_system
