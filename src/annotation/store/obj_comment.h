#pragma once

#include "engine/render/materials/texture.h"
#include "engine/scene/scene_object.h"
#include "records/records.h"

/// One object's part of a note, on its way between a painter and the disk.
namespace atlas {

class FileBatch;
class ICommentStorer;

/// What both sides know of it.
class IObjCommentRecord {
public:
    virtual ~IObjCommentRecord() = default;

    virtual const std::string& ObjName() const = 0;
    virtual const std::vector<SSubComment>& subComments() const = 0;
    virtual const std::vector<StrokeState>& Strokes() const = 0;
};

/// The painter's side.
class IObjComment : public virtual IObjCommentRecord {
public:
    /// Premultiplied; null when there is no picture.
    virtual std::shared_ptr<engine::Texture> texture() = 0;
    /// Empty when the object is gone, or can be neither found nor made.
    virtual engine::Ref<engine::SceneObject> obj() = 0;
    virtual ModifyType dirty() const = 0;
};

/// The disk's side.
class IObjCommentStore : public virtual IObjCommentRecord {
public:
    /// Adds its picture to `files`, and gives its record: a `Clean` one if it has nothing to save.
    virtual SObjCommentDirty Save(const ICommentStorer& /*storer*/, FileBatch& /*files*/) {
        return {};
    }
    virtual void Load() {}
    /// The full path. Throws `FileError` for one that leaves the root of the notes.
    virtual std::string PngFile() const = 0;
    virtual ModifyType dirtyType() const { return ModifyType::Clean; }
};

/// A painter's snapshot of its object.
struct CDrawerObjComment : IObjComment {
    ModifyType m_dirty = ModifyType::Clean;
    std::shared_ptr<engine::Texture> m_texture;
    engine::Ref<engine::SceneObject> m_obj;
    std::string m_obj_name;
    std::vector<SSubComment> m_sub_comments;
    std::vector<StrokeState> m_strokes;

    const std::string& ObjName() const override { return m_obj_name; }
    const std::vector<SSubComment>& subComments() const override { return m_sub_comments; }
    const std::vector<StrokeState>& Strokes() const override { return m_strokes; }
    std::shared_ptr<engine::Texture> texture() override { return m_texture; }
    engine::Ref<engine::SceneObject> obj() override { return m_obj; }
    ModifyType dirty() const override { return m_dirty; }
};

/// Gives either side the face of the other.
class ObjCommentStoreBridge : public IObjComment, public IObjCommentStore {
public:
    const std::string& ObjName() const override { return m_record->ObjName(); }
    const std::vector<SSubComment>& subComments() const override { return m_record->subComments(); }
    const std::vector<StrokeState>& Strokes() const override { return m_record->Strokes(); }

protected:
    explicit ObjCommentStoreBridge(std::shared_ptr<const IObjCommentRecord> record)
        : m_record(std::move(record)) {}

private:
    std::shared_ptr<const IObjCommentRecord> m_record;
};

class ObjComment2Store : public ObjCommentStoreBridge {
public:
    explicit ObjComment2Store(std::shared_ptr<IObjComment> comment)
        : ObjCommentStoreBridge(comment), m_comment(std::move(comment)) {}

    /// An object without a picture gets a clear one.
    SObjCommentDirty Save(const ICommentStorer& storer, FileBatch& files) override;
    void Load() override { engine::LogError("ObjComment2Store.Load not implemented"); }
    std::string PngFile() const override;
    ModifyType dirtyType() const override { return dirty(); }
    std::shared_ptr<engine::Texture> texture() override { return m_comment->texture(); }
    engine::Ref<engine::SceneObject> obj() override { return m_comment->obj(); }
    ModifyType dirty() const override { return m_comment->dirty(); }

private:
    std::shared_ptr<IObjComment> m_comment;
    std::string png_file;
};

class ObjStore2Comment : public ObjCommentStoreBridge {
public:
    explicit ObjStore2Comment(std::shared_ptr<IObjCommentStore> store)
        : ObjCommentStoreBridge(store), m_store(std::move(store)) {}

    std::string PngFile() const override { return m_store->PngFile(); }
    /// Read on first use; a failure is logged, and tried again the next time.
    std::shared_ptr<engine::Texture> texture() override;
    /// The skin or an organ, shown or not; an organ that is not in the scene is made.
    engine::Ref<engine::SceneObject> obj() override;
    ModifyType dirty() const override { return ModifyType::Clean; }

private:
    std::shared_ptr<IObjCommentStore> m_store;
    std::shared_ptr<engine::Texture> m_texture;
    engine::Ref<engine::SceneObject> m_obj;
};

/// The bridge that the hub hands out, in either direction.
class ObjCommentStoreJson : public ObjCommentStoreBridge {
public:
    explicit ObjCommentStoreJson(const std::shared_ptr<IObjComment>& comment)
        : ObjCommentStoreBridge(comment), inner(std::make_unique<ObjComment2Store>(comment)) {}
    explicit ObjCommentStoreJson(const std::shared_ptr<IObjCommentStore>& store)
        : ObjCommentStoreBridge(store), inner(std::make_unique<ObjStore2Comment>(store)) {}

    SObjCommentDirty Save(const ICommentStorer& storer, FileBatch& files) override {
        return inner->Save(storer, files);
    }
    void Load() override { inner->Load(); }
    std::string PngFile() const override { return inner->PngFile(); }
    ModifyType dirtyType() const override { return inner->dirtyType(); }
    std::shared_ptr<engine::Texture> texture() override { return inner->texture(); }
    engine::Ref<engine::SceneObject> obj() override { return inner->obj(); }
    ModifyType dirty() const override { return inner->dirty(); }

private:
    std::unique_ptr<ObjCommentStoreBridge> inner;
};

}  // namespace atlas
