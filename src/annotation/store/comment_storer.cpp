/*
 * Keeps a note's working state beside the record last read or saved, and moves data between the
 * two. `SaveComment` builds a new record from both and commits it with its summary and pictures,
 * and `Adopt` makes a record the current state after a load, a save or a failed save. Lists can be
 * filled from the summary alone, through `LoadAbbrieve`. Failures reach the caller as exceptions,
 * except in `LoadThumbnail`, which gives null.
 */
#include "annotation/store/comment_storer.h"

#include <chrono>

#include "annotation/store/file_batch.h"
#include "shell/files/file_helpers.h"
#include "shell/services/tavelin_names.h"

namespace atlas {
namespace {

// Counts steps of 100 nanoseconds since 1601, the form of a Windows file time. The start of 1970
// gives 116444736000000000. The sum takes the finer unit of its two terms, so the seconds are
// scaled without a cast.
std::string FileTimeNow() {
    using Steps = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr std::chrono::seconds kFrom1601To1970{11'644'473'600};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string((std::chrono::duration_cast<Steps>(now) + kFrom1601To1970).count());
}

}  // namespace

/// Holds a copy, so that nothing done to an open note reaches the storer before it is saved.
class CommentStorerJson::ObjCommentDisk : public IObjCommentStore {
public:
    explicit ObjCommentDisk(SObjComment comment) : m_comment(std::move(comment)) {}

    const std::string& ObjName() const override { return m_comment.obj_name; }
    const std::vector<SSubComment>& subComments() const override { return m_comment.sub_comments; }
    const std::vector<StrokeState>& Strokes() const override { return m_comment.strokes; }
    std::string PngFile() const override {
        return TavelinNames::ID2Graffiti2FullPath(m_comment.png_file);
    }

private:
    SObjComment m_comment;
};

CommentStorerJson::CommentStorerJson() : m_id(std::to_string(Utility::NewGUID())) {}

void CommentStorerJson::Add(std::string comment, CommentType type) {
    m_comment = std::move(comment);
    m_type = type;
}

std::shared_ptr<engine::Texture> CommentStorerJson::GetAbbrieveImg() {
    // Read on first use and then kept. A failed read leaves null, so the next call tries again.
    if (!m_abbrieve_texture && !m_saved_comment.abbrieve_png.empty()) {
        m_abbrieve_texture =
            LoadThumbnail(TavelinNames::ID2Graffiti2FullPath, m_saved_comment.abbrieve_png);
    }
    return m_abbrieve_texture;
}

std::string CommentStorerJson::Path() const {
    return TavelinNames::ID2GraffitiPath(m_id);
}

void CommentStorerJson::Save() {
    try {
        // Replaces the stores of the open note by copies of what was written.
        Adopt(SaveComment());
    } catch (...) {
        // Goes back to the last saved record, so whatever was set since then is dropped. The
        // argument is a copy, which lets `Adopt` overwrite the member it came from.
        Adopt(m_saved_comment);
        throw;
    }
}

SComment CommentStorerJson::SaveComment() {
    // Starts from the last record, so that whatever is not set below is carried over.
    SComment record = m_saved_comment;
    record.comment = m_comment;
    record.type = m_type;
    record.edit_time = FileTimeNow();
    record.mediator_state = m_mediator_state;
    record.enviroment_state = m_camera_states;
    record.abbrieve_png = TavelinNames::ID2GraffitiPathRelative(m_id) + PNG_FILE;

    FileBatch files;
    // Each store adds its own files to the batch and returns its part of the record, so this must
    // come before the record is turned into JSON.
    for (const auto& store : m_obj_stores) record.Merge(store->Save(*this, files));
    if (m_abbrieve_texture)
        files.Add(Path() + PNG_FILE, EncodePng(m_abbrieve_texture->ToPicture()));
    const std::string json = ToJson(record);
    files.Add(Path() + COMMENT_JSON, json);
    // Converts to the base type, so only the summary's fields are written.
    files.Add(Path() + ABS_JSON, ToJson<AbbrieveSComment>(record));
    files.Commit();
    engine::LogInfo("SaveComment :{}{} {}", Path(), PNG_FILE, json);
    return record;
}

void CommentStorerJson::Load() {
    Adopt(ReadRecord<SComment>(Path() + COMMENT_JSON));
}

void CommentStorerJson::LoadAbbrieve() {
    const std::string summary = Path() + ABS_JSON;
    try {
        // Only the summary part is filled and the rest keeps its defaults, so no object stores
        // exist until `Load`.
        Adopt({ReadRecord<AbbrieveSComment>(summary)});
    } catch (const engine::FileError& error) {
        // A missing summary leaves the note unlisted, as a save that was never finished does; a
        // damaged one must not hide a note that is whole.
        std::error_code ignored;
        // If the check itself fails it gives false, and the first error is passed on.
        if (!std::filesystem::exists(summary, ignored)) throw;
        engine::LogError("{}; the note is listed from its record", error.what());
        SComment listed;
        // Takes only the summary's part of the full record, so the note is listed as if its
        // summary had been read.
        static_cast<AbbrieveSComment&>(listed) = ReadRecord<SComment>(Path() + COMMENT_JSON);
        Adopt(std::move(listed));
    }
}

void CommentStorerJson::Adopt(SComment record) {
    m_comment = record.comment;
    m_type = record.type;
    // Dropped, so that the next request reads the picture that belongs to the adopted record.
    m_abbrieve_texture = nullptr;
    m_mediator_state = record.mediator_state;
    m_camera_states = record.enviroment_state;
    m_obj_stores.clear();
    for (const SObjComment& object : record.obj_comments) {
        m_obj_stores.push_back(std::make_shared<ObjCommentDisk>(object));
    }
    // Moved from last, because everything above still reads `record`.
    m_saved_comment = std::move(record);
}

void CommentStorerJson::Delete() {
    std::error_code error;
    if (!std::filesystem::exists(Path(), error)) throw engine::FileError(Path(), "is gone already");
    // The summary goes first, since a note without one is not listed: a deletion cut short leaves
    // no half-deleted note in the list. If this step fails, the rest of the folder is left alone.
    std::filesystem::remove(Path() + ABS_JSON, error);
    if (!error) std::filesystem::remove_all(Path(), error);
    if (error) throw engine::FileError(Path(), error.message());
}

std::shared_ptr<engine::Texture> LoadThumbnail(std::string (*full_path)(std::string_view),
                                               std::string_view relative) {
    try {
        return std::make_shared<engine::Texture>(engine::ReadPicture(full_path(relative)),
                                                 engine::TextureOptions{.mipmaps = true});
    } catch (const engine::FileError& error) {
        engine::LogError("{}", error.what());
        return nullptr;
    }
}

}  // namespace atlas
