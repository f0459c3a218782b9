#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace atlas::engine {

using Path = std::filesystem::path;

/// Its message names the path and the cause.
class FileError : public std::runtime_error {
public:
    FileError(const Path& path, std::string_view cause);
};

/// The file's bytes. Throws `FileError`, also for anything but an ordinary file (or a link to one),
/// so that a pipe in its place cannot hang the caller.
std::string ReadFile(const Path& path);

/// Replaces the file, making its folder if need be, so that even a power cut leaves it wholly old
/// or wholly new. Through a symbolic link the file that it leads to is replaced, and the link
/// stays. Throws `FileError`, and the old file is then untouched.
void WriteFileAtomically(const Path& path, std::string_view bytes);

/// Removes the drafts that `WriteFileAtomically` left in the folder when a run of the app was
/// stopped inside it; those of a run that is still going are kept. For the start.
void ClearDrafts(const Path& folder);

/// Removes the folder if it is empty, but never a symbolic link to one. Gives whether it went.
bool RemoveEmptyFolder(const Path& folder);

/// Renames within one file system and makes the change durable. Throws `FileError`.
void RenameDurably(const Path& from, const Path& to);

/// Fills `folder` once, whole: `fill` writes into a draft folder beside it, whose files are then
/// made durable and which takes the folder's name in one step. So a folder that exists is complete,
/// and a run that was cut short, or failed, leaves no folder and fills it again next time. A draft
/// left by such a run is cleared first. Gives false, and does nothing else, if `folder` exists.
/// Throws `FileError`, or what `fill` throws, after removing the draft.
bool SeedFolder(const Path& folder, const std::function<void(const Path& draft)>& fill);

/// Is told the destination before each of the calls above changes anything. Tests throw from
/// it, or end the process, to see what a failing disk would do.
void SetWriteProbe(std::function<void(const Path&)> probe);
/// Tells the probe of a change to `destination` that is made other than by the calls above.
void TellWriteProbe(const Path& destination);

/// `root / relative`, for a name that came from outside. Throws `FileError` if it is absolute or
/// climbs out of `root`.
Path JoinInside(const Path& root, std::string_view relative);

/// A fresh folder that is removed, with all in it, when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& Get() const { return m_path; }
    Path operator/(const Path& relative) const { return m_path / relative; }

private:
    Path m_path;
};

/// Where the app reads and writes. None ends with a separator.
struct Folders {
    /// The shipped content; read only.
    Path package;
    /// The user's work and installed books.
    Path data;
    Path cache;
    /// Preferences and the settings file.
    Path config;
    /// The log.
    Path state;
    /// The album, for clips and for pictures.
    Path videos, pictures;

    /// The desktop's usual places.
    static Folders Standard();
    /// Everything that is written goes below `root`, the user's work directly into it.
    static Folders Under(const Path& root);

    /// The folders in force. Until some are set, only `package` is filled in.
    static const Folders& Current();
    static void SetCurrent(Folders folders);
};

}  // namespace atlas::engine
