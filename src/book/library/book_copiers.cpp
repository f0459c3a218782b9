/*
 * Installs parts of a book in three stages: look in the data folder, copy from the package to the
 * cache, move the result into place. DownFiles starts the coroutine Copy and lists it in a shared
 * map while it is unfinished, which is how a second request for the same thing is turned away. The
 * subclasses supply the paths and the transfer, and the folder of texts also its own test and
 * move. Since only whole copies are moved, presence at the destination is taken as proof of
 * installation.
 */
#include "book/library/book_copiers.h"

#include <vector>

#include "engine/core/async/workers.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "shell/startup/app_life.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;

// Each is appended to the book's stem: "a" gives a.txt, a.xml, a.scripts.xml and a_key.txt. The
// book counts as whole only when all of them have arrived.
constexpr const char* kTextSuffixes[] = {".txt", ".xml", ".scripts.xml", "_key.txt"};

/// The names come from a book's own files, so they must not lead out of its folder.
engine::Path InBook(const engine::Path& root, const std::string& url, const std::string& file) {
    return engine::JoinInside(engine::JoinInside(root, url), file);
}

engine::Path FaceIn(const engine::Path& root, const std::string& file) {
    return InBook(root, "faces", file + ".png");
}

engine::Path WithoutSeparator(const engine::Path& path) {
    // A path such as "a/b/" has no file name, and its parent path is "a/b". Left as it was,
    // MoveAnywhere would create the destination itself instead of its parent, and would put the
    // draft inside it.
    return path.has_filename() ? path : path.parent_path();
}

/// Whether a transfer brought its file. It is waited for to its end, whatever it fails with, so
/// that no transfer still runs once its copy has been given up.
engine::Task<bool> Arrival(engine::Future<bool> transfer) {
    co_await GetAwaiter(transfer);
    try {
        co_return transfer.Get();
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        co_return false;
    }
}

void RemoveQuietly(const engine::Path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

/// Moves a file, or a folder of files. No rename crosses file systems, so when it fails the whole
/// is copied to a draft beside `to`, and that is renamed.
void MoveAnywhere(const engine::Path& from, const engine::Path& to) {
    fs::create_directories(to.parent_path());
    try {
        return engine::RenameDurably(from, to);
    } catch (const engine::FileError& error) {
        engine::LogInfo("{}; copying it there instead", error.what());
    }

    if (fs::is_directory(from)) {
        const engine::Path draft = to.string() + ".partial";
        // Files left in the draft by an interrupted attempt would otherwise be installed along
        // with the new ones.
        RemoveQuietly(draft);
        try {
            // Entries are read as files, so the folder must not contain subfolders.
            for (const engine::Path& file : fs::directory_iterator(from)) {
                engine::WriteFileAtomically(draft / file.filename(), engine::ReadFile(file));
            }
            // Draft and destination share a parent, so this rename stays on one file system and
            // the folder appears there complete or not at all.
            engine::RenameDurably(draft, to);
        } catch (...) {
            RemoveQuietly(draft);
            throw;
        }
    } else {
        engine::WriteFileAtomically(to, engine::ReadFile(from));
    }
    // The source goes last, once the destination is in place. If it cannot be removed, the move
    // still counts as done.
    RemoveQuietly(from);
}

}  // namespace

Installed DownTemplate::DownFiles(const std::string& url, const std::string& file) const {
    // Copy runs up to its first wait before Spawn returns, so its check for a copy under way
    // happens before this one is listed and does not find itself. A request turned away there is
    // already done, and leaves the entry of the running copy alone.
    Installed copy = engine::Spawn(Copy(shared_from_this(), url, file));
    if (!copy.Done()) {
        const std::string key = url + file;
        down_loading_books->emplace(key, copy);
        // The entry goes whether the copy succeeded or failed, so a failed one can be asked for
        // again.
        copy.Then([key](const Installed&) { down_loading_books->erase(key); });
    }
    return copy;
}

std::optional<Installed> DownTemplate::UnderWay(const std::string& url, const std::string& file) {
    const auto found = down_loading_books->find(url + file);
    if (found == down_loading_books->end()) return std::nullopt;
    return found->second;
}

engine::Task<std::optional<engine::Path>> DownTemplate::Copy(
    std::shared_ptr<const DownTemplate> self, std::string url, std::string file) {
    const engine::Path dest = self->Dest(url, file);
    if (self->DestExist(dest)) co_return dest;
    if (UnderWay(url, file)) throw AlreadyDowning();

    const engine::Path temp = self->Temp(url, file);
    const bool whole = co_await self->DownPure(url, temp, file);
    if (!whole) co_return std::nullopt;

    // The move may have to copy whole files, so it runs on a worker. The lambda holds the copier
    // by shared_ptr to keep it alive until then.
    const auto move =
        engine::Workers::Run([self, temp, dest] { return self->MoveTempToDest(temp, dest); });
    const bool moved = co_await move;
    if (!moved) co_return std::nullopt;
    co_return dest;
}

bool DownTemplate::DestExist(const engine::Path& dest) const {
    // With an error code the test does not throw, and a path that cannot be examined counts as not
    // installed.
    std::error_code unreadable;
    return fs::is_regular_file(dest, unreadable);
}

bool DownTemplate::MoveTempToDest(const engine::Path& temp, const engine::Path& dest) const {
    MoveAnywhere(temp, dest);
    return true;
}

// A file error becomes false here. Any other exception fails the future, and Arrival turns that
// into false as well.
engine::Future<bool> DownTemplate::DownFile(const engine::Path& file_url,
                                            const engine::Path& file_dest_path) {
    return engine::Workers::Run([file_url, file_dest_path] {
        try {
            engine::WriteFileAtomically(file_dest_path, engine::ReadFile(file_url));
        } catch (const engine::FileError& error) {
            engine::LogError("{} {} {}", error.what(), file_url.string(), file_dest_path.string());
            return false;
        }
        engine::LogInfo("Download saved to: {}\r\n",
                        engine::ReplaceAll(file_dest_path.string(), "/", "\\"));
        return true;
    });
}

// The file name plays no part, because the whole folder is the unit that is installed.
engine::Path DownTxtCollection::Dest(const std::string& url, const std::string&) const {
    return engine::JoinInside(engine::Folders::Current().data, url);
}

engine::Path DownTxtCollection::Temp(const std::string& url, const std::string&) const {
    return engine::JoinInside(engine::Folders::Current().cache, url);
}

bool DownTxtCollection::DestExist(const engine::Path& dest) const {
    std::error_code unreadable;
    return fs::is_directory(dest, unreadable);
}

engine::Task<bool> DownTxtCollection::DownPure(std::string url, engine::Path temp,
                                               std::string file) const {
    // Whatever a killed run left here would be installed for good.
    fs::remove_all(temp);

    // All transfers are started before the first is waited for, so they can overlap.
    std::vector<engine::Future<bool>> transfers;
    for (const char* suffix : kTextSuffixes) {
        const std::string name = file + suffix;
        transfers.push_back(DownFile(InBook(engine::Folders::Current().package, url, name),
                                     engine::JoinInside(temp, name)));
    }
    // Even after a failure: a transfer still running would bring the folder back.
    bool whole = true;
    for (const engine::Future<bool>& transfer : transfers) {
        // The wait has a statement of its own: to the right of the && it would be skipped after
        // the first failure.
        const bool arrived = co_await Arrival(transfer);
        whole = whole && arrived;
    }

    engine::LogError("down laod {}+{} {}", url, file, whole ? "success" : "failed");
    if (!whole) RemoveQuietly(temp);
    co_return whole;
}

bool DownTxtCollection::MoveTempToDest(const engine::Path& temp, const engine::Path& dest) const {
    // The plain rename fails for the first book, whose parent folder does not exist yet.
    for (const auto move : {engine::RenameDurably, MoveAnywhere}) {
        try {
            move(WithoutSeparator(temp), WithoutSeparator(dest));
            engine::LogInfo("Move {} to {}", temp.string(), dest.string());
            return true;
        } catch (const std::runtime_error& error) {
            // A failed rename is only logged, and the loop goes on to MoveAnywhere. When that
            // fails too, the result is false and Copy reports no path.
            engine::LogError("{}", error.what());
        }
    }
    return false;
}

// Covers of all books share one folder, and the url only locates the source: stem "x" is read from
// the book's folder as x.png and lands in faces/x.png.
engine::Path DownFace::Dest(const std::string&, const std::string& file) const {
    return FaceIn(engine::Folders::Current().data, file);
}

engine::Path DownFace::Temp(const std::string&, const std::string& file) const {
    return FaceIn(engine::Folders::Current().cache, file);
}

engine::Task<bool> DownFace::DownPure(std::string url, engine::Path temp, std::string file) const {
    const auto transfer =
        DownFile(InBook(engine::Folders::Current().package, url, file + ".png"), temp);
    co_return co_await Arrival(transfer);
}

// A script keeps the same relative place in the package, the cache and the data folder.
engine::Path DownScripter::Dest(const std::string& url, const std::string& file) const {
    return InBook(engine::Folders::Current().data, url, file);
}

engine::Path DownScripter::Temp(const std::string& url, const std::string& file) const {
    return InBook(engine::Folders::Current().cache, url, file);
}

engine::Task<bool> DownScripter::DownPure(std::string url, engine::Path temp,
                                          std::string file) const {
    const auto transfer = DownFile(InBook(engine::Folders::Current().package, url, file), temp);
    co_return co_await Arrival(transfer);
}

}  // namespace atlas
