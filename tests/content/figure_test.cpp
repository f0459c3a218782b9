/*
 * Examines the built figure as a viewer and a tap would meet it: skin, lines, tubes, markers,
 * labels and the files that describe the flow. Most tests load the package's body model, wrap its
 * skin in a Surface and measure heights, nearest places and ray hits against it. Others compare
 * the points with the proportions of the acupuncture standard, counted in cun. The last test
 * leaves the package aside and builds a tiny set of landmarks and regions to check how a faulty
 * rule is reported.
 */
#include <gmock/gmock.h>

#include "content/figure/course.h"
#include "content/figure/skin.h"
#include "content/meshes.h"
#include "content/sources.h"
#include "engine/core/text.h"

namespace atlas::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The built package, in the template's frame.
class Figure : public testing::Test {
protected:
    // Throws with the name that was looked for, so that a renamed node ends the test with a
    // message and not with a null pointer.
    const engine::ModelNode& Node(const std::string& name) const {
        const engine::ModelNode* node = body.Find(name);
        if (!node) throw std::runtime_error("the template has no " + name);
        return *node;
    }
    const engine::ModelNode& Marker(const Acupoint& point) const {
        return Node("jingxue_" + point.code);
    }
    // Takes the standard's number, such as "ST36". It has to be in the table, because the result
    // of the search is used as it is.
    engine::Vec3 At(std::string_view number) const {
        return Marker(*std::ranges::find(points, number, &Acupoint::number)).position;
    }

    // The order counts: Node searches the body, so the body must be read before the skin is taken
    // from it.
    const std::vector<Acupoint> points = ReadAcupoints(SourceFolder() / "acupoints.tsv");
    const engine::ModelNode body = engine::ReadModel(PackageFile("models/body.glb")).root;
    const Surface skin{*Node(kSkinName).mesh};
};

TEST_F(Figure, TheSkinIsPaintableAndItsLighterLevelsKeepItsShape) {
    const engine::ModelNode& finest = Node(kSkinName);
    EXPECT_LE(finest.mesh->TriangleCount(), 60'000u);
    EXPECT_EQ(finest.mesh->SlotCount(), 1);
    EXPECT_EQ(finest.materials.size(), 1u);
    ExpectPaintable(*finest.mesh);
    ASSERT_EQ(finest.children.size(), 2u);
    for (const engine::ModelNode& level : finest.children) {
        // The floor has exactly 27,036 triangles, as checked at the end, and both lighter levels
        // must stay below it.
        EXPECT_LT(level.mesh->TriangleCount(), 27'036u);
        EXPECT_EQ(level.mesh->SlotCount(), 1);
        EXPECT_EQ(level.materials.size(), 1u);
        EXPECT_EQ(level.mesh->colors.size(), level.mesh->positions.size());
        const Surface lighter(*level.mesh);
        for (const Acupoint& point : points) {
            // The markers lie on the finest skin, so their distance from a lighter one shows how
            // far it has drifted just where it matters.
            EXPECT_LT(std::abs(lighter.Height(Marker(point).position)), 0.03f) << point.number;
        }
    }
    EXPECT_EQ(engine::ReadModel(PackageFile("models/floor.glb")).root.mesh->TriangleCount(),
              27'036u);
}

TEST_F(Figure, EachGroupHoldsItsPairsAndHasALineAndATubeOnTheSkin) {
    EXPECT_EQ(body.children.size(), 14u + 2);
    for (const Meridian& meridian : kMeridians) {
        SCOPED_TRACE(meridian.code);
        const engine::ModelNode& group = Node(fmt::format("jingxue_{}", meridian.code));
        // Every point adds two nodes to its group, the marker and the label with its name.
        EXPECT_EQ(std::ssize(group.children), 2 * meridian.points);
        const engine::MeshData& line = *group.mesh;
        for (size_t i = 0; i < line.TriangleCount(); ++i) {
            const auto [a, b, c] = Corners(line, line.positions, i);
            // The middle is tested because a flat triangle across a bend can dip into the skin
            // while its corners stay outside. It may lie from 0.01 below the skin to 0.03 above
            // it.
            const engine::Vec3 middle = (a + b + c) / 3.0f;
            EXPECT_NEAR(skin.Height(middle), 0.01f, 0.02f)
                << fmt::format("{} {} {}", middle.x, middle.y, middle.z);
        }

        // A tap on a point must meet the marker's sphere before the tube, and beside it the tube.
        const Surface tube(*Node(group.name + "_collider").mesh);
        for (const Acupoint& point : points) {
            // Compares addresses, which works because the loop variable refers to the entry of
            // kMeridians itself. A copy in its place would match no point, and the checks below
            // would be skipped without notice.
            if (point.meridian != &meridian) continue;
            const engine::Vec3 forward = Marker(point).rotation * engine::kForward,
                               position = Marker(point).position;
            EXPECT_LT(engine::Distance(tube.Nearest(position).position, position), 0.031f)
                << point.number;
            // The ray starts 0.04 out from the marker's centre and runs 0.1 further outwards.
            // Meeting nothing, it shows that the tube does not stand in front of the marker there.
            EXPECT_FALSE(tube.Cast(position + forward * 0.04f, forward, 0.1f)) << point.number;
        }
    }
    // Material colours run from 0 to 1, so they are scaled to 255; all three channels together may
    // be off by less than one step.
    EXPECT_LT(engine::Distance(engine::Vec3(Node("jingxue_dan").materials[0].color) * 255.0f,
                               engine::Vec3(33, 128, 255)),
              1);
    EXPECT_EQ(Node("jingxue_dan_fengchi").materials[0].color,
              Node("jingxue_dan").materials[0].color);
}

TEST_F(Figure, EveryMeshFacesTheWayOfItsNormals) {
    for (const char* name : {kSkinName, "skin_lod2", "jingxue_dan", "jingxue_dan_collider",
                             "jingxue_dan_fengchi", "jingxue_dan_name_fengchi"}) {
        const engine::MeshData& mesh = *Node(name).mesh;
        size_t agreeing = 0;
        for (size_t i = 0; i < mesh.TriangleCount(); ++i) {
            const auto [a, b, c] = Corners(mesh, mesh.positions, i);
            const auto [p, q, r] = Corners(mesh, mesh.normals, i);
            // The cross product gives the side from which the corners run in order, and the sum of
            // the three normals gives the side that is lit. A triangle without area yields 0 and
            // does not count as agreeing. Up to a twentieth of the triangles may disagree.
            agreeing += glm::dot(glm::cross(b - a, c - a), p + q + r) > 0;
        }
        EXPECT_GT(agreeing, mesh.TriangleCount() * 0.95) << name;
    }
}

TEST_F(Figure, MarkersLieOnTheSkinWithTheirLabelsInViewOfTheCamera) {
    for (const Acupoint& point : points) {
        SCOPED_TRACE(point.number);
        const engine::ModelNode& marker = Marker(point);
        // The marker's forward points away from the body, and the camera is taken to be 2 units
        // out along it.
        const engine::Vec3 forward = marker.rotation * engine::kForward,
                           camera = marker.position + forward * 2.0f;
        EXPECT_NEAR(skin.Height(marker.position), 0, 1e-3f);
        // Forward need not be the skin's exact normal: a product above 0.1 allows a tilt of up to
        // about 84 degrees.
        EXPECT_GT(glm::dot(forward, skin.Nearest(marker.position).normal), 0.1f);
        // The ray starts 0.01 out, so as not to hit the skin the marker lies on, and reaches 4
        // units, well past the camera.
        EXPECT_FALSE(skin.Cast(marker.position + forward * 0.01f, forward, 4));
        // Paired points are modelled on the side of positive x only, and the others lie on the
        // midline.
        EXPECT_TRUE(point.meridian->paired ? marker.position.x > 0.04f
                                           : std::abs(marker.position.x) < 0.005f);
        for (const Acupoint& other : points) {
            // Stopping at the point itself compares each pair once. Two markers must be more than
            // two radii apart, or their spheres would touch.
            if (&other == &point) break;
            EXPECT_GT(engine::Distance(Marker(other).position, marker.position), 2 * kMarkerRadius)
                << other.number;
        }

        // Turns "dan_fengchi" into "dan_name_fengchi". Every underscore is replaced, so this
        // relies on a code having just one.
        const engine::ModelNode& label =
            Node("jingxue_" + engine::ReplaceAll(point.code, "_", "_name_"));
        EXPECT_LT(engine::Distance(label.position, marker.position), 0.2f);
        // The camera's screen axes: each corner must appear where its part of the tile belongs.
        const engine::Quat view = engine::LookRotation(-forward);
        for (size_t i = 0; i < label.mesh->positions.size(); ++i) {
            const engine::Vec3 offset = label.rotation * label.mesh->positions[i],
                               corner = label.position + offset;
            // In the camera's axes, a corner half a label to the right and half a label up becomes
            // 0.5 + 0.5 = 1 in both directions, which must be its texture coordinate. A label that
            // is mirrored or upside down fails here.
            EXPECT_LT(
                engine::Distance(engine::Vec2(glm::inverse(view) * offset) / kLabelSize + 0.5f,
                                 label.mesh->uvs[i]),
                0.01f);
            // Each corner is checked by itself, since the skin may hide part of a label whose
            // middle is in view.
            EXPECT_FALSE(skin.Cast(corner, engine::Normalized(camera - corner),
                                   engine::Distance(camera, corner)));
        }
    }
}

TEST_F(Figure, PointsKeepTheStandardsProportions) {
    // The point should lie "cun" of the "of" units on the way between two others, measured along
    // one axis only: 0 is x, used on the outstretched arm and across the trunk, and 1 is the
    // height.
    struct Case {
        const char *from, *point, *to;
        int axis;
        float cun, of;
    };
    for (const Case& c :
         {Case{"PC7", "PC6", "PC3", 0, 2, 12}, Case{"LU9", "LU6", "LU5", 0, 7, 12},
          Case{"CV8", "CV12", "CV16", 1, 4, 8}, Case{"CV8", "CV4", "CV2", 1, 3, 5},
          Case{"CV17", "KI23", "ST17", 0, 2, 4}, Case{"GV4", "BL23", "BL52", 0, 1.5f, 3},
          Case{"ST35", "ST36", "ST41", 1, 3, 16}, Case{"BL40", "BL57", "BL60", 1, 8, 16},
          Case{"KI3", "SP6", "KI10", 1, 3, 15}, Case{"BL36", "BL37", "BL40", 1, 6, 14}}) {
        // Dividing two differences taken from the same start cancels both scale and direction. For
        // PC6 the ideal share is 2 / 12 = 0.167, and half a cun either way allows 0.125 to 0.208.
        const float share = (At(c.point) - At(c.from))[c.axis] / (At(c.to) - At(c.from))[c.axis];
        EXPECT_NEAR(share * c.of, c.cun, 0.5f) << c.point;
    }

    // The chest curves away beneath the spleen's line, which stays 6 cun out; the nipple is at 4.
    for (const char* number : {"SP17", "SP18", "SP19", "SP20"})
        EXPECT_NEAR(At(number).x / At("ST17").x, 1.5f, 0.02f) << number;

    // What the orbit's ellipses are sized from; a wrong sign turns one inside out.
    const engine::ModelNode orbit =
        engine::ReadModel(PackageFile("models/orbit_landmarks.glb")).root;
    // These landmarks are turned half round against the body. Here the point on the back has the
    // larger z, while in the body z grows towards the front, and the hand lies towards smaller x.
    // The differences are therefore taken with their signs.
    const auto landmark = [&](const char* name) { return orbit.Find(name)->position; };
    EXPECT_NEAR(landmark("baihui").y - landmark("yongquan").y, 16.2f, 0.2f);
    EXPECT_NEAR(landmark("zhiyang").z - landmark("shanzhong").z, 2, 0.3f);
    EXPECT_NEAR(landmark("shanzhong").x - landmark("zhongchong").x, 8.4f, 0.2f);
}

TEST_F(Figure, TheCrownIsBetweenTheEarApexesAndTheHeadKeepsItsSpacingAroundIt) {
    // 角孙 is just above the ear's apex, and the head is upright.
    EXPECT_NEAR(At("GV20").z, At("TE20").z, 0.15f);
    // With z growing towards the front, the crown must come behind BL7 and ahead of BL8.
    EXPECT_GT(At("BL7").z, At("GV20").z);
    EXPECT_LT(At("BL8").z, At("GV20").z);

    // In cun from either hairline, taped along the midline: 5 from the front one to the crown, 7
    // from there to the back one.
    using Leg = std::vector<std::pair<const char*, float>>;
    for (const Leg& leg :
         {Leg{{"GV24", 0.5f}, {"GV23", 1}, {"GV22", 2}, {"GV21", 3.5f}, {"GV20", 5}},
          Leg{{"GV15", 0.5f},
              {"GV16", 1},
              {"GV17", 2.5f},
              {"GV18", 4},
              {"GV19", 5.5f},
              {"GV20", 7}}}) {
        // Distances are summed from point to point, so the way follows the curve of the head and
        // does not cut through it.
        std::vector<float> taped{0};
        for (size_t i = 1; i < leg.size(); ++i)
            taped.push_back(taped.back() +
                            engine::Distance(At(leg[i - 1].first), At(leg[i].first)));
        const float first = leg.front().second, last = leg.back().second;
        for (size_t i = 0; i < leg.size(); ++i) {
            // The taped length is stretched to the cun between the two ends, which therefore match
            // by construction; only the points between them are really tested. GV22, at 2 cun on a
            // leg from 0.5 to 5, should come after a third of the way.
            EXPECT_NEAR(first + taped[i] / taped.back() * (last - first), leg[i].second, 0.25f)
                << leg[i].first;
        }
    }
}

TEST_F(Figure, TheArmpitIsAHollowBetweenItsFoldsWithItsPointInTheMiddle) {
    const engine::Vec3 point = At("HT1");
    // Looks straight up from one unit below the point, shifted to the front or, if negative, to
    // the back. The first skin it meets is the lowest there.
    const auto from_below = [&](float forward) {
        return skin.Cast(point + engine::Vec3(0, -1, forward), engine::kUp, 2);
    };
    ASSERT_TRUE(from_below(0));
    // The first skin above must be the point's own, so nothing covers the hollow from below.
    EXPECT_LT(engine::Distance(from_below(0)->position, point), 0.01f);
    for (const float forward : {-0.3f, 0.35f}) {
        const auto fold = from_below(forward);
        ASSERT_TRUE(fold) << forward;
        // In front and behind, the skin hangs more than 0.1 lower than the point, which is what
        // makes the two folds.
        EXPECT_LT(fold->position.y, point.y - 0.1f) << forward;
    }
}

/// Back in the template's frame.
std::vector<engine::Vec3> ReadVectors(const std::string& file, float scale) {
    const std::vector<std::string> lines = engine::Split(engine::ReadFile(PackageFile(file)), "\n");
    EXPECT_EQ(lines.back(), "") << file;
    // The first line holds the number of vectors. The newline at the end yields one more, empty
    // piece: three vectors give five pieces, and 5 - 2 = 3. The loop below leaves out the same two
    // pieces.
    EXPECT_EQ(engine::ParseInt(lines[0]), std::ssize(lines) - 2) << file;
    std::vector<engine::Vec3> vectors;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::vector<std::string> xyz = engine::Split(lines[i], ",");
        const auto number = [&](int k) { return engine::ParseFloat(xyz.at(k)).value() / scale; };
        // Negating x and z is a half turn about the vertical axis, which undoes the turn the files
        // are written with. The scale is 10 for places and 1 for normals, which are directions.
        vectors.emplace_back(-number(0), number(1), -number(2));
    }
    return vectors;
}

std::map<std::string, std::string> ReadNameTable() {
    const std::string text = engine::ReadFile(PackageFile("spline220118/nametable.txt"));
    // No blank or line break may occur, not even at the end, because it would become part of a
    // name or a value.
    EXPECT_EQ(text.find_first_of(" \t\r\n"), std::string::npos);
    std::map<std::string, std::string> table;
    for (const std::string& entry : engine::Split(text, ","))
        table[entry.substr(0, entry.find('|'))] = entry.substr(entry.find('|') + 1);
    return table;
}

TEST(FlowFiles, TheNameTableLeadsToEveryPart) {
    auto table = ReadNameTable();
    // Counted before the lookups below, since the brackets would add an empty entry for a missing
    // key. The number is made up of "all", its twelve names and the four parts of the two that are
    // divided.
    EXPECT_EQ(table.size(), 17u);
    EXPECT_EQ(engine::Split(table["all"], "|").size(), 12u);
    for (const std::string& name : engine::Split(table["all"], "|"))
        EXPECT_TRUE(table.contains(name)) << name;
    EXPECT_EQ(table["wei"], "wei1|wei2");
    EXPECT_EQ(table["pangguang"], "pangguang1|pangguang2");
    EXPECT_THAT(table["wei1"], testing::MatchesRegex("jingxue_wei_1_y_[0-9]+_n.txt"));
    EXPECT_THAT(table["wei2"], testing::MatchesRegex("jingxue_wei_2_n_[0-9]+_n.txt"));
    EXPECT_THAT(table["pangguang2"], testing::MatchesRegex("jingxue_pangguang_2_n_[0-9]+_y.txt"));
    // The second part must branch off exactly at a vertex of the first, so that the flow has no
    // gap there.
    EXPECT_THAT(ReadVectors("spline220118/" + table["pangguang1"], 10),
                testing::Contains(ReadVectors("spline220118/" + table["pangguang2"], 10).front()));
}

TEST_F(Figure, TheFlowPassesItsOwnPointsInOrderAndTheCameraCanFollowIt) {
    // The radii of a marker's sphere and the flag's together.
    constexpr float kContact = 0.05f;
    std::set<std::string> passed;
    std::vector<engine::Vec3> markers;
    for (const Acupoint& point : points) markers.push_back(Marker(point).position);
    for (const auto& [name, file] : ReadNameTable()) {
        // Entries that list other names have no line of their own; their parts come up as separate
        // entries.
        if (!file.ends_with(".txt")) continue;
        SCOPED_TRACE(name);
        const std::vector<engine::Vec3> line = ReadVectors("spline220118/" + file, 10);
        const std::vector<engine::Vec3> normals =
            ReadVectors("normal220118/" + name + "_normal.txt", 1);
        // The normals are read by the same index as the line, so a difference in length has to end
        // the test.
        ASSERT_EQ(normals.size(), line.size());
        std::vector<int> met;
        for (size_t i = 0; i < line.size(); ++i) {
            SCOPED_TRACE(fmt::format("at {:.2f} {:.2f} {:.2f}", line[i].x, line[i].y, line[i].z));
            EXPECT_NEAR(skin.Height(line[i]), 0.01f, 0.015f);
            EXPECT_NEAR(glm::length(normals[i]), 1, 1e-3f);
            EXPECT_GT(glm::dot(normals[i], skin.Nearest(line[i]).normal), 0);
            // Keeps the normal at least 25 degrees away from straight up and straight down, where
            // a camera looking along it would have no clear upright.
            EXPECT_NEAR(engine::Angle(normals[i], engine::kUp), 90, 65);
            if (i > 0) {
                const float step = engine::Distance(line[i - 1], line[i]);
                // Besides ruling out doubled vertices, this matters because the turn is divided by
                // the step below.
                EXPECT_GT(step, 1e-3f);
                EXPECT_LT(step, 0.08f);
                // At 0.4 units a second, this is 100 degrees a second.
                EXPECT_LT(engine::Angle(normals[i - 1], normals[i]) / step, 250);
            }
            for (size_t k = 0; k < points.size(); ++k) {
                if (engine::Distance(markers[k], line[i]) > kContact) continue;
                // The second part of the file name is the meridian's code: "wei" in
                // "jingxue_wei_1_...". A line may not touch a point of any other meridian.
                EXPECT_EQ(points[k].meridian->code, engine::Split(file, "_")[1])
                    << points[k].number;
                // Neighbouring vertices often touch the same marker, so an ordinal can be entered
                // several times running. The order check accepts that: 1, 1, 2 is sorted.
                met.push_back(points[k].ordinal);
                passed.insert(points[k].number);
            }
        }
        // The second part passes point 40 out of numerical order, so it is left out of the order
        // check here. It still counts as passed.
        if (name == "pangguang2") std::erase(met, 40);
        const auto back = std::ranges::is_sorted_until(met);
        // The message is only put together when the check fails, so the end of the list is never
        // dereferenced.
        EXPECT_TRUE(back == met.end()) << "it meets " << *back << " after " << back[-1];
    }
    // The flow covers the twelve paired meridians. The 28 points of the governing vessel and the
    // 24 of the conception vessel are not on it, which leaves 309.
    EXPECT_EQ(passed.size(), 361u - 28 - 24);
}

TEST_F(Figure, ABadRuleOrCourseNamesItsFileAndLine) {
    const engine::TemporaryFolder folder;
    // Vertex 5 does not exist in the mannequin below, and the last region's span is wrong too.
    // Both are there in every case, so they may only be reported by a rule that uses them.
    engine::WriteFileAtomically(
        folder / "landmarks.tsv",
        "name\tdefinition\nnavel\tvertex 0\npubis\tvertex 1\nlost\tvertex 5\n"
        "knee\tvertex 2\nankle\tvertex 3\n");
    engine::WriteFileAtomically(folder / "regions.tsv",
                                "name\tshape\tfacing\taxis\talong\tacross\n"
                                "belly\tflat\tfront\t\tnavel pubis 5\n"
                                "shin\tround\t\tknee ankle\tknee ankle 16\n"
                                "groin\tflat\tfront\t\tnavel pubis 5 knee 18\n");
    // The places stand in the order of the vertex numbers 0 to 3. Knee and ankle are midpoints
    // between points on opposite sides, so that the line between them runs inside the leg.
    const Mannequin mannequin{.positions = {At("CV8"), At("CV2"), (At("ST35") + At("BL40")) / 2.0f,
                                            (At("KI3") + At("BL60")) / 2.0f}};
    const std::pair<const char*, const char*> cases[] = {
        {"belly: 2 above nave", "t.tsv:7: P: unknown landmark \"nave\""},
        {"tummy: at navel", "t.tsv:7: P: unknown region"},
        {"belly: at navel, 9 lateral", "t.tsv:7: P: the rule misses the skin"},
        {"belly: at navel, line navel navel", "t.tsv:7: P: the rule misses the skin"},
        {"belly: at navel, 2 sideways", "t.tsv:7: P: \"sideways\" is not a direction"},
        {"belly: 1/0 above navel", "t.tsv:7: P: \"1/0\" is not a number"},
        {"belly: 2 lateral", "t.tsv:7: P: a rule must start"},
        {"", "t.tsv:7: P: a rule is a region"},
        {"belly: 1 above P", "t.tsv:7: P depends on itself"},
        {"belly: at lost", "landmarks.tsv:4: lost: there is no vertex 5"},
        // Only a tape over a dome can change its cun on the way.
        {"groin: 1 below navel", "regions.tsv:4: a span is two landmarks and a number"},
        // Round a limb the point is carried out from its middle, which must not hide a stray.
        {"shin: 3 below knee, 9 lateral, facing front", "t.tsv:7: P: the rule misses the skin"},
    };
    for (const auto& [rule, message] : cases) {
        Placer placer(folder.Get(), mannequin, skin);
        // Define stands outside the expectation, so it has to accept even a faulty rule; the error
        // belongs to Locate.
        placer.Define("P", rule, {"t.tsv:7"});
        EXPECT_THAT([&] { placer.Locate("P"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }

    Placer placer(folder.Get(), mannequin, skin);
    placer.Define("ST36", "shin: 3 below knee, 0.5 lateral, facing front 27 lateral", {"t.tsv:8"});
    // A sound rule must work with the same tables and come close to the built point, which shows
    // that the errors above are not owed to the small setup.
    EXPECT_LT(engine::Distance(placer.Locate("ST36"), At("ST36")), 0.2f);
    engine::WriteFileAtomically(
        folder / "c.tsv",
        "line\tmeridian\trole\tcolour\tcourse\n\nren\trenmai\tstill\t0 0 0\tnavel chin\n");
    EXPECT_THAT([&] { TraceCourses(folder / "c.tsv", {}, placer, skin); },
                ThrowsMessage<std::runtime_error>(HasSubstr("c.tsv:3: unknown landmark \"chin\"")));
}

}  // namespace
}  // namespace atlas::content
