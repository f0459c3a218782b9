#include "annotation/store/file_batch.h"

#include <algorithm>

#include "engine/core/text.h"

namespace atlas {
namespace {

Path DraftOf(Path path) {
    return path += ".new";
}

}  // namespace

FileBatch::~FileBatch() {
    std::error_code ignored;
    for (const Path& path : m_waiting) {
        std::filesystem::remove(DraftOf(path), ignored);
        // Succeeds only for a folder that was made for this batch and has stayed empty.
        std::filesystem::remove(path.parent_path(), ignored);
    }
}

void FileBatch::Add(const Path& path, std::string_view bytes) {
    if (std::filesystem::is_directory(path)) throw FileError(path, "is a folder");
    if (std::ranges::find(m_waiting, path) == m_waiting.end()) m_waiting.push_back(path);
    WriteFileAtomically(DraftOf(path), bytes);
}

void FileBatch::Commit() {
    while (!m_waiting.empty()) {
        RenameDurably(DraftOf(m_waiting.front()), m_waiting.front());
        m_waiting.erase(m_waiting.begin());
    }
}

std::vector<std::int64_t> NumberedFolders(const Path& parent) {
    std::vector<std::int64_t> ids;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(parent, ignored)) {
        if (!entry.is_directory(ignored)) continue;
        const std::string name = entry.path().filename();
        const auto id = ParseInt64(name);
        if (id && std::to_string(*id) == name) {
            ids.push_back(*id);
        } else {
            LogError("{} is not named by a number \n skip", entry.path().string());
        }
    }
    return ids;
}

}  // namespace atlas
