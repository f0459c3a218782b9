/*
 * Sleeps in steps of about 20 milliseconds up to a steady deadline, so that a stop is noticed
 * between steps and not after the whole span.
 */
#include "workbench/worker_sleep.h"

#include <thread>

namespace atlas::workbench {

engine::Future<> SleepOnWorker(std::chrono::milliseconds span) {
    return engine::Workers::Run([span] {
        using namespace std::chrono;
        const auto until = steady_clock::now() + span;
        while (steady_clock::now() < until && !engine::Workers::Stopping()) {
            std::this_thread::sleep_for(milliseconds(20));
        }
    });
}

}  // namespace atlas::workbench
