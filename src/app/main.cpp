/*
 * Turns the command line into runtime and app options, then runs the app until it quits.
 */
#include "app/app.h"
#include "engine/core/system/command_line.h"
#include "engine/runtime/runtime.h"

using namespace atlas;

int main(int argc, char** argv) {
    std::string data_dir, size;
    AppOptions app;
    engine::RuntimeOptions options;
    engine::CommandLine line("meridian-atlas",
                             "An interactive 3D atlas of the body for Chinese medicine.");
    line.Option("--data-dir", data_dir, "DIR", "Keep all that the app writes under this folder");
    line.Option("--size", size, "WxH", "The window's size");
    line.Option("--server", app.server, "URL", "The account service");
    line.Option("--speech-command", app.speech_command, "COMMAND",
                "What the microphone button runs");
    line.Flag("--verbose", options.verbose, "Show the whole log on the terminal");
    // The options are bound by reference, so their values are read in here, once parsing has
    // filled them.
    return line.Run(argc, argv, [&] {
        options.size = engine::ParseSize(size);
        // Without the option the default folders stay.
        if (!data_dir.empty()) options.folders = engine::Folders::Under(data_dir);
        options.first_pictures = LoadingPictures();
        // The runtime takes the options as it is built, so they must be complete here. It also has
        // to exist before `InstallApp` registers scenes with it.
        engine::Runtime runtime(options);
        InstallApp(app);
        runtime.Run();
        return 0;
    });
}
