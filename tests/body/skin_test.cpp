/*
 * Drives the body's outline, fade, level-of-detail and material helpers on one cube that has a
 * fine and a coarse level, both drawn with the same opaque material. Tests attach the component
 * under test to that object and then read outline colours, materials, level thresholds or pixels
 * of a rendered frame. Tests that look a material up through the factory call
 * RegisterBodyResources first.
 */
#include "body/body_resources.h"
#include "body/skin/adaptive_lod_height.h"
#include "body/skin/material_factory.h"
#include "body/skin/material_helpers.h"
#include "body/skin/select_body.h"
#include "engine/core/screen.h"
#include "engine/render/materials/texture.h"
#include "input/input_fixture.h"

namespace atlas {
namespace {

class Skin : public InputTest {
protected:
    Skin() { levels.SetLevels({{0.6f, {renderer}}, {0.3f, {coarse}}}); }

    engine::Vec2 Thresholds() const {
        return {levels.Levels()[0].min_height, levels.Levels()[1].min_height};
    }

    // Declaration order matters here: the renderers need the material and the object, and the
    // constructor body needs both renderers.
    std::shared_ptr<engine::Material> opaque = engine::Material::Create("lit"),
                                      glass = engine::Material::Create("glass");
    engine::SceneObject& skin = engine::SceneObject::Create("skin");
    engine::Renderer& renderer =
        skin.AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(), opaque);
    engine::Renderer& coarse =
        skin.AddChild("coarse").AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(), opaque);
    engine::LodGroup& levels = skin.AddComponent<engine::LodGroup>();
};

TEST_F(Skin, KeepsItsFirstOutlineExceptForEditing) {
    const engine::Highlighter& outline = skin.AddComponent<engine::Highlighter>();
    SelectBody& body = skin.AddComponent<SelectBody>();
    app.Frames();
    EXPECT_FALSE(outline.Enabled());
    body.Hilight();
    // The first outline holds, so this call leaves the highlight's yellow until UnSelected clears
    // it; after that Selected comes first and its green holds.
    body.Selected(false);
    EXPECT_EQ(outline.CurrentColor(), engine::Rgb(0xFFEB04));
    body.UnSelected();
    body.Selected(false);
    body.Hilight();
    EXPECT_EQ(outline.CurrentColor(), engine::colors::kGreen);
    // Editing is the exception: it replaces the held green at once.
    body.SetEditing();
    EXPECT_EQ(outline.CurrentColor(), engine::colors::kRed);
    body.CancelEditing();
    EXPECT_FALSE(outline.Enabled());
}

TEST_F(Skin, TurnsSeeThroughAtEveryLevel) {
    RegisterBodyResources();
    auto& switcher = MaterialFactory::IMaterialFactory::Instance().getBodyMaterialSwitcher()(skin);
    switcher.m_opaueMaterial = opaque;
    switcher.m_transparentMatreial = glass;
    skin.AddComponent<engine::Highlighter>();
    SelectBody& body = skin.AddComponent<SelectBody>();
    body.SetTransparent(true);
    EXPECT_EQ(renderer.SharedMaterial(), glass);
    EXPECT_EQ(coarse.SharedMaterial(), glass);
    // Switching the fade puts the opaque material back but leaves the Transparent flag set, so the
    // two are separate states.
    body.SwitchFade(false);
    EXPECT_EQ(coarse.SharedMaterial(), opaque);
    EXPECT_TRUE(body.Transparent());
}

TEST_F(Skin, APlainFadeShowsWhatIsBehindAndLeavesTheSharedMaterialAlone) {
    engine::SceneObject& behind = engine::SceneObject::Create("behind");
    behind.SetPosition({0, 0, 3});
    behind.AddComponent<engine::MeshRenderer>(
        engine::Mesh::Quad(), engine::Material::Create("unlit", engine::colors::kBlue));
    // Forcing the fine level keeps the choice of renderer independent of the cube's size on
    // screen.
    levels.ForceLevel(0);
    // A white cube gives about equal blue and red, so the difference is near zero until the blue
    // quad shows through.
    const auto blueness = [&] {
        const auto pixel = app.Shot().At(400, 500);
        return pixel.b - pixel.r;
    };
    auto& fade = skin.AddComponent<BodyMaterialSetuper>();
    fade.SwitchFade(true);
    EXPECT_GT(blueness(), 150);
    EXPECT_EQ(opaque->MainColor(), engine::colors::kWhite);
    fade.SwitchFade(false);
    EXPECT_LT(blueness(), 20);
    EXPECT_TRUE(renderer.SharedMaterial()->Keywords().empty());
    EXPECT_EQ(renderer.SharedMaterial()->Queue(), engine::render_queue::kOpaque);
}

TEST_F(Skin, LevelsSwitchAtTheSameSizeInPixelsOnAnyScreen) {
    const auto expect_at = [&](int height, engine::Vec2 expected) {
        engine::Screen::SetSize({800, height});
        EXPECT_LT(engine::Distance(Thresholds(), expected), 1e-5f) << height;
    };
    auto& adaptive = skin.AddComponent<AdaptiveLODHeight>();
    // The thresholds grow by 2400 / height and stop at 1: at height 1000 the factor is 2.4, so 0.3
    // becomes 0.72 and 0.6 would become 1.44.
    expect_at(1000, {1, 0.72f});
    expect_at(1200, {1, 0.6f});
    expect_at(600, {1, 1});
    adaptive.updateLOD(0);
    expect_at(2400, {0.6f, 0.3f});
    // Removing the component restores the original thresholds, and later size changes no longer
    // alter them.
    engine::DestroyNow(engine::Ref<engine::Component>(adaptive));
    expect_at(1200, {0.6f, 0.3f});
}

TEST_F(Skin, OnlyTheExactNameGivesTheQiLine) {
    RegisterBodyResources();
    const auto& factory = MaterialFactory::IMaterialFactory::Instance();
    EXPECT_NE(factory.GetLineMaterial("Qi"), factory.GetLineMaterial("Light"));
    EXPECT_EQ(factory.GetLineMaterial("qi"), factory.GetLineMaterial("Light"));
}

TEST_F(Skin, HelpersTintAndDetailAMaterial) {
    levels.ForceLevel(0);
    skin.AddComponent<SetColor>().setColor({0.3f, 0, 0, 1});
    const int plain = app.Shot().At(400, 500).r;
    auto& detail = skin.AddComponent<AddMap>();
    detail.material = opaque;
    detail.texture2 = engine::Texture::White();
    const auto pixel = app.Shot().At(400, 500);
    // Red must rise while green stays dark, which shows that the white detail map brightens the
    // tint and does not add white.
    EXPECT_GT(pixel.r, plain * 1.5f);
    EXPECT_LT(pixel.g, 20);
}

}  // namespace
}  // namespace atlas
