/*
 * Builds the body model, the orbit landmarks and the flow files. The points are placed as marks on
 * the posed figure's skin, courses are traced with the help of those marks, and an outline is
 * swept along each course: a small ridge to be seen and a wider tube for the colliders. The
 * results are gathered by meridian under one root together with the skin. Each step needs what the
 * one before it made, so their order in MakeBody is fixed.
 */
#include "content/figure/course.h"
#include "content/figure/skin.h"

namespace atlas::content {
namespace {

/// The outline that is drawn along a course, as offsets sideways and out of the skin.
struct Section {
    std::vector<engine::Vec2> corners;
    /// How far the result may stray from the course to save triangles.
    float tolerance;
};

// Sets a ring of vertices, one for each corner, at each step of the thinned course and joins it to
// the ring before. It appends to the mesh, so several courses can share one.
void Sweep(const Course& course, const Section& section, engine::MeshData& mesh) {
    const std::vector<Course::Step> steps = course.Thinned(section.tolerance);
    const auto count = static_cast<std::uint32_t>(section.corners.size());
    // Dark edges set a line off from the skin, unless it is one that shows by being lighter.
    const float edge_shade = course.color.g > 0.85f ? 1 : 0.6f;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const engine::Vec3 here = steps[i].position, outward = steps[i].normal;
        // At either end of the course the missing direction is zero. The sum below is then simply
        // the direction that exists, and the dot product of 0 keeps an end from passing for a
        // hairpin.
        const engine::Vec3 in =
            i > 0 ? engine::Normalized(here - steps[i - 1].position) : engine::Vec3();
        const engine::Vec3 out = i + 1 < steps.size()
                                     ? engine::Normalized(steps[i + 1].position - here)
                                     : engine::Vec3();
        // A hairpin bend is two ends side by side; one shared ring would pinch both legs.
        const bool hairpin = glm::dot(in, out) < -0.2f;
        // The dot product is the cosine of the turn. A right angle gives 0 and one ring facing the
        // mean direction; past about 102 degrees there are two rings at the same spot, one for
        // each leg, and the second is joined to the first like any other.
        for (const engine::Vec3& heading : hairpin ? std::vector{in, out} : std::vector{in + out}) {
            const engine::Vec3 sideways = engine::Normalized(glm::cross(outward, heading));
            const auto ring = static_cast<std::uint32_t>(mesh.positions.size());
            for (const engine::Vec2& corner : section.corners) {
                const engine::Vec3 offset = sideways * corner.x + outward * corner.y;
                mesh.positions.push_back(here + offset);
                // Points away from the course, tilted out of the skin by half a unit: a corner
                // straight to the side leans outward by about 27 degrees.
                mesh.normals.push_back(
                    engine::Normalized(engine::Normalized(offset) + outward * 0.5f));
                // Only corners off the middle take the edge shade: the ridge's crest, at x = 0,
                // stays at 1 while its two feet are darkened.
                mesh.colors.emplace_back(engine::Vec3(corner.x == 0 ? 1 : edge_shade), 1);
            }
            // Each pair of neighbouring corners forms two triangles with the same pair one ring
            // back, at a - count. The test on i keeps a course's first ring from being joined to
            // the end of the previous course in the mesh. The last corner is not joined to the
            // first, so an outline that should close must repeat its first corner.
            for (std::uint32_t a = ring; i > 0 && a + 1 < ring + count; ++a) {
                mesh.indices.insert(mesh.indices.end(),
                                    {a - count, a, a + 1, a - count, a + 1, a + 1 - count});
            }
        }
    }
}

std::shared_ptr<const engine::MeshData> SweepMeridian(const Meridian& meridian,
                                                      const std::vector<Course>& courses,
                                                      const Section& section) {
    auto mesh = std::make_shared<engine::MeshData>();
    for (const Course& course : courses) {
        // Compared by address, so a course must point into kMeridians itself and not at a copy.
        if (course.meridian == &meridian) Sweep(course, section, *mesh);
    }
    return mesh;
}

/// A stud: a blunt cone on a ring that stands just clear of the skin and the line, with a skirt
/// running back into the skin.
std::shared_ptr<const engine::MeshData> MarkerMesh() {
    constexpr std::uint32_t kSides = 10;
    auto mesh = std::make_shared<engine::MeshData>();
    mesh->positions = {engine::kForward * 0.03f, engine::kForward * -0.02f};
    mesh->normals = {engine::kForward, -engine::kForward};
    mesh->uvs = {engine::Vec2(0.5f), engine::Vec2(1)};
    for (std::uint32_t i = 0; i < kSides; ++i) {
        const engine::Vec2 spoke(std::cos(2 * engine::kPi * i / kSides),
                                 std::sin(2 * engine::kPi * i / kSides));
        mesh->positions.emplace_back(spoke * kMarkerRadius, 0.018f);
        mesh->normals.push_back(engine::Normalized(engine::Vec3(spoke, 0.4f)));
        // The tip sits at the middle of the texture and the ring on the circle around it: the
        // spoke (1, 0) gets (1, 0.5).
        mesh->uvs.push_back(0.5f + spoke / 2.0f);
        // Vertices 0 and 1 are the tip and the point inside the skin, so the ring starts at 2. The
        // modulo closes it: for i = 9, a is 11 and b is 2. The back triangles run b, a because
        // they face the other way.
        const std::uint32_t a = 2 + i, b = 2 + (i + 1) % kSides;
        mesh->indices.insert(mesh->indices.end(), {0, a, b, 1, b, a});
    }
    return mesh;
}

/// Read from its +Z side, where the reader's right is its -X.
std::shared_ptr<const engine::MeshData> LabelMesh() {
    auto mesh = std::make_shared<engine::MeshData>();
    mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Negating x puts u = 0 on the +X side, the reader's left, so that the text is not mirrored.
    for (const engine::Vec2& uv : mesh->uvs)
        mesh->positions.emplace_back((uv - 0.5f) * kLabelSize * engine::Vec2(-1, 1), 0);
    mesh->normals.assign(4, engine::kForward);
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

engine::Model BodyTemplate(engine::ModelNode skin, const std::vector<Mark>& marks,
                           const std::vector<Course>& courses, const engine::Path& course_table) {
    // The ridge is 0.024 wide, with feet 0.004 above the course and a crest at 0.017. The tube
    // reaches 0.03 each way and lists its first corner again as the fifth to close itself.
    const Section ridge{{{-0.012f, 0.004f}, {0, 0.017f}, {0.012f, 0.004f}}, 0.005f};
    const Section tube{{{-0.03f, 0}, {0, 0.03f}, {0.03f, 0}, {0, -0.03f}, {-0.03f, 0}}, 0.005f};
    const auto marker = MarkerMesh(), label = LabelMesh();

    engine::ModelNode root{.name = "body"}, colliders{.name = "colliders"};
    for (const Meridian& meridian : kMeridians) {
        // The first course found lends its colour to the meridian's whole line and to all its
        // markers.
        const auto first = std::ranges::find(courses, &meridian, &Course::meridian);
        if (first == courses.end())
            throw engine::FileError(course_table, fmt::format("{} has no line", meridian.code));
        const std::string code(meridian.code);
        engine::ModelNode group{.name = "jingxue_" + code,
                                .mesh = SweepMeridian(meridian, courses, ridge),
                                .materials = {{"line_" + code, first->color}}};
        for (const Mark& mark : marks) {
            if (mark.point->meridian != &meridian) continue;
            group.children.push_back({.name = "jingxue_" + mark.point->code,
                                      .position = mark.position,
                                      .rotation = mark.rotation,
                                      .mesh = marker,
                                      .materials = {{"marker_" + code, first->color}}});
            // Relies on a point's code beginning with its meridian's: "wei_zusanli" loses "wei",
            // which gives "jingxue_wei_name_zusanli" beside the marker "jingxue_wei_zusanli".
            group.children.push_back(
                {.name = group.name + "_name" + mark.point->code.substr(code.size()),
                 .position = mark.label_position,
                 .rotation = mark.rotation,
                 .mesh = label,
                 .materials = {{"label"}}});
        }
        colliders.children.push_back({.name = group.name + "_collider",
                                      .mesh = SweepMeridian(meridian, courses, tube),
                                      .materials = {{"collider"}}});
        // Moves the group away, so the collider, which borrows its name, has to be made first.
        root.children.push_back(std::move(group));
    }
    root.children.push_back(std::move(colliders));
    root.children.push_back(std::move(skin));
    return {std::move(root)};
}

engine::Model OrbitLandmarks(Placer& placer) {
    constexpr std::pair<const char*, const char*> kPoints[] = {{"baihui", "GV20"},
                                                               {"yongquan", "KI1"},
                                                               {"shanzhong", "CV17"},
                                                               {"zhiyang", "GV9"},
                                                               {"zhongchong", "PC9"}};
    engine::Model model{{.name = "orbit_landmarks"}};
    for (const auto& [name, number] : kPoints)
        model.root.children.push_back({name, InWorld(placer.Locate(number))});
    return model;
}

}  // namespace

void MakeBody(const Places& places) {
    const std::vector<Acupoint> points = ReadAcupoints(places.content / "acupoints.tsv");
    const Mannequin body = PosedMannequin(places);
    // Read from the package, not from the content, so the skin must already be there when this
    // runs.
    engine::Model skin = engine::ReadModel(places.package / "models/skin.glb");
    const Surface surface(*skin.root.mesh);
    Placer placer(places.content / "figure", body, surface);

    const std::vector<Mark> marks = PlaceMarks(points, placer, surface);
    const engine::Path course_table = places.content / "figure/courses.tsv";
    const std::vector<Course> courses = TraceCourses(course_table, marks, placer, surface);
    // Gives the skin's node away to the body, so nothing may read `skin` after this.
    engine::WriteModel(places.package / "models/body.glb",
                       BodyTemplate(std::move(skin.root), marks, courses, course_table));
    engine::WriteModel(places.package / "models/orbit_landmarks.glb", OrbitLandmarks(placer));
    WriteFlowFiles(courses, places.package);
}

}  // namespace atlas::content
