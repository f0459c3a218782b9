#include "content/steps.h"
#include "engine/core/system/process.h"

namespace atlas::content {
namespace {

/// A drawing may use parts of its neighbours, so a change to any of them counts.
bool UpToDate(const Path& picture, const Path& drawings) {
    namespace fs = std::filesystem;
    if (!fs::exists(picture)) return false;
    return std::ranges::all_of(fs::directory_iterator(drawings), [&](const auto& drawing) {
        return drawing.last_write_time() < fs::last_write_time(picture);
    });
}

}  // namespace

std::string DrawAsPng(const Path& drawing) {
    constexpr double kTimeLimitSeconds = 120;
    const ProcessResult png = RunProcess({"rsvg-convert", drawing}, kTimeLimitSeconds);
    if (png.exit_code != 0) throw FileError(drawing, "could not be drawn");
    return png.output;
}

void MakeArt(const Places& places) {
    for (const Path& file : FilesBelow(places.content / "art")) {
        if (file.extension() != ".svg") continue;
        const Path drawing = places.content / "art" / file;
        const Path picture = (places.package / file).replace_extension(".png");
        if (UpToDate(picture, drawing.parent_path())) continue;
        WriteFileAtomically(picture, DrawAsPng(drawing));
    }
}

}  // namespace atlas::content
