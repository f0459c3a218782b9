#include "engine/render/render_test.h"

namespace atlas::engine {
namespace {

using namespace colors;
/// A square of the given side around `center`, in the mesh itself.
std::shared_ptr<Mesh> SquareAt(Vec3 center, float side) {
    MeshData data = Mesh::Quad()->Data();
    for (Vec3& position : data.positions) position = center + position * side;
    return std::make_shared<Mesh>(std::move(data));
}

/// A square mesh at the object's place, whose world position is `center` all the same.
MeshRenderer& AddSquareMesh(Vec3 center, float side, std::shared_ptr<Material> material,
                            Vec3 place = {}) {
    SceneObject& object = SceneObject::Create("Square");
    object.SetPosition(place);
    return object.AddComponent<MeshRenderer>(SquareAt(center - place, side), std::move(material));
}

void Tint(Renderer& renderer, Color color) {
    PropertyBlock block;
    block.SetColor("_Color", color);
    renderer.SetBlock(block);
}

class DrawLists : public RenderTest {
protected:
    /// Overlapping squares, in the order of their materials, each drawn over the last. The i-th
    /// square's object stands at `place` times i.
    static std::vector<Ref<MeshRenderer>> AddOverlappingSquares(Vec3 place = {}) {
        const Color looks[] = {kRed, kGreen, kBlue, {1, 1, 1, 0.5f}};
        std::vector<Ref<MeshRenderer>> squares;
        squares.reserve(std::size(looks));
        for (int i = 0; i < 4; ++i) {
            squares.emplace_back(AddSquareMesh({20 + 20 * i, 50, 0}, 30, Flat(looks[i]),
                                               place * static_cast<float>(i)));
        }
        Tint(*squares[1], kYellow);
        return squares;
    }
};

TEST_F(DrawLists, MeshesOfOneLookInOnePlaceShareACallAndDrawAsTheyWouldApart) {
    const auto squares = AddOverlappingSquares();
    const Picture merged = Shot();
    // The three opaque ones merge; the transparent one is a call of its own.
    EXPECT_EQ(FrameStats().draw_calls, 2);
    EXPECT_TRUE(Shows(merged, 15, 50, kRed));
    EXPECT_TRUE(Shows(merged, 35, 50, kYellow)) << "a block's own colour, over the red";
    EXPECT_TRUE(Shows(merged, 55, 50, kBlue));
    EXPECT_TRUE(Shows(merged, 90, 50, {0.5f, 0.5f, 0.5f, 1}));

    // The same squares in the world, from meshes at other places, draw one call each.
    for (const Ref<MeshRenderer>& square : squares) Destroy(Ref<SceneObject>(square->Object()));
    Frames();
    AddOverlappingSquares({1, 2, 0});
    const Picture apart = Shot();
    EXPECT_EQ(FrameStats().draw_calls, 4);
    EXPECT_TRUE(merged == apart);
}

TEST_F(DrawLists, AMergedCallFollowsItsMeshesAndLeavesOutWhatDiffers) {
    const auto squares = AddOverlappingSquares();
    Shot();
    squares[2]->SetMesh(SquareAt({50, 20, 0}, 10));
    Picture shot = Shot();
    EXPECT_EQ(FrameStats().draw_calls, 2);
    EXPECT_TRUE(Shows(shot, 50, 20, kBlue));
    EXPECT_TRUE(Shows(shot, 50, 50, kYellow));

    // A value that is not an instance's own keeps the square out.
    PropertyBlock textured;
    textured.SetTexture("_MainTex", std::make_shared<Texture>(Picture(1, 1, Pixel::From(kGreen))));
    textured.SetColor("_Color", kWhite);
    squares[0]->SetBlock(textured);
    shot = Shot();
    EXPECT_EQ(FrameStats().draw_calls, 3);
    EXPECT_TRUE(Shows(shot, 15, 50, kGreen));
    EXPECT_TRUE(Shows(shot, 35, 50, kYellow));
    EXPECT_TRUE(Shows(shot, 50, 20, kBlue));

    // So does another place.
    squares[2]->Object().SetPosition({0, 10, 0});
    shot = Shot();
    EXPECT_EQ(FrameStats().draw_calls, 4);
    EXPECT_TRUE(Shows(shot, 50, 30, kBlue));
    EXPECT_TRUE(Shows(shot, 50, 20, kBlack));
}

}  // namespace
}  // namespace atlas::engine
