#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace atlas::engine {

struct ProcessResult {
    /// None if it was killed: by a signal, the time limit or the app's exit.
    std::optional<int> exit_code;
    /// Its standard output.
    std::string output;
};

/// Runs a program found on the PATH, with no shell and no input, and waits for it; in the app that
/// is a job for a worker. Throws `std::system_error` if it cannot be started.
ProcessResult RunProcess(const std::vector<std::string>& arguments, double time_limit_seconds);

/// Starts a program that may outlive the app, with no shell, input or output, and watches it for so
/// long. False if it cannot be started, or has ended in failure by then.
bool LaunchProcess(const std::vector<std::string>& arguments, double watch_seconds);

}  // namespace atlas::engine
