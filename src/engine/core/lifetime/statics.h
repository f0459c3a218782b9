#pragma once

#include <functional>
#include <memory>

#include "engine/core/log.h"

namespace atlas::engine {

/// Has `reset` run by the next `ResetStatics`. Main thread only.
void OnResetStatics(std::function<void()> reset);

/// Ends every `Static`, newest first. The runtime does this once the scene is unloaded.
void ResetStatics();

/// Process-wide state that is made on first use and gone after `ResetStatics`, so that each run of
/// the app within one process starts clean. Use it for every mutable static. Main thread only.
///
///     static inline Static<Ref<BookServer>> gInstance;
template <class T>
class Static {
public:
    constexpr Static() = default;

    T& operator*() {
        if (!m_value) {
            m_value = std::make_unique<T>();
            OnResetStatics([this] { m_value.reset(); });
        }
        return *m_value;
    }
    T* operator->() { return &**this; }

private:
    std::unique_ptr<T> m_value;
};

}  // namespace atlas::engine
