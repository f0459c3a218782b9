#pragma once

#include "annotation/store/obj_comment.h"

namespace atlas {

/// One note on disk. To save, hand it the five things below and call `Save`.
class ICommentStorer {
public:
    using ObjStores = std::vector<std::shared_ptr<IObjCommentStore>>;

    virtual ~ICommentStorer() = default;

    virtual void Add(std::string comment, CommentType type) = 0;
    virtual void Add(ObjStores obj_stores) = 0;
    virtual void Add(MediatorState state) = 0;
    virtual void Add(std::shared_ptr<engine::Texture> screenshot) = 0;
    virtual void Add(StrokeEnviroments enviroments) = 0;

    virtual const std::string& GetComment() const = 0;
    virtual CommentType GetCommentType() const = 0;
    /// Read on first use; null when it cannot be.
    virtual std::shared_ptr<engine::Texture> GetAbbrieveImg() = 0;
    virtual const ObjStores& GetObjComments() const = 0;
    virtual const MediatorState& GetMediatorState() const = 0;
    virtual const StrokeEnviroments& GetEnviorment() const = 0;

    // These four throw `FileError`.

    /// Keeps the records of stored objects that were not handed in. After a failure every file is
    /// whole, and the storer has forgotten what it was handed.
    virtual void Save() = 0;
    /// Always reads the disk. After a failure the storer is as it was.
    virtual void Load() = 0;
    /// Reads only what the list shows.
    virtual void LoadAbbrieve() = 0;
    virtual void Delete() = 0;

    /// A signed 64-bit number in decimal.
    virtual const std::string& id() const = 0;
};

/// A folder with "comment.json", "abbrieve.json", "abbrieve.png" and a picture for each object.
/// The list goes by "abbrieve.json", which therefore comes last and goes first.
class CommentStorerJson : public ICommentStorer {
public:
    static constexpr char ABS_JSON[] = "/abbrieve.json", COMMENT_JSON[] = "/comment.json",
                          PNG_FILE[] = "/abbrieve.png";

    /// A new note, with a fresh id.
    CommentStorerJson();
    explicit CommentStorerJson(std::string id) : m_id(std::move(id)) {}

    void Add(std::string comment, CommentType type) override;
    void Add(ObjStores obj_stores) override { m_obj_stores = std::move(obj_stores); }
    void Add(MediatorState state) override { m_mediator_state = std::move(state); }
    void Add(std::shared_ptr<engine::Texture> shot) override {
        m_abbrieve_texture = std::move(shot);
    }
    void Add(StrokeEnviroments views) override { m_camera_states = std::move(views); }

    const std::string& GetComment() const override { return m_comment; }
    CommentType GetCommentType() const override { return m_type; }
    std::shared_ptr<engine::Texture> GetAbbrieveImg() override;
    const ObjStores& GetObjComments() const override { return m_obj_stores; }
    const MediatorState& GetMediatorState() const override { return m_mediator_state; }
    const StrokeEnviroments& GetEnviorment() const override { return m_camera_states; }

    void Save() override;
    void Load() override;
    void LoadAbbrieve() override;
    void Delete() override;
    const std::string& id() const override { return m_id; }
    /// The note's folder.
    std::string Path() const;

private:
    class ObjCommentDisk;

    SComment SaveComment();
    /// Takes every field from the record as it stands on disk.
    void Adopt(SComment record);

    std::string m_id;
    std::string m_comment;
    CommentType m_type = CommentType::Title;
    std::shared_ptr<engine::Texture> m_abbrieve_texture;
    ObjStores m_obj_stores;
    MediatorState m_mediator_state;
    StrokeEnviroments m_camera_states;
    SComment m_saved_comment;
};

/// A record file; the error names the path. Throws `FileError`.
template <class Record>
Record ReadRecord(const engine::Path& path) {
    const std::string text = engine::ReadFile(path);
    try {
        return FromJson<Record>(text);
    } catch (const std::exception& error) {
        throw engine::FileError(path, error.what());
    }
}

/// A stored picture that is to be shown small: `full_path` turns `relative` into its path. Logs
/// and gives null when that is refused or cannot be read.
std::shared_ptr<engine::Texture> LoadThumbnail(std::string (*full_path)(std::string_view),
                                               std::string_view relative);

}  // namespace atlas
