#pragma once

#include <functional>

#include "engine/core/async/future.h"

namespace atlas::engine {

/// Work off the main thread. Each job has a thread to itself, so a blocked one holds up no other.
/// A job owns its data and touches no scene object and no `Static`.
class Workers {
public:
    /// Starts `job`; the future gets what it returns or throws at the start of a later frame.
    template <class F, class T = std::invoke_result_t<F&>>
    static Future<T> Run(F job) {
        Future<T> future;
        auto value = std::make_shared<std::optional<typename Future<T>::Value>>();
        Start(
            [job = std::make_shared<F>(std::move(job)), value] {
                if constexpr (std::is_void_v<T>) {
                    (*job)();
                    value->emplace();
                } else {
                    value->emplace((*job)());
                }
            },
            [future, value](std::exception_ptr error) {
                error ? future.Fail(error) : future.Complete(std::move(**value));
            });
        return future;
    }

    /// From any thread: runs `callback` on the main thread at the start of a later frame.
    static void Post(std::function<void()> callback);

    /// From any thread: true while the app is waiting to exit. Long jobs ask, and give up.
    static bool Stopping();

    /// Whether a job is running or a result is waiting.
    static bool Busy();
    /// Hands over results and runs posted callbacks. The frame loop does this.
    static void Deliver();
    /// Joins every job and drops what has not been delivered.
    static void Stop();

private:
    static void Start(std::function<void()> work, std::function<void(std::exception_ptr)> done);
};

}  // namespace atlas::engine
