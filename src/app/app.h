#pragma once

#include <string>
#include <vector>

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

/// The pictures of the loading scene's first frame, for the runtime to decode while the window
/// opens.
std::vector<std::string> LoadingPictures();

/// Registers the app's layers, templates and scenes with a fresh runtime, and has the loading scene
/// come in with the first frame.
void InstallApp(const AppOptions& options);

}  // namespace atlas
