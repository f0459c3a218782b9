#include "annotation/store/file_batch.h"

#include <algorithm>
#include <cassert>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace atlas {
namespace {

constexpr std::string_view kDraftEnding = ".new";
/// Names the files of a batch that is moving in, one a line.
constexpr std::string_view kMovingList = ".moving";

engine::Path DraftOf(engine::Path path) {
    return path += kDraftEnding;
}

/// Moves in the rest of a batch that had begun to move in. Throws `engine::FileError`, and then
/// leaves what a later try needs.
void FinishMoving(const engine::Path& folder) {
    std::error_code ignored;
    const engine::Path list = folder / kMovingList;
    if (!std::filesystem::exists(list, ignored)) return;
    std::istringstream names(engine::ReadFile(list));
    int moved = 0;
    for (std::string name; std::getline(names, name);) {
        const engine::Path path = engine::JoinInside(folder, name);
        if (path.parent_path() != folder) throw engine::FileError(list, "names " + name);
        if (!std::filesystem::exists(DraftOf(path), ignored)) continue;
        engine::RenameDurably(DraftOf(path), path);
        ++moved;
    }
    if (moved > 0) engine::LogInfo("{}: a save that was cut short is finished", folder.string());
    std::filesystem::remove(list, ignored);
}

void SettleFolder(const engine::Path& folder) {
    std::error_code ignored;
    const engine::Path list = folder / kMovingList;
    if (std::filesystem::exists(list, ignored)) FinishMoving(folder);
    std::filesystem::remove(list, ignored);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        // Drafts of a batch that never began to move in, and those of single atomic writes.
        if (name.ends_with(kDraftEnding) || (name.starts_with('.') && name.ends_with(".tmp"))) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
    engine::RemoveEmptyFolder(folder);
}

}  // namespace

FileBatch::~FileBatch() {
    // Those that have begun to move in are finished by the next batch in the folder, or the next
    // start, so that no mix of old and new files stays.
    if (m_moving) return;
    std::error_code ignored;
    if (!m_waiting.empty())
        std::filesystem::remove(m_waiting.front().parent_path() / kMovingList, ignored);
    for (const engine::Path& path : m_waiting) {
        std::filesystem::remove(DraftOf(path), ignored);
        // Succeeds only for a folder that was made for this batch and has stayed empty.
        engine::RemoveEmptyFolder(path.parent_path());
    }
}

void FileBatch::Add(const engine::Path& path, std::string_view bytes) {
    if (std::filesystem::is_directory(path)) throw engine::FileError(path, "is a folder");
    // An earlier batch that failed while it moved in is finished first, as its drafts would
    // otherwise be overwritten.
    if (m_waiting.empty()) FinishMoving(path.parent_path());
    if (std::ranges::find(m_waiting, path) == m_waiting.end()) m_waiting.push_back(path);
    engine::WriteFileAtomically(DraftOf(path), bytes);
}

void FileBatch::Commit() {
    if (m_waiting.empty()) return;
    const engine::Path folder = m_waiting.front().parent_path();
    std::string names;
    for (const engine::Path& path : m_waiting) {
        assert(path.parent_path() == folder);
        names += path.filename().string() + "\n";
    }
    engine::WriteFileAtomically(folder / kMovingList, names);
    m_moving = true;
    while (!m_waiting.empty()) {
        engine::RenameDurably(DraftOf(m_waiting.front()), m_waiting.front());
        m_waiting.erase(m_waiting.begin());
    }
    std::error_code ignored;
    std::filesystem::remove(folder / kMovingList, ignored);
    m_moving = false;
}

void SettleDrafts(const engine::Path& parent) {
    for (const std::int64_t id : NumberedFolders(parent)) {
        try {
            SettleFolder(parent / std::to_string(id));
        } catch (const std::exception& error) {
            engine::LogError("{}", error.what());
        }
    }
}

std::vector<std::int64_t> NumberedFolders(const engine::Path& parent) {
    std::vector<std::int64_t> ids;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(parent, ignored)) {
        if (!entry.is_directory(ignored)) continue;
        const std::string name = entry.path().filename();
        const auto id = engine::ParseInt64(name);
        if (id && std::to_string(*id) == name) {
            ids.push_back(*id);
        } else {
            engine::LogError("{} is not named by a number \n skip", entry.path().string());
        }
    }
    return ids;
}

}  // namespace atlas
