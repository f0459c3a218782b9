/*
 * Paints the notes and single strokes of a table onto the organs and the skin, and writes their
 * textures, pictures and JSON. MakeNotes groups the rows by id and starts a job for each group;
 * the job builds a Sketch, which paints every row on construction, and WriteNote or WriteStroke
 * then saves what it holds. The models are read from the package, so they must be there before
 * this step runs.
 */
#include <future>

#include "content/notes/painting.h"
#include "content/organs/portrait.h"
#include "content/steps.h"
#include "content/surface.h"
#include "content/table.h"
#include "engine/core/text.h"
#include "shell/services/tavelin_names.h"

namespace atlas::content {
namespace {

using organs::Sitter;
using Rows = std::vector<Row>;

/// In world units: between the dabs of a line, and how far a line goes in a second.
constexpr float kDabSpacing = 0.025f, kPace = 2.5f;
constexpr engine::IVec2 kScreenshot{270, 360}, kFace{200, 200};
constexpr int kStampSide = 256;
/// The first of January 2025.
constexpr char kEditTime[] = "133801632000000000";

/// From the body's template, which faces the other way.
engine::Vec3 ToWorld(engine::Vec3 v) {
    // Half a turn about the vertical axis. Two signs change, so it is a rotation and no mirroring,
    // and the triangles keep their winding.
    return {-v.x, v.y, -v.z};
}

Sitter OrganSitter(const Places& places, const std::string& name) {
    const engine::Path stem = places.package / "organs" / name;
    return {engine::ReadModel(stem.string() + ".glb").root.mesh,
            engine::ReadPicture(stem.string() + ".png")};
}

Sitter SkinSitter(const engine::Model& body) {
    // A copy, because the turn below would otherwise alter the mesh that the body model holds.
    auto mesh = std::make_shared<engine::MeshData>(*body.root.Find(TavelinNames::BODY_NAME)->mesh);
    std::ranges::transform(mesh->positions, mesh->positions.begin(), ToWorld);
    std::ranges::transform(mesh->normals, mesh->normals.begin(), ToWorld);
    return {mesh, engine::Picture(1, 1, engine::Pixel::From(engine::colors::kWhite))};
}

/// One object of a note, while it is painted.
struct Subject {
    explicit Subject(Sitter from)
        : sitter(std::move(from)), surface(*sitter.mesh), paint(*sitter.mesh) {}

    // Must stay ahead of the surface and the painting, which are built from its mesh: members are
    // initialised in the order of their declaration.
    Sitter sitter;
    Surface surface;
    Painting paint;
    SObjComment record;
};

/// Paints the rows of one id.
class Sketch {
public:
    Sketch(const Places& places, const engine::Model& body, const Rows& rows)
        : m_places(places), m_body(body) {
        // In the table's order, so later rows paint over earlier ones.
        for (const Row& row : rows) Add(row);
        // Only after the last row, since several rows can paint on the same object.
        for (const auto& [name, subject] : subjects)
            subject->sitter.paint = subject->paint.Result();
    }

    /// What has been painted, in its surroundings.
    engine::Picture Screenshot(engine::IVec2 size, float air) const {
        std::vector<Sitter> sitters;
        for (const auto& [name, subject] : subjects) sitters.push_back(subject->sitter);
        // The larger ratio sets the scale, so the painted part fits both ways and the picture
        // keeps its shape. A painted area of 4 by 2 with air 1 needs half sizes of 3 and 2; at 270
        // by 360 pixels it gets 3 and 4.
        const engine::Vec2 shape(size),
            reach = (engine::Vec2(m_painted.Size()) / 2.0f + air) / shape;
        const engine::Vec2 centre = m_painted.Center(), half = shape * std::max(reach.x, reach.y);
        engine::Picture picture =
            Likeness(sitters, engine::Rect::FromCorners(centre - half, centre + half), size);
        for (int y = 0; y < size.y; ++y) {
            const engine::Color backdrop =
                engine::Lerp(engine::Rgb(0x10141A), engine::Rgb(0x232B36), y / shape.y);
            for (int x = 0; x < size.x; ++x) {
                const engine::Color front = picture.At(x, y).ToColor();
                // Lays the likeness over the backdrop by its own alpha, then makes the pixel
                // opaque.
                picture.At(x, y) = engine::Pixel::From(
                    engine::WithAlpha(engine::Lerp(backdrop, front, front.a), 1));
            }
        }
        return picture;
    }

    std::map<std::string, std::unique_ptr<Subject>> subjects;
    /// Its links and views.
    SComment note;

private:
    void Add(const Row& row) {
        const bool on_skin = row["object"] == "skin";
        const std::string name = on_skin ? TavelinNames::BODY_NAME : row["object"];
        // The first row to name an object creates its subject; later rows find it and go on
        // painting on the same texture.
        auto& subject = subjects[name];
        if (!subject) {
            subject = std::make_unique<Subject>(on_skin ? SkinSitter(m_body)
                                                        : OrganSitter(m_places, name));
            subject->record.obj_name = name;
        }

        const auto size = engine::ParseFloat(row["size"]);
        if (!size) row.Fail("the size is no number");
        PointState dab{.color = engine::Rgb(std::stoul(row["colour"], nullptr, 16)),
                       .size = *size,
                       .brush = "comment/texture/" + row["brush"]};
        const engine::Picture brush =
            *engine::DecodePicture(DrawAsPng(m_places.content / "art" / (dab.brush + ".svg")));
        // Stroke and text draw on one counter, the stroke first: from 4, the stroke gets 4, the
        // text 5, and the next row starts at 6.
        StrokeState stroke{.ID = note.mediator_state.ID++};
        engine::Bounds reach;
        for (const engine::Vec3 near : Course(row, *subject)) {
            // The course runs straight between its words and may leave the surface, so each point
            // is brought back to it.
            const Surface::Spot spot = subject->surface.Nearest(near);
            dab.point = spot.position;
            dab.normal = spot.normal;
            subject->paint.Bake(dab, brush);
            // Stored after the bake, which fills in the dab's pixel; the text's position below
            // relies on it.
            stroke.Points.push_back(dab);
            reach.Enclose(dab.point);
        }
        // The time to draw the stroke at the set pace, but at least a second: 250 dabs take 250 *
        // 0.025 / 2.5 = 2.5, and up to 100 dabs take 1.
        stroke.ReferInterval = std::max(1.0f, stroke.Points.size() * kDabSpacing / kPace);
        m_painted.Enclose(reach);

        // The sequence number counts the links made so far, so it must be read before this row's
        // link is added. The first row gets 1.
        const SSubComment text{.m_comment = row["text"],
                               .position = {stroke.Points[0].x, stroke.Points[0].y, 0},
                               .list_seq = static_cast<int>(note.mediator_state.links.size()) + 1,
                               .ID = note.mediator_state.ID++};
        note.mediator_state.links.push_back(LinkKey(text.ID, stroke.ID));
        note.enviroment_state[stroke.ID] = {FacingPose(reach), !on_skin, true};
        subject->record.sub_comments.push_back(text);
        // Moved last, as the lines above still need its points and number.
        subject->record.strokes.push_back(std::move(stroke));
    }

    std::vector<engine::Vec3> Course(const Row& row, const Subject& subject) const {
        std::vector<engine::Vec3> course;
        for (const std::string& word : engine::Split(row["course"], " ")) {
            const engine::Vec3 next = Locate(row, word, subject);
            // Fills the gap with full steps, and the word's own spot ends it. Over a distance of
            // 0.06 the dabs fall at 0.025, 0.05 and 0.06.
            while (!course.empty() && engine::Distance(course.back(), next) > kDabSpacing) {
                course.push_back(engine::MoveTowards(course.back(), next, kDabSpacing));
            }
            course.push_back(next);
        }
        return course;
    }

    engine::Vec3 Locate(const Row& row, const std::string& word, const Subject& subject) const {
        // An acupoint's marker comes first, even for a stroke on an organ; Add then moves the spot
        // to the nearest place on that organ.
        if (const engine::ModelNode* marker =
                m_body.root.Find(TavelinNames::JINGXUE_PREFIX + word)) {
            return ToWorld(marker->position);
        }
        // Otherwise the word is a pair of shares of the object's bounding box, so 0.5,0.5 aims at
        // its middle. A single number serves for both.
        const auto numbers = engine::Split(word, ",");
        const auto x = engine::ParseFloat(numbers.front()), y = engine::ParseFloat(numbers.back());
        if (!x || !y) row.Fail(word + " is neither an acupoint nor a spot");
        const engine::Bounds box = subject.sitter.mesh->ComputeBounds();
        // The ray starts a whole box depth outside the box, so that it meets the near side of the
        // object first.
        const auto hit =
            subject.surface.Cast(box.min + box.Size() * engine::Vec3(*x, *y, -1), engine::kForward);
        if (!hit) row.Fail(word + " misses the object");
        return hit->position;
    }

    static CameraState FacingPose(const engine::Bounds& stroke) {
        const auto text = [](std::vector<float> numbers) {
            return fmt::format("({:.9f})", fmt::join(numbers, ", "));
        };
        const engine::Vec3 at = stroke.Center();
        // Wider or taller strokes are seen from further away: one 1 wide and 0.5 tall gives 4.5 +
        // 1.2 = 5.7.
        const float distance = 4.5f + std::max(stroke.Size().x * 1.2f, stroke.Size().y);
        return {{text({at.x, at.y, at.z}), text({0, 0, 0, 1}), text({0, 0, -distance}),
                 text({0, 0, 0, 1})}};
    }

    const Places& m_places;
    const engine::Model& m_body;
    engine::Bounds m_painted;
};

void WriteNote(const Places& places, const engine::Model& body, const Rows& rows) {
    Sketch sketch(places, body, rows);
    const std::string id = rows[0]["id"];
    const engine::Path folder = places.package / "graffiti" / id;
    SComment& note = sketch.note;
    // Assigns only the base part, so the links and views that Sketch has gathered in the note
    // survive. The title is that of the id's first row.
    static_cast<AbbrieveSComment&>(note) = {"0/" + id + "/abbrieve.png", rows[0]["title"],
                                            CommentType::Title, kEditTime};
    for (const auto& [name, subject] : sketch.subjects) {
        engine::WritePng(folder / (name + ".png"), subject->sitter.paint);
        // Set before the record is copied into the note, or the JSON would lack the file's name.
        subject->record.png_file = fmt::format("0/{}/{}.png", id, name);
        note.obj_comments.push_back(subject->record);
    }
    engine::WritePng(folder / "abbrieve.png", sketch.Screenshot(kScreenshot, 1));
    engine::WriteFileAtomically(folder / "comment.json", ToJson(note));
    engine::WriteFileAtomically(folder / "abbrieve.json", ToJson<AbbrieveSComment>(note));
}

void WriteStroke(const Places& places, const engine::Model& body, const Rows& rows) {
    const Sketch sketch(places, body, rows);
    // MakeNotes has already checked that the id is a number, so the result can be used directly.
    const std::int64_t id = *engine::ParseInt64(rows[0]["id"]);
    const SObjComment& object = sketch.subjects.begin()->second->record;
    // Only one stroke of one object goes into the JSON, while the picture shows all that was
    // painted, so an id of this kind should have a single row.
    const StrokeState& stroke = object.strokes[0];
    const std::string stem = places.package / "predraws" / std::to_string(id);
    const std::string face = fmt::format("0/{0}/{0}.png", id), text = rows[0]["text"];
    engine::WritePng(stem + ".png", sketch.Screenshot(kFace, 0.4f));
    engine::WriteFileAtomically(
        stem + ".json",
        ToJson(JsonState{{stroke, text, object.obj_name, true, {stroke.Points[0].brush}},
                         face,
                         sketch.note.enviroment_state.at(stroke.ID),
                         0,
                         id}));
    engine::WriteFileAtomically(stem + "_abbr.json",
                                ToJson(PreDrawSummary{id, face, text, object.obj_name}));
}

void WriteOrganStamps(const Places& places) {
    for (const std::string name :
         {"DACHANG", "DAN", "FEI", "GAN", "PANGGUANG", "PI", "SHEN", "WEI", "XIAOCHANG", "XIN"}) {
        engine::WritePng(
            places.package / "comment/texture/organ" / (engine::ToLowerAscii(name) + ".png"),
            organs::Portrait({OrganSitter(places, name)}, kStampSide));
    }
}

}  // namespace

void MakeNotes(const Places& places) {
    std::map<std::string, Rows> notes, strokes;
    for (const Row& row : ReadTable(
             places.content / "notes.tsv",
             {"kind", "id", "title", "object", "brush", "colour", "size", "course", "text"})) {
        // The whole table is checked before anything is removed, so a bad row leaves the earlier
        // output in place.
        if (!engine::ParseInt64(row["id"])) row.Fail("the id is no number");
        if (row["kind"] != "note" && row["kind"] != "stroke") row.Fail("the kind is unknown");
        (row["kind"] == "note" ? notes : strokes)[row["id"]].push_back(row);
    }
    // Cleared so that ids no longer in the table do not linger in the package.
    std::filesystem::remove_all(places.package / "graffiti");
    std::filesystem::remove_all(places.package / "predraws");

    const engine::Model body = engine::ReadModel(places.package / "models/body.glb");
    std::vector<std::future<void>> jobs;
    std::string list;
    // Each job gets its own copies of the arguments, so it does not depend on the loop's
    // variables.
    jobs.push_back(std::async(WriteOrganStamps, places));
    for (const auto& [id, rows] : strokes)
        jobs.push_back(std::async(WriteStroke, places, body, rows));
    for (const auto& [id, rows] : notes) {
        jobs.push_back(std::async(WriteNote, places, body, rows));
        // The map sorts ids as text, so 10 is listed before 2.
        list += id + "\n";
    }
    // Waits for each job and passes on its exception, so the list is written only when every job
    // has succeeded.
    for (auto& job : jobs) job.get();
    engine::WriteFileAtomically(places.package / "graffiti/graffiti.txt", list);
}

}  // namespace atlas::content
