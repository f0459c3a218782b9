/*
 * Draws each SVG below the content's art folder as a PNG at the same relative path in the package,
 * by running rsvg-convert, and passes over a picture that is newer than everything in its
 * drawing's folder.
 */
#include "content/steps.h"
#include "engine/core/system/process.h"

namespace atlas::content {
namespace {

/// A drawing may use parts of its neighbours, so a change to any of them counts.
bool UpToDate(const engine::Path& picture, const engine::Path& drawings) {
    namespace fs = std::filesystem;
    if (!fs::exists(picture)) return false;
    // The picture must be strictly newer: a file stamped at the very same time counts as changed,
    // which at worst costs a needless redraw.
    return std::ranges::all_of(fs::directory_iterator(drawings), [&](const auto& drawing) {
        return drawing.last_write_time() < fs::last_write_time(picture);
    });
}

}  // namespace

std::string DrawAsPng(const engine::Path& drawing) {
    constexpr double kTimeLimitSeconds = 120;
    const engine::ProcessResult png =
        engine::RunProcess({"rsvg-convert", drawing}, kTimeLimitSeconds);
    if (png.exit_code != 0) throw engine::FileError(drawing, "could not be drawn");
    return png.output;
}

void MakeArt(const Places& places) {
    for (const engine::Path& file : FilesBelow(places.content / "art")) {
        if (file.extension() != ".svg") continue;
        const engine::Path drawing = places.content / "art" / file;
        const engine::Path picture = (places.package / file).replace_extension(".png");
        if (UpToDate(picture, drawing.parent_path())) continue;
        engine::WriteFileAtomically(picture, DrawAsPng(drawing));
    }
}

}  // namespace atlas::content
