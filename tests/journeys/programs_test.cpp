/*
 * Runs the built program as a child process under conditions that keep it from starting, and
 * expects one line of output and a positive exit code from each run. A second test then feeds a
 * command script to an app that lives inside the test process and looks at the files it leaves in
 * the data folder.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/core/system/process.h"
#include "engine/core/text.h"
#include "support/journey.h"

namespace atlas {
namespace {

using ::testing::HasSubstr;

TEST(Programs, WhatKeepsTheAppFromStartingIsOneClearLine) {
    const engine::TemporaryFolder folder;
    const engine::Path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // An ordinary file, so that "file/below" further down can never be made into a folder.
    engine::WriteFileAtomically(folder / "file", "");
    // A copy of the program, far from its package.
    std::filesystem::create_directories(folder / "a/b/bin");
    std::filesystem::copy_file(bin / "meridian-atlas", folder / "a/b/bin/meridian-atlas");

    struct Case {
        std::vector<std::string> command;
        const char* says;
    };
    const std::string app = bin / "meridian-atlas", data = "--data-dir=" + (folder / "d").string();
    const Case cases[] = {
        {{app, "--colour"}, "--colour"},
        {{app, "--size", "0x9"}, "is no size"},
        {{app, "--data-dir", folder / "file/below"}, "data folder"},
        {{folder / "a/b/bin/meridian-atlas", data}, "content is missing"},
        {{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", app, data},
         "display"},
        {{"env", "SDL_VIDEODRIVER=dummy", app, data}, "OpenGL ES 3.0"},
    };
    for (const Case& c : cases) {
        // The last "sh" becomes $0 and the case's words become $1 onwards, so "$@" runs them
        // unchanged without quoting, and 2>&1 brings the error stream into the captured output.
        std::vector<std::string> command = {"sh", "-c", "\"$@\" 2>&1", "sh"};
        command.insert(command.end(), c.command.begin(), c.command.end());
        const engine::ProcessResult result = engine::RunProcess(command, 120);
        EXPECT_THAT(result.output, HasSubstr(c.says));
        EXPECT_EQ(engine::Split(engine::Trim(result.output), "\n").size(), 1u) << result.output;
        EXPECT_GT(result.exit_code, 0) << c.says;
    }
}

TEST_F(Journey, CommandsWriteTheirFilesAndAFailureNamesItsLine) {
    std::istringstream commands(fmt::format(
        "ready\nshot {0}/s.png\n\ndump {0}/d.json\ntap Nothing\n", data.Get().string()));
    EXPECT_THAT([&] { app->Run(commands); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("line 5 (tap Nothing)")));
    EXPECT_EQ(engine::ReadPicture(data / "s.png").height, 1080);
    EXPECT_THAT(engine::ReadFile(data / "d.json"), HasSubstr("\"forward\":["));
}

}  // namespace
}  // namespace atlas
