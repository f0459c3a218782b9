/*
 * Reads the command line, then either prints the catalogue of scenes or opens a single one and
 * runs it until the runtime returns. The work sits in the callback given to the command line,
 * whose result becomes the exit code.
 */
#include "engine/core/system/command_line.h"
#include "engine/runtime/runtime.h"
#include "workbench/catalogue.h"

using namespace atlas;

int main(int argc, char** argv) {
    std::string data_dir, size, server;
    std::vector<std::string> names;
    bool list = false;
    engine::RuntimeOptions options;
    engine::CommandLine line("atlas-workbench",
                             "Opens a scene of the atlas's trial components and tools.");
    line.Flag("--list", list, "Name the scenes");
    line.Option("--data-dir", data_dir, "DIR", "Keep all that the scene writes under this folder");
    line.Option("--size", size, "WxH", "The window's size");
    line.Option("--server", server, "URL", "The account service");
    line.Flag("--verbose", options.verbose, "Show the whole log on the terminal");
    line.Rest("SCENE", names, "The scene to open");
    return line.Run(argc, argv, [&] {
        // Listing returns before any runtime is made, so it opens no window.
        if (list) {
            for (const auto& scene : workbench::AllScenes()) {
                fmt::print("{:<24} {}\n", scene.name, scene.shows);
            }
            return 0;
        }
        // None and several names are refused alike.
        if (names.size() != 1) throw std::runtime_error("name one scene: --list shows them");
        options.title = fmt::format("{} workbench: {}", options.title, names[0]);
        options.size = engine::ParseSize(size);
        if (!data_dir.empty()) options.folders = engine::Folders::Under(data_dir);
        // The options are complete before the runtime is built from them, and the runtime exists
        // before OpenScene installs into it.
        engine::Runtime runtime(options);
        workbench::OpenScene(names[0], {.server = server});
        runtime.Run();
        return 0;
    });
}
