/*
 * Builds four scenes for the line and particle tools: particles led along nodes, centre lines of
 * tubes, a spline from the package, and curve demos. The helpers at the top make the test
 * material, such as node chains, emitters and tube meshes, and place the camera. Each builder then
 * adds the tool under trial to an object and fills its public fields straight after. FlowScenes
 * only stores the builders with their names and hints; they run when their scene is opened.
 */
#include "engine/core/system/files.h"
#include "engine/render/effects/debug_draw.h"
#include "engine/render/renderer.h"
#include "engine/scene/resources.h"
#include "meridian/tools/curve_demos.h"
#include "meridian/tools/line_builder.h"
#include "meridian/tools/line_from_mesh.h"
#include "meridian/tools/particle_lines.h"
#include "workbench/bench.h"

namespace atlas::workbench {
namespace {

/// A zig-zag of nodes that rises from `base`, as root objects.
NodeList ZigZag(const Bench& bench, const std::string& name, engine::Vec3 base, float lean = 0) {
    // Even nodes stand 0.6 to the left and odd ones 0.6 to the right, each 1.2 higher than the
    // last, and `lean` shifts every further node sideways. With a lean of 0.3 the last node, i =
    // 3, is at x = 0.6 + 0.9 = 1.5 and y = 4.8 from the base.
    NodeList nodes;
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject& node = bench.holder.AddChild(fmt::format("{}Node{}", name, i));
        node.SetLocalPosition(base +
                              engine::Vec3((i % 2 ? 0.6f : -0.6f) + lean * i, 1.2f * (i + 1), 0));
        nodes.emplace_back(node);
    }
    return nodes;
}

// At 8 particles a second that live 5 seconds each, about 40 are in the air once the emitter has
// settled. The component belongs to the new object; callers reach that object again through
// Object() to add the steering tool.
engine::ParticleSystem& Emitter(const Bench& bench, const std::string& name, engine::Vec3 at,
                                engine::Color color) {
    engine::SceneObject& emitter = bench.holder.AddChild(name);
    emitter.SetLocalPosition(at);
    return emitter.AddComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .rate = 8, .start_lifetime = 5, .start_speed = 1.2f, .size = 0.16f, .color = color});
}

/// Stands the camera back from what it turns about.
void ViewFrom(const Bench& bench, float distance, engine::Vec3 centre = {}) {
    // Needs a child named Pivot in the scene. The pivot goes to the centre of interest and the
    // camera is set back along its local z, so a later turn of the pivot keeps the distance.
    bench.scene.FindChild("Pivot")->SetLocalPosition(centre);
    bench.camera.Object().SetLocalPosition({0, 0, -distance});
}

void BuildParticleLines(const Bench& bench) {
    ViewFrom(bench, 17);
    constexpr float kY = -3;
    // The emitter and its node chain share one base, so the particles start just under the first
    // node, which is 1.2 higher.
    Emitter(bench, "Line", {-6, kY, 0}, engine::theme::kGold)
        .Object()
        .AddComponent<particleLine>()
        .nodes = ZigZag(bench, "Line", {-6, kY, 0});
    Emitter(bench, "Line1", {-3.5f, kY, 0}, engine::theme::kJade)
        .Object()
        .AddComponent<particleLine1>()
        .nodesTrans = ZigZag(bench, "Line1", {-3.5f, kY, 0});
    particleLine2& fan = Emitter(bench, "Line2", {-1, kY, 0}, engine::theme::kAccent)
                             .Object()
                             .AddComponent<particleLine2>();
    // Both paths start from the same base and lean opposite ways, so they fan out: their last
    // nodes are at x = -1.3 and x = 0.5.
    fan.nodesTrans = ZigZag(bench, "Line2a", {-1, kY, 0}, -0.3f);
    fan.nodesTrans2 = ZigZag(bench, "Line2b", {-1, kY, 0}, 0.3f);

    // The goal is straight above the last emitter, 5.5 units up.
    engine::SceneObject& goal = bench.Shape("MoveTarget", engine::Mesh::Sphere(), {4.5f, 2.5f, 0},
                                            engine::theme::kGold, 0.3f);
    engine::ParticleSystem& pulled = Emitter(bench, "Move", {4.5f, kY, 0}, engine::colors::kWhite);
    // Changes the settings that Emitter gave: a wide spread and a start speed of 0.2 instead of
    // 1.2, so the particles have little motion of their own against the pull.
    pulled.settings.spread = 40;
    pulled.settings.start_speed = 0.2f;
    ParticleMove& move = pulled.Object().AddComponent<ParticleMove>();
    move.target = goal;
    move.speed = 2;
}

/// Rings of eight vertices a unit apart, bending to the side as they rise: one tube.
void AddTube(engine::MeshData& mesh, engine::Vec3 base, float bend) {
    constexpr int kRings = 8, kAround = 8;
    // The offset of this tube's first vertex. Indices are counted from it, so several tubes can
    // share one mesh: with 64 vertices to a tube, the second starts at 64.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (int ring = 0; ring < kRings; ++ring) {
        // Dividing by kRings - 1 makes the last ring land on t = 1, at the full height of 4 and
        // the full bend. The bend grows with the square of t, so the tube leaves its base upright
        // and curves more towards the top.
        const float t = float(ring) / (kRings - 1);
        const engine::Vec3 centre = base + engine::Vec3(bend * t * t, 4 * t, 0);
        for (int step = 0; step < kAround; ++step) {
            // The spoke turns about the vertical axis, so the rings stay level even where the tube
            // leans. The radius is 0.35.
            const engine::Vec3 spoke =
                engine::AngleAxis(360.0f / kAround * step, engine::kUp) * engine::kRight * 0.35f;
            mesh.positions.push_back(centre + spoke);
        }
    }
    for (int ring = 0; ring + 1 < kRings; ++ring) {
        for (int step = 0; step < kAround; ++step) {
            // The remainder closes the ring: step 8 wraps to vertex 0 of the same ring, so at(1,
            // 8) in a tube that starts at 64 gives 72, not 80.
            const auto at = [&](int r, int s) { return first + r * kAround + s % kAround; };
            // Two triangles fill the patch between neighbouring steps of two rings, wound the same
            // way. Seven gaps of eight patches make 112 triangles, and both ends of the tube stay
            // open.
            mesh.indices.insert(mesh.indices.end(),
                                {at(ring, step), at(ring + 1, step), at(ring, step + 1),
                                 at(ring, step + 1), at(ring + 1, step), at(ring + 1, step + 1)});
        }
    }
}

// Two tubes in one mesh that share no vertices and bend apart. Their bases are 1.6 apart and their
// tops 4, so a tool that works on the mesh has two separate pieces to tell apart.
std::shared_ptr<engine::Mesh> Tubes(float x) {
    engine::MeshData mesh;
    AddTube(mesh, {x - 0.8f, -2.5f, 0}, -1.2f);
    AddTube(mesh, {x + 0.8f, -2.5f, 0}, 1.2f);
    return std::make_shared<engine::Mesh>(std::move(mesh));
}

void BuildMidLines(const Bench& bench) {
    ViewFrom(bench, 14);
    engine::DebugDraw::SetEnabled(true);
    // With an alpha of 0.35 a pixel takes 35 percent of the tube's colour and 65 percent of what
    // is already drawn there, so lines inside the tube can be seen.
    const auto glass =
        engine::Material::Create("lit", engine::WithAlpha(engine::theme::kJade, 0.35f));
    glass->SetInt("_SrcBlend", static_cast<int>(engine::BlendFactor::SrcAlpha));
    glass->SetInt("_DstBlend", static_cast<int>(engine::BlendFactor::OneMinusSrcAlpha));
    // Without depth writes the near wall does not hide what is drawn later behind it. The
    // transparent queue puts the glass after the opaque objects, which it has to blend with.
    glass->SetInt("_ZWrite", 0);
    glass->SetKeyword("_ALPHABLEND_ON", true);
    glass->SetQueue(engine::render_queue::kTransparent);

    // Lies half a unit below the tubes' bases at y = -2.5, so the lower ends are the nearer ones.
    engine::SceneObject& reference = bench.Shape("Reference", engine::Mesh::Sphere(),
                                                 {-2.4f, -3, 0}, engine::theme::kGold, 0.3f);
    engine::SceneObject& tubes = bench.holder.AddChild("tubes");
    tubes.AddComponent<engine::MeshRenderer>(Tubes(-2.4f), glass);
    engine::SceneObject& line = bench.holder.AddChild("LineTemplate");
    // Switched off so that the template itself is not drawn; the tool is given its line renderer
    // below.
    line.SetActive(false);
    auto& ribbon = line.AddComponent<engine::LineRenderer>();
    ribbon.SetWidth(0.08f, 0.08f);
    ribbon.SetColors(engine::theme::kAccent, engine::theme::kGold);
    ribbon.SetSharedMaterial(engine::Material::Create("unlit"));
    // Goes on the object that carries the tubes' mesh renderer, and gets its template line and its
    // reference point from outside.
    LineFromMesh& tool = tubes.AddComponent<LineFromMesh>();
    tool.proType = engine::Ref<engine::LineRenderer>(&ribbon);
    tool.xin_transform = reference;

    // The earlier tool gets a mesh of the same form 4.8 units to the right, for comparison side by
    // side. It takes neither a template nor a reference point.
    engine::SceneObject& earlier = bench.holder.AddChild("tubes1");
    earlier.AddComponent<engine::MeshRenderer>(Tubes(2.4f), glass);
    earlier.AddComponent<LineFromMesh1>();
}

/// The lung meridian's course, as the flow reads it. Its file is named by its count of points,
/// which follows the figure, so it is found by the rest of its name.
std::string LungSpline() {
    // The leading slash ties the match to the start of the file name. The first match is taken,
    // and if there is none the scene fails with an error that names the pattern.
    for (const std::string& path : engine::Resources::List("spline220118")) {
        if (path.find("/jingxue_fei_1_y_") != std::string::npos) return path;
    }
    throw engine::FileError("spline220118/jingxue_fei_1_y_*", "is missing from the package");
}

void BuildLineBuilder(const Bench& bench) {
    const auto spline = engine::Resources::Require<engine::TextResource>(LungSpline());
    // The points are read here only to frame the view. The LineBuilder below gets the text
    // resource itself, not these points.
    const std::vector<engine::Vec3> points = LineBuilder::PointsAsset{spline}.getPoints();
    engine::Bounds extent;
    for (const engine::Vec3& point : points) extent.Enclose(point);
    // The longest side sets the distance: a course of 1 by 2 by 10 units is seen from 24 units
    // away. The view turns about the middle of the box, not about the origin.
    const engine::Vec3 size = extent.Size();
    // Far enough for the whole course to fit across a tall window.
    ViewFrom(bench, 2.4f * std::max({size.x, size.y, size.z}), extent.Center());

    engine::SceneObject& line = bench.holder.AddChild("LungLine");
    line.AddComponent<engine::LineRenderer>().SetWidth(0.06f, 0.06f);
    line.GetComponent<engine::LineRenderer>()->SetColors(engine::theme::kAccent,
                                                         engine::theme::kGold);
    auto& builder = line.AddComponent<LineBuilder>();
    builder.Points = spline;
    builder.material = engine::Material::Create("unlit");
}

void BuildCurveDemos(const Bench& bench) {
    engine::DebugDraw::SetEnabled(true);
    engine::SceneObject& curve = bench.holder.AddChild("Curve");
    // The view turns about (5, 5, 5) instead of the origin, from 22 units away.
    ViewFrom(bench, 22, {5, 5, 5});
    curve.AddComponent<Beisizer>();
    bench.holder.AddChild("Walker").AddComponent<TestLineWalker>();
}

}  // namespace

SceneList FlowScenes() {
    return {
        {"particle-lines",
         "particleLine, particleLine1, particleLine2, ParticleMove: particles steered along "
         "nodes, over several paths, or pulled to a target.",
         "Drag to turn the view.", BuildParticleLines, Ground::Orbit},
        {"mid-lines",
         "LineFromMesh, LineFromMesh1: the centre lines of the tubes of a mesh, from the end "
         "nearer the gold ball, and the earlier tool's rings.",
         "Drag to turn the view. The lines are kept in tubes.midline in the working folder.",
         BuildMidLines, Ground::Orbit},
        {"line-builder",
         "LineBuilder: a line renderer that shows one spline file, here the lung meridian's "
         "course, in world units.",
         "Drag to turn the view.", BuildLineBuilder, Ground::Orbit},
        {"curve-demos",
         "Beisizer, TestLineWalker: the walker's curve round three random points, with its "
         "control points.",
         "Drag to turn the view.", BuildCurveDemos, Ground::Orbit},
    };
}

}  // namespace atlas::workbench
