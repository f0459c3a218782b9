/*
 * Draws small pictures through blits, draw passes and hand-written shader text, then reads pixels
 * back and compares them with values worked out by hand. Blits and passes draw straight into
 * render textures, so those tests run no frame. The tests of idle temporaries, of the lit shader
 * and of a broken shader go through the fixture's frames instead, as what they check depends on
 * time passing or on the scene being drawn.
 */
#include "engine/render/render_test.h"
#include "engine/scene/resources.h"

namespace atlas::engine {
namespace {

using namespace colors;
using Drawing = RenderTest;
using Shaders = RenderTest;

// Puts the text on the third line of the shader, after the include and the guard. The name "trial"
// and that line number both turn up in the message the fault test counts.
std::shared_ptr<Material> FromText(const std::string& fragment) {
    return std::make_shared<Material>(std::make_shared<Shader>(
        "trial", "#include \"include/blit\"\n#ifdef FRAGMENT\n" + fragment + "\n#endif"));
}

TEST_F(Drawing, TexturesKeepTheirRowsThroughUpdatesBlitsAndReads) {
    Picture picture(4, 2, Pixel::From(kRed));
    // One odd pixel off the bottom row gives a flipped copy away, and its half alpha would change
    // if a blit blended instead of copying.
    picture.At(0, 1) = Pixel::From({0, 1, 0, 0.5f});
    Texture texture(picture, {.filter = TextureFilter::Nearest});
    RenderTexture same(4, 2), copy(4, 2), doubled(8, 4);
    Blit(texture, same);
    Blit(same, copy);
    EXPECT_TRUE(copy.ToPicture() == picture);

    // The 5 x 2 patch hangs over two edges, so only x 2 to 3 of row 0 turns blue. Doubled, that is
    // x 4 to 7 of rows 0 and 1.
    texture.SetPixels(2, -1, Picture(5, 2, Pixel::From(kBlue)));
    Blit(texture, doubled);
    // Covers x 3 to 8 and y 1 to 2 of an 8 x 4 target. Its pixel (1, 0) is (4, 1) there, hence
    // blue, while (5, 0) is (8, 1), past the edge, and reads clear.
    const Picture part = doubled.Read({3, 1, 6, 2});
    EXPECT_TRUE(Shows(part, 0, 0, kRed));
    EXPECT_TRUE(Shows(part, 1, 0, kBlue));
    EXPECT_TRUE(Shows(part, 1, 1, kRed));
    EXPECT_TRUE(Shows(part, 5, 0, kClear));
}

TEST_F(Drawing, MipmapsFollowThePixels) {
    Picture stripe(16, 16, Pixel::From(kBlack));
    Texture texture(stripe, {.mipmaps = true});
    RenderTexture dot(1, 1);
    Blit(texture, dot);
    // Whitens 4 of 16 columns, a mean of 0.25. The blit before this has already used the smaller
    // levels, so stale ones would still read black.
    texture.SetPixels(0, 0, Picture(4, 16, Pixel::From(kWhite)));
    Blit(texture, dot);
    EXPECT_TRUE(Shows(dot.ToPicture(), 0, 0, {0.25f, 0.25f, 0.25f, 1}));
}

TEST_F(Drawing, MipmapsReachOnePixelOnOddAndUnevenSides) {
    // An odd side weighs its middle pixel double; a short side stays at one pixel while the long
    // one goes on halving. A chain that stopped short would read black.
    Picture odd(3, 1, Pixel::From(kBlack)), uneven(8, 2, Pixel::From(kBlack));
    // Weights of 1, 2 and 1 give the white end 1/4; an even mean would give 1/3.
    odd.At(0, 0) = Pixel::From(kWhite);
    for (int x = 0; x < 4; ++x) uneven.At(x, 0) = uneven.At(x, 1) = Pixel::From(kWhite);
    for (const auto& [picture, grey] : {std::pair{odd, 0.25f}, std::pair{uneven, 0.5f}}) {
        const Texture texture(picture, {.mipmaps = true});
        RenderTexture dot(1, 1);
        Blit(texture, dot);
        EXPECT_TRUE(Shows(dot.ToPicture(), 0, 0, {grey, grey, grey, 1})) << picture.width;
    }
}

TEST_F(Drawing, ChosenTrianglesChangedMeshesAndClippedQuads) {
    RenderTexture target(20, 20);
    const DrawPass pass(target);
    const Mat4 whole = Compose({10, 10, 0}, {}, Vec3(20));
    Mesh mesh(Mesh::Quad()->Data());
    const std::uint32_t lower_right[] = {2, 3, 0}, beyond[] = {0, 1, 4};
    pass.DrawTriangles(mesh, lower_right, *Flat(kRed), whole);
    EXPECT_TRUE(Shows(target.ToPicture(), 15, 5, kRed));
    EXPECT_TRUE(Shows(target.ToPicture(), 5, 15, kClear));
    EXPECT_THROW(pass.DrawTriangles(mesh, beyond, *Flat(kRed), whole), std::invalid_argument);

    MeshData coloured = mesh.Data();
    coloured.colors.assign(4, kGreen);
    mesh.SetData(coloured);
    pass.Draw(mesh, *Flat(kWhite), whole);
    // The clip runs past the target, which leaves x 10 to 19 and y 0 to 9. Pixels (9, 9) and (10,
    // 9) lie on either side of its left edge.
    pass.DrawRect({0, 0, 20, 20}, *Flat(kBlue), {.clip = PixelRect{10, 0, 50, 10}});
    const Picture picture = target.ToPicture();
    EXPECT_TRUE(Shows(picture, 5, 15, kGreen));
    EXPECT_TRUE(Shows(picture, 9, 9, kGreen));
    EXPECT_TRUE(Shows(picture, 10, 9, kBlue));

    target.Clear(kWhite);
    EXPECT_TRUE(Shows(target.ToPicture(), 0, 19, kWhite)) << "the clip must not linger";
}

TEST_F(Drawing, TemporariesAreReusedOnlyOnceGivenBackAndFreedWhenIdleInDrawnFrames) {
    auto held = RenderTexture::Temporary(8, 8);
    const std::weak_ptr<RenderTexture> first = held;
    EXPECT_NE(RenderTexture::Temporary(8, 8), held);
    // Only the address is kept, since a second shared pointer would keep the texture from being
    // given back.
    const RenderTexture* address = held.get();
    held.reset();
    EXPECT_EQ(RenderTexture::Temporary(8, 8).get(), address);
    // A pause in drawing does not free what the next drawn frame would make again.
    steps.draw = SkipFrame;
    Wait(3);
    EXPECT_FALSE(first.expired());
    steps.draw = RenderFrame;
    Wait(3);
    EXPECT_TRUE(first.expired());
}

TEST_F(Shaders, AllInThePackageCompile) {
    RenderTexture target(4, 4);
    int count = 0;
    for (const std::string& path : Resources::List("shaders")) {
        if (path.find("include/") != path.npos) continue;
        Blit(*Texture::White(), target, Material(Resources::Require<Shader>(path)));
        // The draw count runs on across the blits because no frame comes between them. A shader
        // that drew nothing would leave it one behind.
        EXPECT_EQ(FrameStats().draw_calls, ++count) << path;
    }
    EXPECT_GT(count, 0);
}

TEST_F(Shaders, TakeEveryKindOfPropertyAndNoneFromTheDrawBefore) {
    const auto material = FromText(R"(
#pragma instanced _Each
#pragma default _Float 0.25
uniform float _Float; uniform int _Int; uniform mat4 _Matrix; uniform vec4 _Array[2];
void main() {
    o_Color = _Matrix * vec4(_Float + _Each.x, float(_Int) / 4.0, _Array[1].z, _MainTex_TexelSize.x);
#ifdef HALVED
    o_Color *= 0.5;
#endif
})");
    const Texture source(Picture(2, 2));
    RenderTexture target(1, 1);
    PropertyBlock block;
    block.SetVector("_Each", Vec4(0.25f));
    block.SetInt("_Int", 3);
    block.SetMatrix("_Matrix", Compose({}, {}, {2, 1, 1}));
    block.SetVectorArray("_Array", {Vec4(), Vec4(0.5f)});
    material->SetInt("_Int", 2);
    // The block's 3 wins over the material's 2, and the unset _Float keeps its default: red is 2 *
    // (0.25 + 0.25) = 1, green 3/4, blue 0.5, alpha one texel of two. Without the block, _Each and
    // _Array fall back to zero and the matrix to identity, giving 0.25, 2/4, 0 and 0.5.
    Blit(source, target, *material, {.block = &block});
    EXPECT_TRUE(Shows(target.ToPicture(), 0, 0, {1, 0.75f, 0.5f, 0.5f}));
    Blit(source, target, *material);
    EXPECT_TRUE(Shows(target.ToPicture(), 0, 0, {0.25f, 0.5f, 0, 0.5f}));
    material->SetKeyword("HALVED", true);
    Blit(source, target, *material);
    EXPECT_TRUE(Shows(target.ToPicture(), 0, 0, {0.125f, 0.25f, 0, 0.25f}));
}

TEST_F(Shaders, BlendPropertiesAndKeywordsMakeTheLitShaderSeeThrough) {
    camera.settings.clear_color = kBlue;
    const auto material = Material::Create("lit", {1, 0, 0, 0.3f});
    material->SetFloat("_Gloss", 0);
    AddSquare({50, 50, 0}, 20, material);
    // Measured while the square still draws opaque, so the blends below need not know what the
    // lighting yields.
    const float red = Shot().At(50, 50).ToColor().r;

    material->SetInt("_DstBlend", 10);
    for (const auto& [keyword, source, expected] :
         {std::tuple("_ALPHABLEND_ON", 5, Color(0.3f * red, 0, 0.7f, 1)),
          {"_ALPHAPREMULTIPLY_ON", 1, Color(0.3f * red, 0, 0.7f, 1)},
          {"_ALPHATEST_ON", 1, kBlue}}) {
        material->SetInt("_SrcBlend", source);
        material->SetKeyword(keyword, true);
        EXPECT_TRUE(Shows(Shot(), 50, 50, expected)) << keyword;
        material->SetKeyword(keyword, false);
    }
}

TEST_F(Shaders, FaultsAreNamedOnceAndDrawNothing) {
    EXPECT_FALSE(Shader::Find("absent"));
    for (const char* text : {"#pragma cull Sideways", "#pragma blend One", "#include \"absent\"",
                             "#pragma default _A one", "#pragma instanced _A _B _C _D _E"}) {
        EXPECT_THROW(Shader("bad", text), std::runtime_error) << text;
    }

    const LogCapture log;
    AddSquare({50, 50, 0}, 20, FromText("void main() { o_Color = undeclared; }"));
    expected_failures = 1;
    // The second frame would log the error again if the fault were not remembered.
    Frames(2);
    EXPECT_EQ(FrameStats().draw_calls, 0);
    EXPECT_EQ(log.Count("shader \"trial\" does not compile: 0:3("), 1);
}

}  // namespace
}  // namespace atlas::engine
