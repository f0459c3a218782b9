/*
 * Checks the tools that turn tube-shaped meshes into lines through their middle. AddTube lets a
 * test choose the vertex numbers, because the numbering decides how rings are followed and
 * written. MidLine is tried directly, while LineFromMesh and the earlier LineFromMesh1 run as
 * components through MidLines::Run. LineFromMesh keeps its result in tubes.midline in the current
 * folder, so a second Run in one test meets the cache of the first. The last two tests cover a
 * line builder and the curve demos.
 */
#include <gmock/gmock.h>

#include "meridian/tools/curve_demos.h"
#include "meridian/tools/line_builder.h"
#include "meridian/tools/line_from_mesh.h"
#include "support/world_test.h"

namespace atlas {
namespace {

using ::testing::ElementsAre;
using Keys = MidLine::Utility;

/// Adds four rings of eight vertices, a unit apart up from `base`, the radius growing by 0.1 each.
/// `order` numbers the vertices round a ring; with a ninth number the tube has a seam.
void AddTube(engine::MeshData& mesh, engine::Vec3 base,
             std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7}) {
    // Numbers go on from the vertices already there, so several tubes can share one mesh.
    const int first = mesh.positions.size(), around = order.size();
    const auto index = [&](int ring, int step) -> std::uint32_t {
        return first + ring * around + order[step % around];
    };
    mesh.positions.resize(first + 4 * around);
    for (int ring = 0; ring < 4; ++ring) {
        for (int step = 0; step < around; ++step) {
            // Step 8 falls on the same spot as step 0 but has a vertex of its own, which makes the
            // seam.
            const engine::Vec3 spoke = engine::AngleAxis(45.0f * (step % 8), engine::kUp) *
                                       engine::kRight * (0.5f + 0.1f * ring);
            mesh.positions[index(ring, step)] = base + engine::kUp * float(ring) + spoke;
            // The top ring has none above it to join, and at step 8 the circle is already closed.
            // That leaves eight squares a band, or 48 indices, a number on which later tests rely.
            if (ring == 3 || step == 8) continue;
            mesh.indices.insert(
                mesh.indices.end(),
                {index(ring, step), index(ring + 1, step), index(ring, step + 1),
                 index(ring, step + 1), index(ring + 1, step), index(ring + 1, step + 1)});
        }
    }
}

std::string Written(const MidLine::Ring& ring) {
    std::string text;
    // A blank follows each edge, so the expected strings end with one too.
    for (MidLine::Edge edge : ring) {
        text += fmt::format("{}-{} ", Keys::splitVerticleA(edge), Keys::splitVerticleB(edge));
    }
    return text;
}

class MidLines : public WorldTest {
protected:
    MidLines() { std::filesystem::current_path(data.Get()); }
    // Runs before the base class is torn down, so the process has left the data folder by then.
    ~MidLines() override { std::filesystem::current_path(m_before); }

    // The object's name is fixed because the cache file is named after it. The tool's fields have
    // to be set before Frames, in which it does its work.
    template <class Tool>
    Tool& Run(engine::MeshData mesh, engine::Vec3 reference = {}) {
        engine::SceneObject& object = engine::SceneObject::Create("tubes");
        object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)),
                                                  nullptr);
        auto& tool = object.AddComponent<Tool>();
        if constexpr (std::is_same_v<Tool, LineFromMesh>) {
            tool.proType = engine::SceneObject::Create("Line").AddComponent<engine::LineRenderer>();
            tool.xin_transform = engine::SceneObject::Create("Reference");
            tool.xin_transform->SetPosition(reference);
        }
        Frames();
        return tool;
    }
    static engine::MeshData Tube(std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7}) {
        engine::MeshData mesh;
        AddTube(mesh, {}, std::move(order));
        return mesh;
    }

    // A tetrahedron: each of its six edges belongs to two triangles, so there is no open rim to
    // start from.
    const engine::MeshData closed{.positions = {{}, engine::kRight, engine::kUp, engine::kForward},
                                  .indices = {0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2}};

private:
    // Initialised before the constructor's body changes the folder, so it holds the one to go back
    // to.
    engine::Path m_before = std::filesystem::current_path();
};

TEST_F(MidLines, RingsBeginInWalkingOrderAndGoOnSorted) {
    // Vertices 1 and 2 have changed places round the ring. The first ring is therefore written as
    // walked, 0-2 1-2 1-3, and the second by rising numbers, with 8-15 in second place although it
    // closes the circle.
    const engine::MeshData mesh = Tube({0, 2, 1, 3, 4, 5, 6, 7});
    std::vector<int> triangles(mesh.indices.begin(), mesh.indices.end());
    // A sliver that welding flattens does not spoil its ring.
    triangles.insert(triangles.end(), {8, 99, 10});
    // Vertex 99 is welded to 8, which turns the sliver into 8, 8, 10.
    MidLine tube(triangles, std::array{engine::IVec2(99, 8)});
    tube.calculateHoles();
    ASSERT_EQ(tube.Holes().size(), 4);
    EXPECT_EQ(Written(tube.Holes()[0]), "0-2 1-2 1-3 3-4 4-5 5-6 6-7 0-7 ");
    EXPECT_EQ(Written(tube.Holes()[1]), "8-10 8-15 9-10 9-11 11-12 12-13 13-14 14-15 ");

    // The higher number of a pair gives way to the lower, in whichever order they stand: 99 to 8
    // above, 7 to 5 here. 7 keeps its first partner, and 2 is not joined to 5 through it.
    const MidLine welded({}, std::array{engine::IVec2(5, 7), engine::IVec2(2, 7)});
    EXPECT_THAT((std::array{welded.uniqueIndex(7), welded.uniqueIndex(2), welded.uniqueIndex(3)}),
                ElementsAre(5, 2, 3));
}

TEST_F(MidLines, EachTubeGivesALineFromTheEndNearerTheReference) {
    engine::MeshData mesh = Tube();
    AddTube(mesh, {5, 4, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    // The first tube's top, (0, 3, 0), is about 2.1 from the reference and its bottom about 4.0,
    // so its line runs down. The second tube is nearer at its bottom, (5, 4, 0), and its line runs
    // up.
    const LineFromMesh& tool = Run<LineFromMesh>(mesh, {2, 3.5f, 0});
    ASSERT_EQ(tool.Lines().size(), 2);
    EXPECT_EQ(tool.Holes().size(), 8);
    for (int j = 0; j < 4; ++j) {
        EXPECT_TRUE(Near(engine::Vec3(tool.Lines()[0].points.at(j)), {0, 3 - j, 0}));
        EXPECT_TRUE(Near(engine::Vec3(tool.Lines()[1].points.at(j)), {5, 4 + j, 0}));
        // One and a half times the ring's radius, from 0.75 at the first point to 1.2 at the last.
        EXPECT_NEAR(tool.LineRenders()[1]->WidthAt(j / 3.0f), 1.5f * (0.5f + 0.1f * j), 1e-4f);
    }
    EXPECT_NEAR(tool.Lines()[0].length, 3, 1e-4f);
    EXPECT_EQ(engine::ReadFile("tubes.midline").size(), 4 + 2 * (8 + 4 * 16));

    // A closed mesh gives no lines of its own, so these come from the cache, and the missing rings
    // show that nothing was computed.
    const LineFromMesh& cached = Run<LineFromMesh>(closed);
    EXPECT_EQ(cached.Lines().at(1).points, tool.Lines()[1].points);
    EXPECT_TRUE(cached.Holes().empty());
}

TEST_F(MidLines, PiecesThatMeetLateBecomeOneTube) {
    engine::MeshData mesh = Tube();
    // Both ends first, then the middle that joins them.
    std::swap_ranges(mesh.indices.begin() + 48, mesh.indices.begin() + 96,
                     mesh.indices.begin() + 96);
    // The bands now come in the order 0, 2, 1. The first two share no vertex and look like
    // separate tubes until the third arrives.
    EXPECT_EQ(Run<LineFromMesh>(mesh).Lines().size(), 1);
}

TEST_F(MidLines, ClosedAndFlatMeshesAreHarmless) {
    EXPECT_TRUE(Run<LineFromMesh>(closed).Lines().empty());
    const engine::MeshData flat{.positions = {{}, engine::kRight, engine::kRight},
                                .indices = {0, 1, 2}};
    EXPECT_EQ(Run<LineFromMesh1>(flat).Holes().size(), 1);
}

TEST_F(MidLines, ADamagedCacheIsComputedAgain) {
    Run<LineFromMesh>(Tube());
    const std::string sound = engine::ReadFile("tubes.midline");
    // Overwrites four bytes in a copy of the file: the number of lines at offset 0, the first
    // line's number of points at offset 4.
    const auto with = [&](int offset, std::int32_t count) {
        return std::string(sound).replace(offset, 4, reinterpret_cast<char*>(&count), 4);
    };
    // An empty file, a missing last byte, and counts that are negative, zero or more than the file
    // holds. with(0, 2) promises a second line that is not there.
    for (const std::string& damaged :
         {std::string(), sound.substr(0, sound.size() - 1), with(0, -1), with(0, 2),
          with(0, INT32_MAX), with(4, -5), with(4, 0), with(4, INT32_MAX)}) {
        engine::WriteFileAtomically(data / "tubes.midline", damaged);
        // A cache that was accepted would leave no rings, so four of them prove a new computation.
        EXPECT_EQ(Run<LineFromMesh>(Tube()).Holes().size(), 4);
        EXPECT_EQ(engine::ReadFile("tubes.midline"), sound);
    }
}

TEST_F(MidLines, TheEarlierToolFollowsARingOnlyWhileItsNumbersGrow) {
    struct Case {
        engine::MeshData mesh;
        const char* first_ring;
        bool open;
    };
    // In the second case the walk goes up to 7 and would have to continue at 6, so it stops with
    // the ring open. In the third it cannot go from 2 to 1 and takes 0-2 back to its start, which
    // counts as closed.
    for (const Case& c :
         {Case{Tube(), "0-1 1-2 2-3 3-4 4-5 5-6 6-7 0-7 ", false},
          Case{Tube({0, 1, 2, 3, 7, 6, 5, 4}), "0-1 1-2 2-3 3-7 ", true},
          Case{Tube({0, 2, 1, 3, 4, 5, 6, 7}), "0-2 0-2 ", false}, Case{closed, "", true}}) {
        engine::LogCapture log;
        EXPECT_EQ(Written(Run<LineFromMesh1>(c.mesh).Holes().at(0)), c.first_ring);
        EXPECT_EQ(log.Contains("the hole is not closed"), c.open) << c.first_ring;
    }
    engine::MeshData two_slots = Tube();
    // The second slot begins after the first band, and the earlier tool gives one ring for each
    // slot.
    two_slots.slot_starts = {48};
    EXPECT_EQ(Run<LineFromMesh1>(two_slots).Holes().size(), 2);
    EXPECT_FALSE(std::filesystem::exists("tubes.midline"));
}

TEST_F(WorldTest, ALineBuilderShowsASplineInWorldUnits) {
    const auto shown = [&](std::string text) {
        auto& builder = engine::SceneObject::Create("Line").AddComponent<LineBuilder>();
        builder.Points =
            std::make_shared<engine::TextResource>(engine::TextResource{"line", std::move(text)});
        Frames();
        return builder.GetComponent<engine::LineRenderer>()->Positions();
    };
    // Ten in the text is one unit in the world, and both kinds of line ending are read.
    EXPECT_THAT(shown("2\r\n10,20,30\r\n0,0,5\r\n"),
                ElementsAre(engine::Vec3(1, 2, 3), engine::Vec3(0, 0, 0.5f)));
    // The text promises two points but holds one, and then none is shown.
    EXPECT_THAT(shown("2\n10,20,30\n"), ElementsAre());
}

TEST_F(WorldTest, TheCurveDemosPrepareThemselves) {
    engine::SceneObject& object = engine::SceneObject::Create("Demo");
    const auto& curve = object.AddComponent<Beisizer>();
    const auto& words = object.AddComponent<TestLineWalker>();
    Frames(2);
    ASSERT_EQ(curve.Drawers().size(), 3);
    std::vector<engine::Vec3> points;
    for (const Beisizer::Drawer& drawer : curve.Drawers()) drawer.GetPoint(points);
    // 63 is 21 points for each of the three drawers. Equal first and last points mean that the
    // curve closes.
    EXPECT_GE(points.size(), 63);
    EXPECT_EQ(points.front(), points.back());
    EXPECT_EQ(words.Words().size(), 5);
}

}  // namespace
}  // namespace atlas
