/*
 * Builds the paths under which notes and brushes are stored, and numbers the scene layers. An id
 * becomes a folder inside the user's folder, given in full or relative to the root, and a relative
 * path can be made full again later. Masks are built by layer name, so `DefineLayers` has to run
 * before `GetLayerMask`.
 */
#include "shell/services/tavelin_names.h"

#include "engine/core/system/files.h"

namespace atlas::TavelinNames {
namespace {

std::string Below(const std::string& root, std::string_view relative) {
    // Called for its check alone: it throws when the path would leave the root, and its result is
    // not used.
    engine::JoinInside(root, relative);
    return fmt::format("{}/{}", root, relative);
}

// An id such as "" or "." would name the folder of all notes, and deleting a note deletes its
// folder.
std::string FolderOf(const std::string& parent, std::string_view id) {
    // A slash is refused even in "a/b", which would stay inside the parent, because an id stands
    // for one folder.
    if (id.empty() || id == "." || id == ".." || id.find('/') != id.npos) {
        throw engine::FileError(id, "is no folder name");
    }
    return Below(parent, id);
}

}  // namespace

std::string GRAFFITI_PATH_ROOT() {
    return engine::Folders::Current().data.string() + "/graffiti";
}

std::string GRAFFITI_PATH_ME() {
    return Below(GRAFFITI_PATH_ROOT(), GRAFFITI_DIRECTORY_ME);
}

std::string ID2GraffitiPath(std::string_view graffiti_id) {
    return FolderOf(GRAFFITI_PATH_ME(), graffiti_id);
}

std::string ID2GraffitiPathRelative(std::string_view graffiti_id) {
    // Id "7" gives "0/7", which `ID2Graffiti2FullPath` turns into the path that `ID2GraffitiPath`
    // gives for "7".
    return FolderOf(GRAFFITI_DIRECTORY_ME, graffiti_id);
}

std::string ID2Graffiti2FullPath(std::string_view relative_path) {
    return Below(GRAFFITI_PATH_ROOT(), relative_path);
}

std::string BRUSH_PREDRAW_PATH_ROOT() {
    return engine::Folders::Current().data.string() + "/brush_prefab";
}

std::string BRUSH_PREDRAW_PATH_ME() {
    return Below(BRUSH_PREDRAW_PATH_ROOT(), BRUSH_PREDRAW_DIRECTORY_ME);
}

std::string ID2BrushPrefabPath(std::string_view brush_prefab_id) {
    return FolderOf(BRUSH_PREDRAW_PATH_ME(), brush_prefab_id);
}

std::string ID2BrushPreDrawPathRelative(std::string_view brush_prefab_id) {
    return FolderOf(BRUSH_PREDRAW_DIRECTORY_ME, brush_prefab_id);
}

std::string ID2BrushPreDrawFullPath(std::string_view relative_path) {
    return Below(BRUSH_PREDRAW_PATH_ROOT(), relative_path);
}

void DefineLayers() {
    int layer = engine::Layers::kFirstFree;
    // The order of the names decides their numbers.
    for (const char* name : {LAYER_BODY, LAYER_BODY_DETAIL, LAYER_ZANGFU, LAYER_XUEWEI}) {
        engine::Layers::Define(layer++, name);
    }
}

engine::LayerMask GetLayerMask(const std::vector<std::string>& layers) {
    engine::LayerMask mask = 0;
    for (const std::string& name : layers) mask |= engine::Layers::Bit(engine::Layers::Named(name));
    return mask;
}

}  // namespace atlas::TavelinNames
