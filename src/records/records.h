#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/camera_state.h"
#include "records/string_3d.h"

/// What notes and stored strokes keep on disk. The names are the keys of the files.
namespace atlas {

/// `Erase` takes paint away; all the others put it on.
enum class BrushMaterialType { None = 0, Default = 1, Rotate = 2, Erase = 3 };

/// One dab.
struct PointState {
    engine::Color color;
    /// The edge of its square on the surface, in world units.
    float size = 0;
    /// About the normal, in radians.
    float angle = 0;
    /// The resource path of its picture, or the id of a stored stroke.
    std::string brush;
    BrushMaterialType material_type = BrushMaterialType::Default;
    /// Its pixel of the paint texture, row 0 at the top.
    int x = 0, y = 0;
    /// In the world.
    engine::Vec3 point, normal;

    bool operator==(const PointState&) const = default;
};

struct StrokeState {
    int ID = 0;
    /// How long it took to draw, in seconds.
    float ReferInterval = 0;
    std::vector<PointState> Points;

    bool operator==(const StrokeState&) const = default;
};

/// The view in which a stroke was drawn.
struct StrokeEnviroment {
    CameraState camera_state;
    bool body_transparent = false;
    bool body_active = false;
};
using StrokeEnviroments = std::map<int, StrokeEnviroment>;

/// A text typed on a stroke.
struct SSubComment {
    static constexpr int kUnplaced = -1;

    std::string m_comment;
    /// The pixel of the stroke's first dab; z is 0.
    engine::Vec3 position;
    engine::Vec2 uv;
    CommentType type = CommentType::Content;
    /// Its place in the list of texts, where 0 is the title's.
    int list_seq = kUnplaced;
    int ID = 0;

    bool operator==(const SSubComment&) const = default;
};

/// One scene object's part of a note.
struct SObjComment {
    std::string obj_name;
    /// Below the root of the notes.
    std::string png_file;
    std::vector<SSubComment> sub_comments;
    std::vector<StrokeState> strokes;
};

enum class ModifyType { Clean = 0, NewBorn = 1, Modified = 2, Deled = 3 };

struct SObjCommentDirty {
    ModifyType dirty_type = ModifyType::Clean;
    SObjComment comment;
};

/// Two element ids, the first in the high half.
constexpr std::int64_t LinkKey(int first, int second) {
    return static_cast<std::int64_t>(first) << 32 | static_cast<std::uint32_t>(second);
}

struct MediatorState {
    /// The next element id.
    int ID = 1;
    std::vector<std::int64_t> links;
};

/// What the list shows of a note.
struct AbbrieveSComment {
    std::string abbrieve_png;
    std::string comment;
    CommentType type{};
    /// In decimal: steps of 100 ns since 1601.
    std::string edit_time;
};

/// A whole note.
struct SComment : AbbrieveSComment {
    MediatorState mediator_state;
    StrokeEnviroments enviroment_state;
    std::vector<SObjComment> obj_comments;

    /// An object never has two records: a new one takes the place of one of the same name.
    void Merge(SObjCommentDirty dirty);
};

struct BrushUsingState {
    std::string Path;
};

struct BrushPreDrawState {
    StrokeState stroke;
    std::string comment;
    std::string obj_name;
    bool IsContinusDraw = false;
    BrushUsingState brush_using;
};

/// A whole stored stroke.
struct JsonState {
    BrushPreDrawState predraw_state;
    /// Below the root of the stored strokes.
    std::string face_pic;
    std::optional<StrokeEnviroment> enviroment;
    int version = 0;
    std::int64_t guid = 0;
};

/// What the brush list shows of a stored stroke.
struct PreDrawSummary {
    std::int64_t GUID = 0;
    std::string FacePic, Comment, ObjName;
};

/// Compact JSON, for `SComment`, `AbbrieveSComment`, `JsonState` and `PreDrawSummary`.
template <class Record>
std::string ToJson(const Record& record);

/// Members that are absent, and texts, lists and records that are null, keep their defaults.
/// Anything of the wrong kind or out of range throws `std::exception`. A note comes back with a
/// next id that none of its elements has, and with -1 for an impossible `list_seq`.
template <class Record>
Record FromJson(std::string_view text);

}  // namespace atlas
