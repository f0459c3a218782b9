#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/system/files.h"

namespace atlas {

/// Files of one folder that are replaced together. All are written beside their places first, so
/// a full or failing disk leaves every old one as it was; a list of them is then left in the
/// folder, and they move in, in order, each in one step. Drafts that have not begun to move in when
/// the batch ends are removed. Once they have begun, a failure leaves the list and the drafts, and
/// the next batch in the folder, or `SettleDrafts` at the next start, moves the rest in. Both calls
/// throw `engine::FileError`.
class FileBatch {
public:
    FileBatch() = default;
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;
    ~FileBatch();

    void Add(const engine::Path& path, std::string_view bytes);
    void Commit();

private:
    std::vector<engine::Path> m_waiting;
    bool m_moving = false;
};

/// Settles what a batch left in each numbered folder of `parent` when the app was stopped inside
/// it: one that had begun to move in is moved in whole, one that had not leaves the old files, and
/// a folder left empty goes. Logs what it cannot do, and goes on.
void SettleDrafts(const engine::Path& parent);

/// The ids of the folders in `parent`; none if it is missing. Other folders are logged and skipped.
std::vector<std::int64_t> NumberedFolders(const engine::Path& parent);

}  // namespace atlas
