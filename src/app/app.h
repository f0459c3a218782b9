#pragma once

#include <string>

#include "engine/core/log.h"

namespace atlas {

/// What the command line says beyond the window and the folders. Empty texts leave the settings
/// file in charge.
struct AppOptions {
    std::string server;
    std::string speech_command;
};

inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kMainScene = "Main";

/// Registers the app's layers, templates and scenes with a fresh runtime, and has the loading scene
/// come in with the first frame.
void InstallApp(const AppOptions& options);

}  // namespace atlas
