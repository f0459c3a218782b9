/*
 * Lists the files below a folder and copies the ready-made sources into the package. Existing
 * files are overwritten, but nothing is deleted from the target.
 */
#include <algorithm>

#include "content/steps.h"

namespace atlas::content {
namespace {

void CopyTree(const engine::Path& from, const engine::Path& to) {
    for (const engine::Path& file : FilesBelow(from)) {
        std::filesystem::create_directories((to / file).parent_path());
        std::filesystem::copy_file(from / file, to / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace

std::vector<engine::Path> FilesBelow(const engine::Path& folder) {
    std::vector<engine::Path> files;
    // A missing folder counts as empty, so CopyTree then copies nothing.
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(files);
    return files;
}

void CopyFiles(const Places& places) {
    CopyTree(places.content / "files", places.package);
    // Copied second, so it wins over a file of the same path from files/shaders.
    CopyTree(places.content / "shaders", places.package / "shaders");
}

}  // namespace atlas::content
