/*
 * Builds the figure's skin from the source mannequin and writes two models. The mannequin is posed
 * first; its quads, with the eyeballs, make the plain floor model. The skin model starts as a
 * shell, is refined with colours from a complexion, gets its creases darkened and its eyes added,
 * and is then simplified into lighter levels. These steps all change one mesh, so their order
 * decides what each of them sees.
 */
#include "content/figure/skin.h"

#include "content/figure/complexion.h"
#include "content/figure/skin_mesh.h"

namespace atlas::content {
namespace {

/// Every dab of paint draws the finest level once more. The rest of 60,000 is for the eyes.
constexpr std::size_t kFinestTriangles = 58'000;
// Targets for skin_lod1 and skin_lod2, in that order.
constexpr std::size_t kLighterTriangles[] = {24'000, 11'000};

/// Shades the hollows that the lamp at the camera would otherwise leave flat.
void DarkenCreases(SkinMesh& mesh) {
    constexpr int kRays = 40;
    constexpr float kReach = 0.45f, kLift = 0.002f, kGoldenAngle = 2.3999632f;
    constexpr engine::Vec3 kShade{0.56f, 0.43f, 0.39f};
    // Taken before any colour changes, and before the eyes are added, so those cast no shade.
    const Surface surface(mesh.Unwrapped());
    std::vector<engine::Vec3> rays;
    for (int i = 0; i < kRays; ++i) {
        // The square root spreads the rays evenly over a disc, which crowds them about the normal.
        // The factor 0.96 keeps the lowest some 17 degrees above the surface, so that none skims
        // it.
        const float sine = 0.96f * std::sqrt((i + 0.5f) / kRays), turn = i * kGoldenAngle;
        rays.emplace_back(sine * std::cos(turn), sine * std::sin(turn), std::sqrt(1 - sine * sine));
    }
    std::vector<float> hidden(mesh.positions.size());
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        // Without the lift, a ray could hit the very triangles it starts from.
        const engine::Vec3 origin = mesh.positions[i] + mesh.normals[i] * kLift;
        const engine::Quat frame = engine::LookRotation(mesh.normals[i]);
        for (const engine::Vec3& ray : rays) {
            if (const auto hit = surface.Cast(origin, frame * ray, kReach)) {
                // Near skin hides more: a hit at 0.09 counts 0.8 of a ray, one at the full reach
                // nothing. The sum runs from 0 to 1.
                hidden[i] += (1 - engine::Distance(hit->position, origin) / kReach) / kRays;
            }
        }
    }
    // One blur takes out the grain of so few rays.
    std::vector<engine::Vec2> around(hidden.size());
    // Each triangle gives all its corners the sum of the three. Inside the mesh, a vertex with six
    // triangles counts itself 6 times in 18 and each neighbour twice.
    for (const auto& [v, uvs] : mesh.triangles) {
        for (const int vertex : v)
            around[vertex] += engine::Vec2(hidden[v[0]] + hidden[v[1]] + hidden[v[2]], 3);
    }
    // A vertex in no triangle has a count of 0 and keeps its colour. For one half hidden, red is
    // multiplied by 0.78 and blue by 0.695, so the shade is warm.
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        if (around[i].y > 0)
            mesh.colors[i] *= engine::Lerp(engine::Vec3(1), kShade, around[i].x / around[i].y);
    }
}

/// The front of an eyeball, in rings about the pupil, unwrapped as a disc around `uv`.
void AddEye(SkinMesh& mesh, engine::Vec3 centre, engine::Vec2 uv) {
    struct Ring {
        float degrees;
        std::uint32_t color;
    };
    // Degrees from the middle of the gaze, which must grow, since each ring is joined to the one
    // before.
    constexpr Ring kRings[] = {{8, 0x0E0B0A},     {9.5f, 0x3B2619}, {17, 0x5C3D26}, {22, 0x281A13},
                               {24.5f, 0xE2DBD2}, {36, 0xEDE6DD},   {52, 0xD8BDB2}, {72, 0xB98A7E}};
    constexpr int kSpokes = 24;
    // The outermost ring reaches 72 * 0.0002 = 0.0144 from `uv`, so discs whose middles are 0.04
    // apart do not touch.
    constexpr float kUvPerDegree = 0.0002f;
    const engine::Quat gaze = engine::Euler(0, std::copysign(3.0f, centre.x), 0);

    std::vector<engine::Vec2> uvs;
    // The indices below count from the eye's first vertex; this shifts them past what the mesh
    // already holds.
    const int first = static_cast<int>(mesh.positions.size());
    const auto add = [&](Ring ring, float turn) {
        const engine::Vec2 spoke(std::cos(turn), std::sin(turn));
        const float tilt = glm::radians(ring.degrees);
        const engine::Vec3 normal = gaze * engine::Vec3(spoke * std::sin(tilt), std::cos(tilt));
        const float lid_shadow = engine::Lerp(1.0f, 0.6f, normal.y * 2.5f);
        mesh.positions.push_back(centre + normal * kEyeRadius);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(engine::Vec3(engine::Rgb(ring.color)) * lid_shadow);
        uvs.push_back(uv + spoke * engine::Vec2(-1, 1) * ring.degrees * kUvPerDegree);
    };
    const auto join = [&](int a, int b, int c) {
        mesh.triangles.push_back({{first + a, first + b, first + c}, {uvs[a], uvs[b], uvs[c]}});
    };
    add({0, kRings[0].color}, 0);
    for (const Ring& ring : kRings) {
        const int start = static_cast<int>(uvs.size());
        for (int i = 0; i < kSpokes; ++i) add(ring, 2 * engine::kPi * i / kSpokes);
        for (int i = 0; i < kSpokes; ++i) {
            const int a = start + i, b = start + (i + 1) % kSpokes;
            // In the first ring a - kSpokes runs from -23 to 0, so all its triangles meet at the
            // pupil's middle, vertex 0. Later rings need a second triangle to fill each gap.
            join(std::max(a - kSpokes, 0), a, b);
            if (start > 1) join(a - kSpokes, b, b - kSpokes);
        }
    }
}

engine::ModelNode SkinNode(std::string name, engine::MeshData mesh) {
    return {.name = std::move(name),
            .mesh = std::make_shared<engine::MeshData>(std::move(mesh)),
            .materials = {{"skin"}}};
}

}  // namespace

Mannequin PosedMannequin(const Places& places) {
    Mannequin body = LoadMannequin(places.skin_source, places.content / "figure/shapes.tsv");
    SpreadArms(body);
    // The armpit's landmark is a vertex, which the posed mesh alone can place.
    for (const Row& row :
         ReadTable(places.content / "figure/landmarks.tsv", {"name", "definition"})) {
        // The definition is read here without a placer, which would need the finished skin. If the
        // table has no such row, the armpits stay as they are.
        if (row["name"] != "armpit") continue;
        try {
            HollowArmpits(body, MeanOfVertices(body, row["definition"]));
        } catch (const std::invalid_argument& fault) {
            row.Fail(fault.what());
        }
    }
    return body;
}

void MakeSkin(const Places& places) {
    const Mannequin body = PosedMannequin(places);
    std::vector<Mannequin::Quad> plain = body.skin;
    plain.insert(plain.end(), body.eyeballs.begin(), body.eyeballs.end());
    engine::WriteModel(places.package / "models/floor.glb",
                       {SkinNode("floor", SkinMesh::FromQuads(body, plain).Unwrapped())});

    SkinMesh mesh = SkinMesh::Shell(body);
    // The placer keeps a reference to this surface, so it must be declared first and outlive it.
    // Places are found on the unrefined shell, and refining does not move them.
    const Surface coarse(mesh.Unwrapped());
    Placer placer(places.content / "figure", body, coarse);
    const Complexion complexion(placer);
    mesh.Refine(kFinestTriangles, [&](engine::Vec3 p) { return complexion.At(p); });
    // Must follow refining, which brings in the vertices that carry the shade, and come before the
    // eyes, which have their own.
    DarkenCreases(mesh);
    AddEye(mesh, placer.Locate("eye"), {0.78f, 0.95f});
    AddEye(mesh, placer.Locate("eye") * engine::Vec3(-1, 1, 1), {0.82f, 0.95f});

    engine::ModelNode skin = SkinNode(kSkinName, mesh.Unwrapped());
    // Each level is simplified from the finished mesh rather than from the level before, so losses
    // do not add up.
    for (const std::size_t triangles : kLighterTriangles) {
        skin.children.push_back(SkinNode(fmt::format("skin_lod{}", skin.children.size() + 1),
                                         mesh.Simplified(triangles)));
    }
    engine::WriteModel(places.package / "models/skin.glb", {skin});
}

}  // namespace atlas::content
