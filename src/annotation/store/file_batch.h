#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/files.h"

namespace atlas {

/// Files that are replaced together. All are written beside their places first, so a full or
/// failing disk leaves every old one as it was; they then move in, in order, each in one step.
/// Whatever has not moved in when the batch ends is removed. Both calls throw `FileError`.
class FileBatch {
public:
    FileBatch() = default;
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;
    ~FileBatch();

    void Add(const Path& path, std::string_view bytes);
    void Commit();

private:
    std::vector<Path> m_waiting;
};

/// The ids of the folders in `parent`; none if it is missing. Other folders are logged and skipped.
std::vector<std::int64_t> NumberedFolders(const Path& parent);

}  // namespace atlas
