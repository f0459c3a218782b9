/*
 * Turns notes and their related records into JSON and back, and merges edited objects into a note.
 * The Members overloads list each record's keys and fields once, and the Write and Read templates
 * both walk those lists, recursing through nested records, lists, optionals and tables. FromJson
 * parses the text, fills a default record and, for a full note, repairs its numbering. Data that
 * does not fit its field ends the reading with an exception.
 */
#include "records/records.h"

#include <algorithm>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace atlas {
namespace {

/// Keeps members in order, and writes the shortest text that gives the same float back.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

/// Both are counted up by one at a time, so a file that goes beyond them is damaged.
constexpr int kHighestId = 1'000'000'000, kHighestListSeq = 10'000;

// Each record's members, in the order of the file. `each` takes a key and its member.

template <glm::length_t kSize>
void Members(glm::vec<kSize, float>& v, auto each) {
    // The vector's size decides how many keys are used, so a vector of three has x, y and z.
    constexpr const char* kKeys[] = {"x", "y", "z", "w"};
    for (glm::length_t i = 0; i < kSize; ++i) each(kKeys[i], v[i]);
}
void Members(PointState& r, auto each) {
    each("color", r.color);
    each("size", r.size);
    each("angle", r.angle);
    each("brush", r.brush);
    each("material_type", r.material_type);
    each("x", r.x);
    each("y", r.y);
    each("point", r.point);
    each("normal", r.normal);
}
void Members(StrokeState& r, auto each) {
    each("ID", r.ID);
    each("ReferInterval", r.ReferInterval);
    each("Points", r.Points);
}
void Members(CameraState& r, auto each) {
    each("state", r.state);
}
void Members(StrokeEnviroment& r, auto each) {
    each("camera_state", r.camera_state);
    each("body_transparent", r.body_transparent);
    each("body_active", r.body_active);
}
void Members(SSubComment& r, auto each) {
    each("m_comment", r.m_comment);
    each("position", r.position);
    each("uv", r.uv);
    each("type", r.type);
    each("list_seq", r.list_seq);
    each("ID", r.ID);
}
void Members(SObjComment& r, auto each) {
    each("obj_name", r.obj_name);
    each("png_file", r.png_file);
    each("sub_comments", r.sub_comments);
    each("strokes", r.strokes);
}
void Members(MediatorState& r, auto each) {
    each("ID", r.ID);
    each("links", r.links);
}
void Members(AbbrieveSComment& r, auto each) {
    each("abbrieve_png", r.abbrieve_png);
    each("comment", r.comment);
    each("type", r.type);
    each("edit_time", r.edit_time);
}
void Members(SComment& r, auto each) {
    // The base's members go into the same object, ahead of the note's own. As Read ignores keys it
    // does not know, the text of a full note can also be read as an AbbrieveSComment.
    Members(static_cast<AbbrieveSComment&>(r), each);
    each("mediator_state", r.mediator_state);
    each("enviroment_state", r.enviroment_state);
    each("obj_comments", r.obj_comments);
}
void Members(BrushUsingState& r, auto each) {
    each("Path", r.Path);
}
void Members(BrushPreDrawState& r, auto each) {
    each("stroke", r.stroke);
    each("comment", r.comment);
    each("obj_name", r.obj_name);
    each("IsContinusDraw", r.IsContinusDraw);
    each("brush_using", r.brush_using);
}
void Members(JsonState& r, auto each) {
    each("predraw_state", r.predraw_state);
    each("face_pic", r.face_pic);
    each("enviroment", r.enviroment);
    each("version", r.version);
    each("guid", r.guid);
}
void Members(PreDrawSummary& r, auto each) {
    each("GUID", r.GUID);
    each("FacePic", r.FacePic);
    each("Comment", r.Comment);
    each("ObjName", r.ObjName);
}

template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
// Matches types whose length() can be called without an object, as with glm's vectors; the
// length() of std::string needs one.
template <class T>
concept Vector = requires {
    T::length();
};

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        // JSON has no way to write the others, and a null would make the whole file unreadable.
        return std::isfinite(value) ? value : 0.0f;
    } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (Optional<T>) {
        // An empty optional is written as null, which Read takes as a reason to leave the member
        // empty.
        return value ? Write(*value) : Json();
    } else if constexpr (List<T>) {
        Json list = Json::array();
        for (const auto& item : value) list.push_back(Write(item));
        return list;
    } else if constexpr (std::is_same_v<T, StrokeEnviroments>) {
        Json table = Json::object();
        // JSON keys are texts, so the number is spelled out here and parsed again in Read.
        for (const auto& [id, item] : value) table[std::to_string(id)] = Write(item);
        return table;
    } else {
        Json record = Json::object();
        // Members takes a mutable reference because Read fills records through it. Casting const
        // away is harmless here, as the callback sees its members as const and only copies them
        // into the JSON.
        Members(const_cast<T&>(value),
                [&](const char* key, const auto& member) { record[key] = Write(member); });
        return record;
    }
}

void Expect(bool found, const char* kind, std::string_view key) {
    if (!found) throw std::runtime_error(fmt::format("\"{}\" is not {}", key, kind));
}

// Fills `value` from `json`, with `key` serving only for error messages. Lists are appended to and
// missing members are left alone, so the caller passes a freshly made value.
template <class T>
void Read(const Json& json, std::string_view key, T& value) {
    if constexpr (std::is_enum_v<T>) {
        int number = 0;
        Read(json, key, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float>) {
        // Only tells booleans from everything else; for a float, get itself throws when the value
        // is not a number.
        Expect(json.is_boolean() == std::is_same_v<T, bool>, "of its kind", key);
        value = json.get<T>();
    } else if constexpr (std::is_integral_v<T>) {
        // Unsigned values are compared in their own type, since one beyond the signed 64-bit range
        // would wrap in the other branch. For an int, 3000000000 is refused, and so is 2.0, which
        // is not stored as an integer.
        Expect(json.is_number_unsigned()
                   ? std::in_range<T>(json.get<std::uint64_t>())
                   : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>()),
               "a whole number within range", key);
        value = json.get<T>();
    } else if (json.is_null() && !Vector<T>) {
        return;
    } else if constexpr (std::is_same_v<T, std::string>) {
        Expect(json.is_string(), "a text", key);
        value = json.get<std::string>();
    } else if constexpr (Optional<T>) {
        Read(json, key, value.emplace());
    } else if constexpr (List<T>) {
        Expect(json.is_array(), "a list", key);
        for (const Json& item : json) Read(item, key, value.emplace_back());
    } else if constexpr (std::is_same_v<T, StrokeEnviroments>) {
        Expect(json.is_object(), "a table", key);
        for (const auto& [name, item] : json.items()) {
            const auto id = engine::ParseInt(name);
            Expect(id.has_value(), "a stroke's id", name);
            Read(item, name, value[*id]);
        }
    } else {
        Expect(json.is_object(), "a record", key);
        Members(value, [&](const char* name, auto& member) {
            // A key that the file lacks leaves the member at its default, and keys that no member
            // claims are never looked at.
            if (const auto found = json.find(name); found != json.end()) Read(*found, name, member);
        });
    }
}

// Makes the note's next id greater than the ids of all its strokes and texts, which share one
// counter. With 5 stored and ids 3 and 9 in use, it becomes 10. An id above the limit rejects the
// file, while a list position out of range is only reset to unplaced.
void MendNumbering(SComment& note) {
    int& next_id = note.mediator_state.ID;
    const auto take = [&](int id) {
        Expect(id <= kHighestId, "an element's id", "ID");
        next_id = std::max(next_id, id + 1);
    };
    // A damaged counter starts again from 1 before the ids in use raise it. The limit also keeps
    // id + 1 from overflowing.
    if (next_id < 1 || next_id > kHighestId) next_id = 1;
    for (SObjComment& object : note.obj_comments) {
        for (const StrokeState& stroke : object.strokes) take(stroke.ID);
        for (SSubComment& text : object.sub_comments) {
            take(text.ID);
            if (text.list_seq < 1 || text.list_seq > kHighestListSeq) {
                text.list_seq = SSubComment::kUnplaced;
            }
        }
    }
}

}  // namespace

// Objects are matched by name. A changed one replaces its old entry in place, so the order of the
// list is kept, and an unknown one goes to the end. Deleting an object that the note does not hold
// does nothing.
void SComment::Merge(SObjCommentDirty dirty) {
    if (dirty.dirty_type == ModifyType::Clean) return;
    const auto at = std::ranges::find(obj_comments, dirty.comment.obj_name, &SObjComment::obj_name);
    if (dirty.dirty_type == ModifyType::Deled) {
        if (at != obj_comments.end()) obj_comments.erase(at);
    } else if (at != obj_comments.end()) {
        *at = std::move(dirty.comment);
    } else {
        obj_comments.push_back(std::move(dirty.comment));
    }
}

template <class Record>
std::string ToJson(const Record& record) {
    // Writes a single line and leaves characters outside ASCII as they are. Bytes that are not
    // valid UTF-8 are replaced, where the default handler would throw and the record could not be
    // written.
    return Write(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Record>
Record FromJson(std::string_view text) {
    // The deepest record lies 8 levels down.
    const Json json = engine::ParseJson(text);
    // Checked here because Read accepts a null for a record, and a file holding only null would
    // otherwise pass as a default one.
    Expect(json.is_object(), "a record", "the file");
    Record record;
    Read(json, "the file", record);
    if constexpr (std::is_same_v<Record, SComment>) MendNumbering(record);
    return record;
}

// The templates are defined in this source file, so other files can link only against the types
// instantiated here. A new kind of file needs its own lines, besides a Members overload.
template std::string ToJson(const SComment&);
template std::string ToJson(const AbbrieveSComment&);
template std::string ToJson(const JsonState&);
template std::string ToJson(const PreDrawSummary&);
template SComment FromJson(std::string_view);
template AbbrieveSComment FromJson(std::string_view);
template JsonState FromJson(std::string_view);
template PreDrawSummary FromJson(std::string_view);

}  // namespace atlas
