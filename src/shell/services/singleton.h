#pragma once

#include <memory>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/statics.h"

namespace atlas {

/// The service registry: one slot for each interface. Whoever makes an implementation, which has
/// to be a component or otherwise `Tracked`, installs it; a second one replaces the first.
template <class T>
class Singleton {
public:
    /// Empty when nothing is installed, or when what was has been destroyed.
    static engine::Ref<T> Instance() { return gInstance->service; }

    /// The service stays its installer's.
    static void SetInstance(const engine::Ref<T>& service) {
        Install({service, nullptr, bool(service)});
    }
    /// The slot keeps the service alive until it is written again.
    template <class U>
    static void SetInstance(std::shared_ptr<U> service) {
        Install({static_cast<T*>(service.get()), service, service != nullptr});
    }

private:
    struct Slot {
        engine::Ref<T> service;
        std::shared_ptr<void> owned;
        bool installed = false;
    };

    static void Install(Slot slot) {
        if (gInstance->installed) engine::LogInfo("Singleton.Instance set twice");
        std::swap(*gInstance, slot);
    }

    static inline engine::Static<Slot> gInstance;
};

}  // namespace atlas
