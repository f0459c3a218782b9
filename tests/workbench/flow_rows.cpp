/*
 * These checks cover lines along the body and the tools that make them: particles steered along
 * nodes, middle lines taken from a mesh, curves, and a course read from a file. Each one tests the
 * numbers a tool holds, and most also hide or move what is drawn and count the pixels that change,
 * since right numbers alone do not prove that anything is visible. Objects hidden for such a
 * comparison are switched on again, so that the runner's closing picture still contains them.
 */
#include "engine/core/system/files.h"
#include "engine/render/effects/debug_draw.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/resources.h"
#include "meridian/tools/curve_demos.h"
#include "meridian/tools/line_builder.h"
#include "meridian/tools/line_from_mesh.h"
#include "workbench/scene_table.h"

#include <sstream>

namespace atlas::workbench {
namespace {

/// The highest particle of a system, in its own space, which starts at its emitter.
float Highest(SceneRun& run, std::string_view system) {
    // With no particles alive the result stays at minus infinity, so a system that emits nothing
    // fails its comparison instead of passing by chance.
    float highest = -engine::kInfinity;
    for (const engine::Particle& particle :
         run.app.Find(system).GetComponent<engine::ParticleSystem>()->Particles()) {
        highest = std::max(highest, particle.position.y);
    }
    return highest;
}

void CheckParticleLines(SceneRun& run) {
    run.app.Wait(3);
    // Emitted straight ahead, they climb only because they are steered along the nodes.
    for (const char* system : {"Line", "Line1", "Line2"})
        EXPECT_GT(Highest(run, system), 2) << system;
    engine::SceneObject& move = run.app.Find("Move");
    // Particle positions are in the emitter's space, so the target is brought into that space
    // before distances are taken.
    const engine::Vec3 target = move.ToLocal(run.app.Find("MoveTarget").Position());
    // Infinity again makes an empty system fail.
    float nearest = engine::kInfinity;
    for (const engine::Particle& particle :
         move.GetComponent<engine::ParticleSystem>()->Particles()) {
        nearest = std::min(nearest, engine::Distance(particle.position, target));
    }
    // In this space the emitter is the origin, so the target's length is its distance from the
    // start. For a target 5 away, some particle must have come within 4 of it.
    EXPECT_LT(nearest, 0.8f * glm::length(target)) << "pulled towards the target";
}

// Makes the data folder the working folder before the scene is built, so that tubes.midline ends
// up where the check looks for it.
void PrepareMidLines() {
    std::filesystem::current_path(engine::Folders::Current().data);
}

void CheckMidLines(SceneRun& run) {
    const LineFromMesh& tool = run.The<LineFromMesh>();
    ASSERT_EQ(tool.Lines().size(), 2u);
    const engine::Vec3 reference = run.app.Find("Reference").Position();
    // Both lines must run away from Reference. Their points are stored in the space of the tubes,
    // so the ends are converted to world space before they are compared with it.
    for (const LineFromMesh::Line& line : tool.Lines()) {
        EXPECT_GT(line.length, 3.5f);
        const engine::Vec3 start = run.app.Find("tubes").ToWorld(engine::Vec3(line.points.front()));
        const engine::Vec3 end = run.app.Find("tubes").ToWorld(engine::Vec3(line.points.back()));
        EXPECT_LT(engine::Distance(start, reference), engine::Distance(end, reference))
            << "from the nearer end";
    }
    EXPECT_TRUE(std::filesystem::exists(engine::Folders::Current().data / "tubes.midline"));
    EXPECT_EQ(run.The<LineFromMesh1>().Holes().size(), 8u) << "the earlier tool sees one tube";

    // The ribbons are what the tool shows: without them the picture loses their pixels.
    ASSERT_EQ(tool.LineRenders().size(), 2u);
    // Debug lines are switched off before the first of the two pictures, so that they can neither
    // cover the ribbons nor add to the count.
    engine::DebugDraw::SetEnabled(false);
    const engine::Picture shown = run.Shot();
    for (const engine::Ref<engine::LineRenderer>& ribbon : tool.LineRenders()) {
        EXPECT_TRUE(ribbon->Object().Active());
        ribbon->Object().SetActive(false);
    }
    EXPECT_GT(ChangedPixels(shown, run.Shot()), 300) << "each ribbon covers its tube's length";
    for (const engine::Ref<engine::LineRenderer>& ribbon : tool.LineRenders())
        ribbon->Object().SetActive(true);
}

void CheckCurveDemos(SceneRun& run) {
    const Beisizer& curve = run.The<Beisizer>();
    EXPECT_EQ(curve.KeyPoints().size(), 4u);
    // With the first point repeated at the end, four key points describe a closed course with
    // three stretches, which agrees with the three drawers below.
    EXPECT_EQ(curve.KeyPoints().front(), curve.KeyPoints().back()) << "a closed round";
    EXPECT_EQ(curve.Drawers().size(), 3u);
    EXPECT_EQ(run.The<TestLineWalker>().Words().size(), 5u);
    const engine::Picture before = run.Shot();
    run.app.Drag(run.kMiddle, run.kMiddle + engine::Vec2(150, 0), 0.4f);
    EXPECT_GT(ChangedPixels(before, run.Shot()), 50) << "the curve turns with the view";
}

// Compares the built line with the file it comes from: the same number of points, and coordinates
// at a tenth of the size.
void CheckLineBuilder(SceneRun& run) {
    const auto& line = *run.The<LineBuilder>().GetComponent<engine::LineRenderer>();
    // The file is named by its count of points, which follows the figure.
    std::string path;
    // Listed paths are matched by the stable part of the name, and if several match, the last is
    // used. The extension is added when the file is read.
    for (const std::string& each : engine::Resources::List("spline220118")) {
        if (each.find("/jingxue_fei_1_y_") != std::string::npos) path = each;
    }
    ASSERT_FALSE(path.empty()) << "the lung's course is in the package";
    std::istringstream spline(
        engine::ReadFile(engine::Folders::Current().package / (path + ".txt")));
    std::size_t count = 0;
    float x = 0;
    // The file starts with its count of points, followed by the first point's x. A first x of 12.5
    // must come out as 1.25 in the line.
    spline >> count >> x;
    ASSERT_GT(count, 100u);
    EXPECT_EQ(line.Positions().size(), count);
    EXPECT_NEAR(line.Positions().front().x, x / 10, 1e-4f) << "a tenth of the file's numbers";

    const engine::Picture shown = run.Shot();
    line.Object().SetActive(false);
    EXPECT_GT(ChangedPixels(shown, run.Shot()), 500) << "the course is drawn";
    line.Object().SetActive(true);
}

const SceneRows kRows{
    {"line-builder", CheckLineBuilder},
    {"particle-lines", CheckParticleLines},
    {"mid-lines", CheckMidLines, PrepareMidLines},
    {"curve-demos", CheckCurveDemos},
};

}  // namespace
}  // namespace atlas::workbench
