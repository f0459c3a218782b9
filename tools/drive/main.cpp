#include <fstream>
#include <iostream>

#include "drive/app_driver.h"
#include "engine/core/system/command_line.h"
#include "engine/core/text.h"

using namespace atlas;

namespace {

/// "HH:MM" or "HH:MM:SS"; none for an empty text.
std::optional<engine::TimeOfDay> ParseClock(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::vector<int> fields;
    for (const std::string& piece : engine::Split(text, ":"))
        fields.push_back(engine::ParseInt(piece).value_or(-1));
    if (fields.size() == 2) fields.push_back(0);
    if (fields.size() != 3 || std::ranges::min(fields) < 0 || std::ranges::max(fields) > 59 ||
        fields[0] > 23) {
        throw std::runtime_error(fmt::format("\"{}\" is no time of day: write HH:MM", text));
    }
    return engine::TimeOfDay{fields[0], fields[1], fields[2]};
}

}  // namespace

int main(int argc, char** argv) {
    std::string data_dir, size, clock;
    std::vector<std::string> files;
    AppOptions app;
    engine::DriverOptions options;
    engine::CommandLine line(
        "atlas-drive",
        "Runs the app without a display, by commands, one a line:\n"
        "  ready | wait SECONDS | tap NAME | tap X Y | double-tap NAME | double-tap X Y\n"
        "  drag X1 Y1 X2 Y2 SECONDS | orbit X1 Y1 X2 Y2 SECONDS | wheel STEPS\n"
        "  type TEXT | key Return|Escape|Backspace | shot FILE.png | dump FILE.json\n"
        "Points are pixels from the bottom left.");
    line.Option("--data-dir", data_dir, "DIR", "The app's data; a fresh folder if not given");
    line.Option("--size", size, "WxH", "The screen's size");
    line.Option("--server", app.server, "URL", "The account service");
    line.Option("--clock", clock, "HH:MM", "The time of day at the start");
    line.Flag("--verbose", options.verbose, "Show the whole log on the terminal");
    line.Rest("FILE", files, "The commands; standard input if not given");
    return line.Run(argc, argv, [&] {
        options.data_dir = data_dir;
        options.size = engine::ParseSize(size).value_or(options.size);
        options.clock = ParseClock(clock);
        if (files.size() > 1) throw std::runtime_error("give one file of commands at most");
        std::ifstream file;
        if (!files.empty()) file.open(files[0]);
        if (!files.empty() && !file) throw engine::FileError(files[0], "cannot be read");
        AppDriver(options, app).Run(files.empty() ? std::cin : file);
        return engine::CallbackFailures() == 0 ? 0 : 1;
    });
}
