#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layers.h"

/// The names that several features must spell alike, and where the user's work is stored.
namespace atlas::TavelinNames {

/// Captions of the note button: while painting, and while painting could begin.
inline constexpr char COMMENT_INPUT_PAINTING[] = "保存";
inline constexpr char COMMENT_INPUT_PAINTABLE[] = "添加";

inline constexpr char LAYER_BODY[] = "body";
inline constexpr char LAYER_BODY_DETAIL[] = "bodydetail";
inline constexpr char LAYER_ZANGFU[] = "zangfu";
inline constexpr char LAYER_XUEWEI[] = "xuewei";

/// Follows a meridian group's name in the name of its collider mesh.
inline constexpr char COLLIDERS_POSTFIX[] = "_collider";
inline constexpr char JINGXUE_PREFIX[] = "jingxue_";
inline constexpr char BODY_NAME[] = "ztpose005-pinghua-good";
inline constexpr char COLLIDERS[] = "colliders";
inline constexpr char COMMENT_DETAIL_OBJ[] = "comment_detail";
/// The kidneys' object.
inline constexpr char ZAMGFU_SHEN[] = "SHEN";
inline constexpr char FLYMENU_ASKTEXTINPUT[] = "AskTextInput";

/// The local user's folder among the notes and among the stored brushes.
inline constexpr char GRAFFITI_DIRECTORY_ME[] = "0";
inline constexpr char BRUSH_PREDRAW_DIRECTORY_ME[] = "0";

// None of these makes a folder. Ids and relative paths come from stored files: an id that is not
// one plain folder name, or a path that leaves its root, throws `FileError`.
std::string GRAFFITI_PATH_ROOT();
std::string GRAFFITI_PATH_ME();
std::string ID2GraffitiPath(std::string_view graffiti_id);
std::string ID2GraffitiPathRelative(std::string_view graffiti_id);
std::string ID2Graffiti2FullPath(std::string_view relative_path);

std::string BRUSH_PREDRAW_PATH_ROOT();
std::string BRUSH_PREDRAW_PATH_ME();
std::string ID2BrushPrefabPath(std::string_view brush_prefab_id);
std::string ID2BrushPreDrawPathRelative(std::string_view brush_prefab_id);
std::string ID2BrushPreDrawFullPath(std::string_view relative_path);

/// Gives the four layers above their numbers, from `Layers::kFirstFree` up.
void DefineLayers();
/// A name that is no layer sets bit 31.
engine::LayerMask GetLayerMask(const std::vector<std::string>& layers);
constexpr bool IsLayersContain(engine::LayerMask layers, int layer) {
    return (layers & engine::Layers::Bit(layer)) != 0;
}

}  // namespace atlas::TavelinNames
