/*
 * Carries one object's part of a note between painter and disk. Saving goes through
 * `ObjComment2Store`, which encodes the painter's texture into the caller's `FileBatch` and
 * returns the record that names the picture. Reading goes through `ObjStore2Comment`, which
 * fetches the picture and finds the scene object when first asked, then keeps both. Pictures have
 * straight alpha on disk and premultiplied alpha in memory, so both directions convert.
 */
#include "annotation/store/obj_comment.h"

#include "annotation/store/comment_storer.h"
#include "annotation/store/file_batch.h"
#include "body/organs/zangfu_factory.h"
#include "engine/render/renderer.h"
#include "records/dab.h"
#include "shell/services/tavelin_names.h"

namespace atlas {
namespace {

/// A stored name may be anything, so only what carries a mesh on a painted layer will do.
engine::Ref<engine::SceneObject> FindPaintable(const std::string& name) {
    using namespace TavelinNames;
    const engine::LayerMask painted = GetLayerMask({LAYER_BODY, LAYER_BODY_DETAIL, LAYER_ZANGFU});
    // Hidden objects count too; otherwise a switched-off organ would seem missing and be asked of
    // the factory.
    for (const auto& renderer :
         engine::SceneObject::FindAllOfType<engine::MeshRenderer>(engine::Inactive::Include)) {
        engine::SceneObject& object = renderer->Object();
        if (object.Name() == name && IsLayersContain(painted, object.Layer()) && !object.Doomed()) {
            return object;
        }
    }
    return nullptr;
}

}  // namespace

SObjCommentDirty ObjComment2Store::Save(const ICommentStorer& storer, FileBatch& files) {
    // Must be set before `PngFile` is called below, which builds the full path from it. The record
    // keeps the relative one.
    png_file =
        fmt::format("{}/{}.png", TavelinNames::ID2GraffitiPathRelative(storer.id()), ObjName());
    const auto paint = texture();
    files.Add(PngFile(), engine::EncodePng(paint ? Straightened(paint->ToPicture())
                                                 : engine::Picture(kPaintSide, kPaintSide)));
    return {dirty(), {ObjName(), png_file, subComments(), Strokes()}};
}

std::string ObjComment2Store::PngFile() const {
    return TavelinNames::ID2Graffiti2FullPath(png_file);
}

std::shared_ptr<engine::Texture> ObjStore2Comment::texture() {
    try {
        if (!m_texture)
            m_texture =
                std::make_shared<engine::Texture>(Premultiplied(engine::ReadPicture(PngFile())));
    } catch (const engine::FileError& error) {
        engine::LogError("{}", error.what());
    }
    return m_texture;
}

engine::Ref<engine::SceneObject> ObjStore2Comment::obj() {
    // A reference that has gone empty is looked up again, and so is a name that was not found
    // before.
    if (!m_obj) m_obj = FindPaintable(ObjName());
    if (!m_obj && ObjName() != TavelinNames::BODY_NAME) {
        // Under another spelling the organ would get a second record at the next save.
        const engine::Ref<engine::SceneObject> organ =
            ZangFuFactory::Instance().GetZangfu(ObjName());
        if (organ && organ->Name() == ObjName()) m_obj = organ;
    }
    return m_obj;
}

}  // namespace atlas
