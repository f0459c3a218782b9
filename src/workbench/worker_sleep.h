#pragma once

#include <chrono>

#include "engine/core/async/workers.h"

namespace atlas::workbench {

/// Sleeps for `span` on a worker, and gives up early when the app is ending.
engine::Future<> SleepOnWorker(std::chrono::milliseconds span);

}  // namespace atlas::workbench
