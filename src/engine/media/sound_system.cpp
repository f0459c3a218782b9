#include "engine/media/sound_system.h"

#include <dlfcn.h>

namespace atlas::engine::sound_system {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* set = ::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        struct Silent {
            static void Handle(const char*, int, const char*, int, const char*, ...) {}
        };
        reinterpret_cast<int (*)(Handler)>(set)(Silent::Handle);
    }
}

}  // namespace atlas::engine::sound_system
