#include "content/steps.h"
#include "engine/core/process.h"

namespace atlas::content {

void MakeArt(const Places& places) {
    constexpr double kTimeLimitSeconds = 120;
    for (const Path& file : FilesBelow(places.content / "art")) {
        if (file.extension() != ".svg") continue;
        const Path drawing = places.content / "art" / file;
        const Path picture = (places.package / file).replace_extension(".png");
        if (std::filesystem::exists(picture) &&
            std::filesystem::last_write_time(picture) > std::filesystem::last_write_time(drawing)) {
            continue;
        }
        const ProcessResult png = RunProcess({"rsvg-convert", drawing}, kTimeLimitSeconds);
        if (png.exit_code != 0) throw FileError(drawing, "could not be drawn");
        WriteFileAtomically(picture, png.output);
    }
}

}  // namespace atlas::content
