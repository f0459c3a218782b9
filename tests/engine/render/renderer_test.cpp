/*
 * Draws small scenes and checks both the pixels and the frame's counts of draw calls and
 * triangles, since merging and culling do not show in a picture that is right either way. Squares
 * have known spans on a black screen, so a probe tells which renderer drew there and in what
 * order. The tests on the plain world fixture draw nothing and look only at the data: who shares a
 * material or mesh, and which meshes are refused.
 */
#include "engine/render/meshes/lod_group.h"
#include "engine/render/meshes/model_objects.h"
#include "engine/render/render_test.h"

namespace atlas::engine {
namespace {

using namespace colors;
using Renderers = RenderTest;
using RendererData = WorldTest;

void Tint(Renderer& renderer, Color color) {
    // Starts from the renderer's present block, so values other than the colour survive.
    PropertyBlock block = renderer.Block();
    block.SetColor("_Color", color);
    renderer.SetBlock(block);
}

TEST_F(Renderers, ShareOneDrawCallUntilAUniformDiffers) {
    const auto shared = Flat(kWhite), other = Flat(kYellow);
    auto& red = AddSquare({10, 50, 0}, 10, shared);
    AddSquare({30, 50, 0}, 10, other);
    AddSquare({50, 50, 0}, 10, shared);
    auto& blue = AddSquare({70, 50, 0}, 10, shared);
    Tint(red, kRed);
    Tint(blue, kBlue);

    Picture shot = Shot();
    // The three squares of the shared material take one call although another material was added
    // between them and two have colours of their own. A colour can vary within a call.
    EXPECT_EQ(FrameStats().draw_calls, 2);
    EXPECT_TRUE(Shows(shot, 10, 50, kRed));
    EXPECT_TRUE(Shows(shot, 50, 50, kWhite));
    EXPECT_TRUE(Shows(shot, 70, 50, kBlue));

    PropertyBlock textured;
    textured.SetTexture("_MainTex", std::make_shared<Texture>(Picture(1, 1, Pixel::From(kGreen))));
    // Replaces the blue tint as well. A texture cannot vary within a call, so this square leaves
    // the shared one and makes a third.
    blue.SetBlock(textured);
    shot = Shot();
    EXPECT_EQ(FrameStats().draw_calls, 3);
    EXPECT_TRUE(Shows(shot, 50, 50, kWhite));
    EXPECT_TRUE(Shows(shot, 70, 50, kGreen));
}

TEST_F(Renderers, AreLeftOutWhenOffOutOfViewOrFacingAway) {
    const auto red = Flat(kRed);
    AddSquare({10, 50, 0}, 10, red).SetEnabled(false);
    AddSquare({30, 50, 0}, 10, red).Object().SetActive(false);
    // With a side of 10 the first two end one unit outside the view, at x = -1 and y = 101. The
    // third is behind the camera at z = -500 and the last is beyond the far end of its view.
    for (Vec3 outside :
         {Vec3(-6, 50, 0), Vec3(50, 106, 0), Vec3(50, 50, -600), Vec3(50, 50, 600)}) {
        AddSquare(outside, 10, red);
    }
    Frames();
    EXPECT_EQ(FrameStats().draw_calls, 0);

    // Spans -8 to 2, so it is still partly in view and must not be dropped for its centre.
    AddSquare({-3, 50, 0}, 10, red);
    AddSquare({50, 50, 0}, 10, red).Object().SetRotation(Euler(0, 180, 0));
    // A negative scale reverses the winding of the triangles, which must not be taken for a back
    // face.
    AddSquare({70, 50, 0}, 10, red).Object().SetLocalScale({-10, 10, 10});
    const Picture shot = Shot();
    EXPECT_TRUE(Shows(shot, 0, 50, kRed));
    EXPECT_TRUE(Shows(shot, 50, 50, kBlack));
    EXPECT_TRUE(Shows(shot, 70, 50, kRed)) << "a mirrored front is still a front";
}

TEST_F(Renderers, SlotsDrawTheirPartAndASurplusOneTheWholeMesh) {
    MeshData halves = Mesh::Quad()->Data();
    // Splits the six indices: slot 0 has the upper left triangle, slot 1 the lower right. The
    // third material has no slot of its own and covers both, so its half blue mixes with the red
    // and the green.
    halves.slot_starts = {3};
    const auto oldest = Flat(kWhite);
    auto& square = AddSquare({50, 50, 0}, 80, Flat(kRed));
    square.SetMesh(std::make_shared<Mesh>(halves));
    square.AppendMaterial(Flat(kGreen));
    square.AppendMaterial(Flat({0, 0, 1, 0.5f}));
    const Picture shot = Shot();
    EXPECT_TRUE(Shows(shot, 20, 80, {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(Shows(shot, 80, 20, {0, 0.5f, 0.5f, 1}));

    // This material was made before the others but takes the last slot. It must still land on top,
    // as slots set the order and not the age of materials.
    square.SetSharedMaterial(oldest, 2);
    EXPECT_TRUE(Shows(Shot(), 20, 80, kWhite));
    square.RemoveLastMaterial();
    square.SetSharedMaterial(Flat(kBlue));
    EXPECT_TRUE(Shows(Shot(), 20, 80, kBlue));
    EXPECT_TRUE(Shows(Shot(), 80, 20, kGreen));
}

TEST_F(Renderers, AMaterialLimitedToSomeTrianglesDrawsThoseAlone) {
    auto& square = AddSquare({50, 50, 0}, 80, Flat(kRed));
    square.AppendMaterial(Flat(kGreen));
    const auto first = std::make_shared<std::vector<std::uint32_t>>(
        Mesh::Quad()->Data().indices.begin(), Mesh::Quad()->Data().indices.begin() + 3);
    square.SetTriangles(1, first);
    Picture shot = Shot();
    EXPECT_TRUE(Shows(shot, 20, 80, kGreen));
    EXPECT_TRUE(Shows(shot, 80, 20, kRed));

    // Its owner may grow the list in place.
    first->insert(first->end(), {2, 3, 0});
    EXPECT_TRUE(Shows(Shot(), 80, 20, kGreen));
    // An empty list means no triangles, unlike no list at all, which means the whole mesh.
    square.SetTriangles(1, std::make_shared<std::vector<std::uint32_t>>());
    shot = Shot();
    EXPECT_TRUE(Shows(shot, 20, 80, kRed));
    EXPECT_EQ(FrameStats().draw_calls, 1) << "no triangles, no draw";

    // Vertex 4 does not exist in a quad. Here the whole mesh is drawn instead, where a draw pass
    // given such a list throws.
    square.SetTriangles(1, std::make_shared<std::vector<std::uint32_t>>(
                               std::initializer_list<std::uint32_t>{0, 1, 4}));
    EXPECT_TRUE(Shows(Shot(), 80, 20, kGreen)) << "a list beyond the mesh is ignored";
    square.SetTriangles(1, first);
    // A new material in the slot also drops the slot's triangle list.
    square.SetSharedMaterial(Flat(kBlue), 1);
    EXPECT_EQ(square.Triangles(1), nullptr);
    EXPECT_TRUE(Shows(Shot(), 20, 80, kBlue));
}

TEST_F(Renderers, ALargeMeshOutOfViewDrawsOnlyItsClustersInViewAndLeavesNoGap) {
    constexpr int kCells = 60;
    MeshData grid;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            // Cells share no vertices, so each adds four of its own and its six indices count from
            // here.
            const auto first = static_cast<std::uint32_t>(grid.positions.size());
            for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                grid.positions.emplace_back((Vec2(column, row) + corner) / float(kCells) - 0.5f, 0);
            }
            for (std::uint32_t corner : {0, 1, 2, 2, 3, 0}) grid.indices.push_back(first + corner);
        }
    }
    const std::int64_t all = 2 * kCells * kCells;
    auto& square = AddSquare({50, 50, 0}, 80, Flat(kRed));
    square.SetMesh(std::make_shared<Mesh>(std::move(grid)));
    Shot();
    EXPECT_EQ(FrameStats().triangles, all);

    // Three times as wide as the view, then with only its corner in it.
    square.Object().SetLocalScale(Vec3(300));
    Picture shot = Shot();
    // A ninth of the mesh is in view, about 800 of 7200 triangles. The bound of a third leaves
    // room for clusters that reach over the edge.
    EXPECT_GT(FrameStats().triangles, 0);
    EXPECT_LT(FrameStats().triangles, all / 3);
    // Cells are 300 / 60 = 5 pixels wide, so steps of 3 touch every one in view.
    for (int y = 0; y < kSide; y += 3) {
        for (int x = 0; x < kSide; x += 3) ASSERT_TRUE(Shows(shot, x, y, kRed));
    }
    // Spans -290 to 10, which leaves a corner of ten by ten pixels.
    square.Object().SetPosition({-140, -140, 0});
    shot = Shot();
    EXPECT_TRUE(Shows(shot, 0, 0, kRed));
    EXPECT_TRUE(Shows(shot, 9, 9, kRed));
    EXPECT_TRUE(Shows(shot, 12, 12, kBlack));
    EXPECT_LT(FrameStats().triangles, all / 8);
    // The opposite corner holds the mesh's last triangle.
    square.Object().SetPosition({240, 240, 0});
    shot = Shot();
    EXPECT_TRUE(Shows(shot, kSide - 1, kSide - 1, kRed));
    EXPECT_TRUE(Shows(shot, kSide - 13, kSide - 13, kBlack));
    EXPECT_LT(FrameStats().triangles, all / 8);
}

TEST_F(Renderers, TransparentOnesBlendFromBackToFrontWithinTheirQueue) {
    const auto near = Flat({1, 0, 0, 0.5f});
    AddSquare({50, 50, 0}, 20, near);
    AddSquare({50, 50, 9}, 20, Flat({0, 1, 0, 0.5f}));
    // The far green goes first and gives 0.5; the red over it halves that to 0.25. One queue
    // lower, the red is drawn first despite being nearer, and the shares swap.
    EXPECT_TRUE(Shows(Shot(), 50, 50, {0.5f, 0.25f, 0, 1}));
    near->SetQueue(render_queue::kTransparent - 1);
    EXPECT_TRUE(Shows(Shot(), 50, 50, {0.25f, 0.5f, 0, 1}));
    // Opaque and nearest, so it hides both although they are drawn after it.
    AddSquare({50, 50, -1}, 20, Flat(kBlue));
    EXPECT_TRUE(Shows(Shot(), 50, 50, kBlue));
}

TEST_F(Renderers, QueuedInstancesTakeOneCallAndLastOneFrame) {
    QueuedDraw draw{Mesh::Quad(), Flat(kWhite)};
    for (float x : {20, 50}) draw.models.push_back(Compose({x, 50, 0}, {}, Vec3(10)));
    draw.block.SetVectorArray("_Color", {kRed, kGreen});
    QueueDraw(draw);
    draw.camera = AddCamera();
    (*draw.camera)->SetEnabled(false);
    QueueDraw(draw);

    const Picture shot = Shot();
    EXPECT_EQ(FrameStats().draw_calls, 1);
    EXPECT_TRUE(Shows(shot, 20, 50, kRed));
    EXPECT_TRUE(Shows(shot, 50, 50, kGreen));
    EXPECT_TRUE(Shows(Shot(), 20, 50, kBlack));
}

TEST_F(Renderers, LevelsOfDetailFollowSizeOnScreenUnlessForced) {
    SceneObject& source = SceneObject::CreateDormant("Group");
    std::vector<LodGroup::Level> levels{{0.5f}, {0.1f}};
    for (int i : {0, 1}) {
        levels[i].renderers = {source.AddChild("Level").AddComponent<MeshRenderer>(
            Mesh::Quad(), Flat(i ? kGreen : kRed))};
    }
    source.AddComponent<LodGroup>().SetLevels(levels);
    // The copy's levels must refer to the copy's own children, not to those of the source.
    SceneObject& object = Instantiate(source);
    object.SetPosition({50, 50, 0});
    const auto group = object.GetComponent<LodGroup>();

    // The view is 100 units high, so the sides are shares of 0.51, 0.49 and 0.09 against limits of
    // 0.5 and 0.1. Below the last limit nothing is drawn.
    for (const auto& [side, color] : {std::pair(51.0f, kRed), {49, kGreen}, {9, kBlack}}) {
        object.SetLocalScale(Vec3(side));
        EXPECT_TRUE(Shows(Shot(), 50, 50, color)) << side;
    }
    group->ForceLevel(0);
    EXPECT_TRUE(Shows(Shot(), 50, 50, kRed));
    group->ReleaseLevel();

    // At 90 degrees the view is twice as high as the group is far.
    camera.settings = {.field_of_view = 90};
    // The side is still 9 from the loop above. At 8.9 away the view is 17.8 high and the share
    // 0.506; at 9.1 it is 0.495, just under the first limit.
    for (const auto& [distance, level] : {std::pair(8.9f, 0), {9.1f, 1}}) {
        camera.Object().SetPosition({50, 50, -distance});
        EXPECT_EQ(group->LevelFor(camera), level);
    }
    // A small picture takes the group for smaller than it is.
    camera.Object().SetPosition({50, 50, -8.9f});
    camera.settings.detail_scale = 0.5f;
    EXPECT_EQ(group->LevelFor(camera), 1);
}

TEST_F(Renderers, LitSurfacesReadFromEverySideAndGlassIsStrongerAtItsEdge) {
    auto& ball = AddSquare({50, 50, 0}, 80, Material::Create("lit", {0.8f, 0.6f, 0.5f, 1}));
    ball.SetMesh(Mesh::Sphere());
    const Picture front = Shot();
    EXPECT_GT(front.At(35, 65).r, front.At(65, 35).r + 30);
    EXPECT_GT(front.At(75, 25).r, 60);

    Orbit(camera.Object(), {50, 50, 0}, kUp, 180);
    // The same pixel looks the same from behind, so the light goes with the camera and does not
    // stand in the world.
    EXPECT_TRUE(Shows(Shot(), 35, 65, front.At(35, 65).ToColor()));

    ball.SetSharedMaterial(Material::Create("glass"));
    const Picture glass = Shot();
    EXPECT_LT(glass.At(50, 50).b, 50);
    EXPECT_GT(glass.At(88, 50).b, 90);
}

TEST_F(RendererData, AnOwnMaterialIsCopiedOnceAndAgainForAnInstantiatedRenderer) {
    const auto shared = Material::Create("lit", kRed);
    auto& first = SceneObject::Create("First").AddComponent<MeshRenderer>(Mesh::Cube(), shared);
    // Nobody has asked for an own material yet, so the copy still shares the original one.
    EXPECT_EQ(Instantiate(first.Object()).GetComponent<Renderer>()->SharedMaterial(), shared);

    const auto own = first.OwnMaterial();
    own->SetMainColor(kGreen);
    first.AppendMaterial(shared);
    EXPECT_EQ(first.OwnMaterial(), own);
    EXPECT_EQ(shared->MainColor(), kRed);

    // Takes the changed green along, but as a separate material, so tinting the copy leaves the
    // first object alone.
    const auto copied = Instantiate(first.Object()).GetComponent<Renderer>()->OwnMaterial();
    EXPECT_EQ(copied->MainColor(), kGreen);
    EXPECT_NE(copied, own);
}

TEST_F(RendererData, AModelBecomesObjectsThatShareMeshesAndMaterials) {
    const auto cube = std::make_shared<const MeshData>(Mesh::Cube()->Data());
    const auto node = [&](const char* name, float x, Color color) {
        // All three materials bear one name, so sharing by name alone would give "c" the red of
        // the others.
        return ModelNode{
            .name = name, .position = {x, 0, 0}, .mesh = cube, .materials = {{"m", color}}};
    };
    SceneObject& root = SceneObject::CreateDormant("Model");
    BuildModel(
        root, ModelNode{.children = {node("a", 1, kRed), node("b", 2, kRed), node("c", 3, kBlue)}});

    const auto all = root.GetComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2]->Object().Name(), "c");
    EXPECT_TRUE(Near(all[2]->WorldBounds().max, {3.5f, 0.5f, 0.5f}));
    EXPECT_EQ(all[0]->GetMesh(), all[2]->GetMesh());
    EXPECT_EQ(all[0]->SharedMaterial(), all[1]->SharedMaterial());
    EXPECT_EQ(all[2]->SharedMaterial()->MainColor(), kBlue);
}

TEST_F(RendererData, ShapesFaceOutwardsAndBadMeshesAreRefused) {
    for (const auto& shape : {Mesh::Quad(), Mesh::Cube(), Mesh::Sphere()}) {
        MeshData wound = shape->Data();
        wound.ComputeNormals();
        for (std::uint32_t i : wound.indices) {
            // Normals worked out from the winding would point the opposite way on a shape wound
            // inside out. The 15 degrees allow for the flat facets of the sphere.
            ASSERT_LT(Angle(wound.normals[i], shape->Data().normals[i]), 15);
        }
    }
    // Three vertices allow indices 0 to 2 only, need three texture coordinates or none, and with
    // three indices no slot can start at 6.
    const std::vector<Vec3> three(3);
    for (const MeshData& bad :
         {MeshData{.positions = three, .indices = {0, 1, 3}},
          MeshData{.positions = three, .uvs = {{0, 0}}},
          MeshData{.positions = three, .indices = {0, 1, 2}, .slot_starts = {6}}}) {
        EXPECT_THROW(Mesh{bad}, std::invalid_argument);
    }
}

}  // namespace
}  // namespace atlas::engine
