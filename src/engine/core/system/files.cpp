/*
 * Reads and replaces files so that a crash or a power cut cannot leave half of one, and works out
 * the folders that the app uses. Writers fill a draft beside the destination, sync it and rename
 * it into place, after telling the probe. Drafts carry recognisable names, by which a later run
 * finds and removes what a stopped one left. The probe and the current folders are shared by the
 * whole process.
 */
#include "engine/core/system/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <system_error>

#include "engine/core/text.h"

namespace atlas::engine {
namespace {

constexpr const char* kAppFolder = "meridian-atlas";

std::function<void(const Path&)> g_writeProbe;

// Call it straight after the failed system call, before anything else can overwrite errno.
[[noreturn]] void ThrowLastError(const Path& path) {
    throw FileError(path, std::generic_category().message(errno));
}

class Descriptor {
public:
    // A failed open leaves -1, which callers check through Get. O_CLOEXEC keeps the descriptor
    // from programs started later, and the mode counts only when O_CREAT makes a file.
    Descriptor(const Path& path, int flags) : m_fd(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_fd; }

private:
    int m_fd;
};

Path FolderOf(const Path& path) {
    // A bare name such as "a.txt" has an empty parent, which could not be opened as a folder.
    return path.has_parent_path() ? path.parent_path() : Path(".");
}

void RenameAndSync(const Path& from, const Path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) ThrowLastError(to);
    // The new file is in place by now; some file systems cannot sync a folder, and that is no loss.
    const Descriptor folder(FolderOf(to), O_RDONLY | O_DIRECTORY);
    // The rename is an entry in the folder, so the folder must be synced for the new name to
    // survive a power cut.
    if (folder.Get() >= 0) ::fsync(folder.Get());
}

Path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? Path(home) : std::filesystem::current_path();
}

Path XdgFolder(const char* variable, const char* below_home) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value falls back to the place below home.
    return value && *value == '/' ? Path(value) : Home() / below_home;
}

/// One of the user's named folders, which the desktop lists as `KEY="$HOME/Name"`.
Path UserFolder(std::string_view key, const char* below_home) {
    const Path list = XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs";
    try {
        for (const std::string& line : Split(ReadFile(list), "\n")) {
            // The key stands before the first quote and the folder between the first and the
            // second. With a home of /home/me, `XDG_VIDEOS_DIR="$HOME/Films"` gives
            // /home/me/Films.
            const auto pieces = Split(line, "\"");
            if (pieces.size() < 3 || Trim(pieces[0]) != fmt::format("{}=", key)) continue;
            Path folder = ReplaceAll(pieces[1], "$HOME", Home().string());
            if (folder.is_absolute()) return folder;
        }
    } catch (const FileError&) {
        LogTrace("No list of user folders at {}", list.string());
    }
    return Home() / below_home;
}

/// Programs live in build/<preset>/bin, the package in build/package.
Path PackageBesideProgram() {
    std::error_code ignored;
    const Path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // Three steps up from build/debug/bin/app is build. If the link cannot be read, the result is
    // the relative path "package".
    return program.parent_path().parent_path().parent_path() / "package";
}

Folders& CurrentFolders() {
    static Folders folders{.package = PackageBesideProgram()};
    return folders;
}

}  // namespace

FileError::FileError(const Path& path, std::string_view cause)
    : std::runtime_error(fmt::format("{}: {}", path.string(), cause)) {}

std::string ReadFile(const Path& path) {
    // Without waiting, which a pipe or a device in the file's place would have it do for ever.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (file.Get() < 0) ThrowLastError(path);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) ThrowLastError(path);
    // The check is made on the open descriptor, so what was checked is also what is read.
    if (!S_ISREG(status.st_mode)) throw FileError(path, "is no ordinary file");
    std::string bytes;
    // The size is only a hint: the loop reads until the end, so a file that grows meanwhile still
    // comes whole.
    bytes.reserve(status.st_size);
    char block[1 << 16];
    for (;;) {
        const ssize_t count = ::read(file.Get(), block, sizeof block);
        if (count == 0) return bytes;
        if (count > 0) bytes.append(block, count);
        if (count < 0 && errno != EINTR) ThrowLastError(path);
    }
}

namespace {

/// What the path leads to through any symbolic links, followed no further than the system would.
Path Unlinked(Path path) {
    constexpr int kMostLinks = 40;
    std::error_code error;
    for (int hops = 0; hops < kMostLinks && std::filesystem::is_symlink(path, error); ++hops) {
        const Path target = std::filesystem::read_symlink(path, error);
        if (error) break;
        // A relative target counts from the link's own folder: a link a/x to ../b/y gives
        // a/../b/y.
        path = target.is_absolute() ? target : FolderOf(path) / target;
    }
    return path;
}

}  // namespace

void WriteFileAtomically(const Path& path, std::string_view bytes) {
    if (g_writeProbe) g_writeProbe(path);
    // Through a link, the file that it leads to.
    const Path target = Unlinked(path);
    std::error_code error;
    std::filesystem::create_directories(FolderOf(target), error);
    if (error) throw FileError(target, error.message());

    static std::atomic<int> serial = 0;
    // The draft lies in the target's folder because a rename cannot cross file systems. Process
    // and serial keep concurrent writers apart, and ClearDrafts relies on this pattern.
    const Path draft = FolderOf(target) / fmt::format(".{}-{}.tmp", ::getpid(), ++serial);
    try {
        const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        if (file.Get() < 0) ThrowLastError(target);
        while (!bytes.empty()) {
            const ssize_t count = ::write(file.Get(), bytes.data(), bytes.size());
            // One write may take only part of the bytes; the rest goes in the next round.
            if (count > 0) bytes.remove_prefix(count);
            if (count < 0 && errno != EINTR) ThrowLastError(target);
        }
        // The contents must reach the disk before the rename, or a power cut could leave the new
        // name on missing data.
        if (::fsync(file.Get()) != 0) ThrowLastError(target);
        RenameAndSync(draft, target);
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
}

void ClearDrafts(const Path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        // Named ".<process>-<serial>.tmp".
        const std::string name = entry.path().filename();
        if (!name.starts_with('.') || !name.ends_with(".tmp")) continue;
        // Drops the leading dot and ".tmp": ".812-3.tmp" gives "812" and "3". For the bare name
        // ".tmp" the length wraps round to the whole remainder, which has no dash and is skipped.
        const std::vector<std::string> parts = Split(name.substr(1, name.size() - 5), "-");
        const std::optional<int> process = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
        // Zero and negative numbers would make kill address process groups.
        if (!process || *process <= 0 || !ParseInt(parts[1])) continue;
        // Signal 0 sends nothing and only asks whether the process exists. Any error but ESRCH,
        // such as a lack of permission, leaves the draft alone.
        if (::kill(*process, 0) == 0 || errno != ESRCH) continue;
        LogInfo("{} was left by a run that was stopped, and goes", entry.path().string());
        ::unlink(entry.path().c_str());
    }
}

bool RemoveEmptyFolder(const Path& folder) {
    std::error_code ignored;
    // The link test is needed because is_directory follows links.
    return !std::filesystem::is_symlink(folder, ignored) &&
           std::filesystem::is_directory(folder, ignored) &&
           std::filesystem::is_empty(folder, ignored) && std::filesystem::remove(folder, ignored);
}

void RenameDurably(const Path& from, const Path& to) {
    if (g_writeProbe) g_writeProbe(to);
    RenameAndSync(from, to);
}

bool SeedFolder(const Path& folder, const std::function<void(const Path& draft)>& fill) {
    // The name is fixed, so that the next run finds the draft of one that was cut short.
    const Path draft = FolderOf(folder) / fmt::format(".{}.seeding", folder.filename().string());
    std::error_code error;
    std::filesystem::remove_all(draft, error);
    if (error) throw FileError(draft, error.message());
    // symlink_status does not follow links, so even a dangling link counts as an existing folder.
    if (std::filesystem::exists(std::filesystem::symlink_status(folder))) return false;
    try {
        std::filesystem::create_directories(draft, error);
        if (error) throw FileError(draft, error.message());
        fill(draft);
        // The files are durable already; the folders' entries of them are made so too.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(draft)) {
            if (!entry.is_directory()) continue;
            const Descriptor inner(entry.path(), O_RDONLY | O_DIRECTORY);
            if (inner.Get() >= 0) ::fsync(inner.Get());
        }
        const Descriptor top(draft, O_RDONLY | O_DIRECTORY);
        if (top.Get() >= 0) ::fsync(top.Get());
        RenameDurably(draft, folder);
        return true;
    } catch (...) {
        // Reports through the error code, so a failed clean-up cannot replace the exception in
        // flight.
        std::filesystem::remove_all(draft, error);
        throw;
    }
}

void SetWriteProbe(std::function<void(const Path&)> probe) {
    g_writeProbe = std::move(probe);
}

void TellWriteProbe(const Path& destination) {
    if (g_writeProbe) g_writeProbe(destination);
}

Path JoinInside(const Path& root, std::string_view relative) {
    // Normalising brings any climb to the front: "a/../b" becomes "b", but "a/../../b" becomes
    // "../b". A null character is refused because system calls would end the path there.
    const Path inner = Path(relative).lexically_normal();
    if (inner.is_absolute() || relative.find('\0') != std::string_view::npos ||
        (!inner.empty() && *inner.begin() == "..")) {
        throw FileError(relative, "leads out of " + root.string());
    }
    return root / inner;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "atlas-XXXXXX";
    // mkdtemp makes the folder and writes the chosen name over the X's in place.
    if (!::mkdtemp(pattern.data())) ThrowLastError(pattern);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

Folders Folders::Standard() {
    return {.package = PackageBesideProgram(),
            .data = XdgFolder("XDG_DATA_HOME", ".local/share") / kAppFolder,
            .cache = XdgFolder("XDG_CACHE_HOME", ".cache") / kAppFolder,
            .config = XdgFolder("XDG_CONFIG_HOME", ".config") / kAppFolder,
            .state = XdgFolder("XDG_STATE_HOME", ".local/state") / kAppFolder,
            .videos = UserFolder("XDG_VIDEOS_DIR", "Videos") / "Meridian Atlas",
            .pictures = UserFolder("XDG_PICTURES_DIR", "Pictures") / "Meridian Atlas"};
}

Folders Folders::Under(const Path& root) {
    // Appending "" and then taking the parent drops a trailing separator, so "/tmp/a" and
    // "/tmp/a/" both give "/tmp/a".
    const Path base = (std::filesystem::absolute(root) / "").lexically_normal().parent_path();
    return {.package = PackageBesideProgram(),
            .data = base,
            .cache = base / "cache",
            .config = base,
            .state = base,
            .videos = base / "album",
            .pictures = base / "album"};
}

const Folders& Folders::Current() {
    return CurrentFolders();
}

void Folders::SetCurrent(Folders folders) {
    // Assigns in place, so references from Current stay valid and show the new folders.
    CurrentFolders() = std::move(folders);
}

}  // namespace atlas::engine
