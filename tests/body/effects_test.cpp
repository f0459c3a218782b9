/*
 * Draws a blue square with outline, glow, border and raindrop effects and checks single pixels or
 * whole pictures. Glow and outline get a second camera besides the main one. Clicks and hovers
 * pass through the real pointer handling and hit colliders, so selection is tested together with
 * drawing. Many tests take a plain shot first and expect the same picture once the effect is off.
 */
#include "body/acupoints/xuewei_strategy.h"
#include "body/effects/draw_outline4.h"
#include "body/effects/select_object.h"
#include "body/effects/show_selected.h"
#include "engine/physics/physics.h"
#include "engine/pointer/pointers.h"
#include "engine/render/render_test.h"

namespace atlas {
namespace {

using engine::colors::kBlack, engine::colors::kBlue, engine::colors::kGreen, engine::colors::kRed;

constexpr engine::Color kGlow{0.133f, 1, 0, 1};

/// A blue square covers the pixels from 40 to 60.
class Effects : public RenderTest {
protected:
    Effects() {
        RegisterEffectResources();
        // Without this step the events fed by Mouse would not be processed during a frame.
        steps.input = engine::Pointers::Process;
        square.AddComponent<engine::MeshCollider>();
    }

    engine::Camera& AddSecondCamera() {
        engine::Camera& second =
            camera.Object().AddChild("Second").AddComponent<engine::Camera>(camera.settings);
        // Starts with the main camera's settings but sees nothing outside the glow layer.
        second.settings.culling_mask = engine::Layers::Bit(ShowSelected::kGlowLayer);
        return second;
    }
    template <class Glow>
    Glow& AddGlow() {
        // No frame runs in here, so a test can still change the fields before the effect first
        // runs.
        Glow& glow = camera.Object().AddComponent<Glow>();
        glow.outterLineCamera = AddSecondCamera();
        glow.targetsGroup1 = {square};
        return glow;
    }
    void Mouse(engine::PointerInput::Kind kind, engine::Vec2 at) {
        engine::Pointers::Feed({.kind = kind, .position = at});
        Frames();
    }
    /// Leaves the mouse in a corner.
    void Click(engine::Vec2 at) {
        Mouse(engine::PointerInput::Kind::Down, at);
        Mouse(engine::PointerInput::Kind::Up, at);
        // Moves the pointer off the target, so that later shots show selection without hover.
        Mouse(engine::PointerInput::Kind::Move, {1, 1});
    }

    engine::SceneObject& square = AddSquare({50, 50, 0}, 20, Flat(kBlue)).Object();
};

TEST_F(Effects, OutlineSurroundsItsTargetsAndNothingElse) {
    // This square is not a target: it ends at 25, and pixel 26 must stay black.
    AddSquare({20, 80, 0}, 10, Flat(kRed));
    const engine::Picture plain = Shot();
    auto& outline = camera.Object().AddComponent<DrawOutline4>(AddSecondCamera());
    EXPECT_EQ(Shot(), plain);

    auto& strategy = square.AddComponent<XueWeiStrategyOutLine>();
    strategy.SetSelected();
    outline.Add(square);
    const engine::Picture outlined = Shot();
    EXPECT_TRUE(Shows(outlined, 50, 50, kBlue));
    // The square ends at 60, so a width of four fills 60 to 63 on the right and 36 to 39 on the
    // opposite sides.
    EXPECT_TRUE(Shows(outlined, 63, 50, kGreen));
    EXPECT_TRUE(Shows(outlined, 50, 36, kGreen));
    EXPECT_TRUE(Shows(outlined, 64, 50, kBlack));
    EXPECT_TRUE(Shows(outlined, 26, 80, kBlack));

    // The square is still in the outline's list; deselecting it is enough to hide the line.
    strategy.SetUnSelected();
    EXPECT_EQ(Shot(), plain);
}

TEST_F(Effects, OutlineFadesOutwardsFollowsTheViewAndSkipsUnseenLayers) {
    auto& outline = camera.Object().AddComponent<DrawOutline4>(AddSecondCamera());
    outline.outlineColor = kRed;
    outline.outlineWidth = 8;
    outline.iterations = 2;
    outline.Add(square);
    // Doubling the size halves the square to 45 to 55, while the outline keeps its width in
    // pixels. 57 lies in the inner half at full strength, 61 in the outer half at half strength.
    camera.settings.orthographic_size *= 2;
    const engine::Picture zoomed_out = Shot();
    EXPECT_TRUE(Shows(zoomed_out, 57, 50, kRed));
    EXPECT_TRUE(Shows(zoomed_out, 61, 50, {0.5f, 0, 0, 1}));

    camera.settings.culling_mask = ~engine::Layers::Bit(square.Layer());
    EXPECT_TRUE(Shows(Shot(), 57, 50, kBlack));
    // The square is destroyed while still listed, and the next shot has to cope with that.
    engine::DestroyNow(square);
    EXPECT_TRUE(Shows(Shot(), 57, 50, kBlack));
}

TEST_F(Effects, APressedTargetGlowsUntilPressedAgainEvenAfterASwitchOffAndOn) {
    auto& glow = AddGlow<SelectObject>();
    const engine::Picture plain = Shot();
    EXPECT_TRUE(Shows(plain, 60, 50, kBlack));

    Click({50, 50});
    EXPECT_EQ(square.Layer(), 8);
    const engine::Picture glowing = Shot();
    EXPECT_TRUE(Shows(glowing, 59, 50, kBlue));
    // Pixel 60 is the first one outside the square. The glow is strongest there, weaker at 62 and
    // gone by 68.
    EXPECT_GT(glowing.At(60, 50).g, 180);
    EXPECT_GT(glowing.At(62, 50).g, 20);
    EXPECT_LT(glowing.At(62, 50).g, glowing.At(60, 50).g);
    EXPECT_TRUE(Shows(glowing, 68, 50, kBlack));

    // Switching off hides the glow but keeps the selection, so it returns without another click.
    glow.SetEnabled(false);
    EXPECT_EQ(Shot(), plain);
    glow.SetEnabled(true);
    EXPECT_EQ(Shot(), glowing);

    Click({50, 50});
    EXPECT_EQ(square.Layer(), 0);
    EXPECT_EQ(Shot(), plain);
}

TEST_F(Effects, GlowSettingsAreClampedAndNoBlurLeavesNothingAroundTheCut) {
    auto& glow = AddGlow<SelectObject>();
    const engine::Picture plain = Shot();
    Click({50, 50});
    // Values are clamped when a picture is drawn, so they are read back after the shot: -2 becomes
    // 0, 10 becomes 6 and 99 becomes 15. Without blur the glow is no larger than the target cut
    // out of it, and nothing shows.
    glow.Iterations = -2;
    glow.Spread = 10;
    EXPECT_EQ(Shot(), plain);
    EXPECT_EQ(glow.Iterations, 0);
    EXPECT_EQ(glow.Spread, 6);
    glow.Iterations = 99;
    EXPECT_GT(Shot().At(80, 50).g, 0);
    EXPECT_EQ(glow.Iterations, 15);
}

TEST_F(Effects, TheBorderIsAsWideAsAskedWithinItsLimits) {
    auto& glow = AddGlow<SelectObjectNew>();
    Frames();
    Click({50, 50});
    // Widths are held between 1 and 5. For 3, the border's last pixel is 62 and 63 is black.
    for (const auto& [asked, width] : {std::pair{3, 3}, {0, 1}, {9, 5}}) {
        glow.borderWidth = asked;
        const engine::Picture picture = Shot();
        EXPECT_EQ(glow.borderWidth, width);
        EXPECT_TRUE(Shows(picture, 50, 50, kBlue));
        EXPECT_TRUE(Shows(picture, 59 + width, 50, kGlow));
        EXPECT_TRUE(Shows(picture, 60 + width, 50, kBlack));
    }
}

TEST_F(Effects, AGlowWithoutAShaderSwitchesOffButItsTargetsStillAnswer) {
    auto& glow = AddGlow<SelectObject>();
    // Cleared before the first frame, where the effect finds no shader and disables itself. The
    // click must still move the square to layer 8.
    glow.cutoffShader = nullptr;
    Frames();
    EXPECT_FALSE(glow.Enabled());
    Click({50, 50});
    EXPECT_EQ(square.Layer(), 8);
}

TEST_F(Effects, AModelIsRimLitUnderThePointerAndAnimatesWhileSelected) {
    engine::SceneObject& model = engine::SceneObject::Create("Model");
    model.SetPosition({20, 20, 0});
    model.SetLocalScale(engine::Vec3(30));
    // The collider is on the parent and the renderer on the child, so hover and selection have to
    // reach down to the part.
    model.AddComponent<engine::SphereCollider>();
    engine::SceneObject& part = model.AddChild("Part");
    part.AddComponent<engine::MeshRenderer>(engine::Mesh::Sphere(),
                                            engine::Material::Create("lit", kRed));
    int poses = 0;
    model.AddComponent<ObjectAnimation>([&](engine::SceneObject&, float) { ++poses; });
    AddGlow<SelectObject>().targetsGroup2 = {model};

    const engine::Picture plain = Shot();
    Mouse(engine::PointerInput::Kind::Move, {20, 20});
    const engine::Picture hovered = Shot();
    // Pixel 33 is near the sphere's rim and gains green; the middle at 20 stays red.
    EXPECT_GT(hovered.At(33, 20).g, plain.At(33, 20).g + 100);
    EXPECT_GT(hovered.At(20, 20).r, hovered.At(20, 20).g + 100);
    Mouse(engine::PointerInput::Kind::Move, {1, 1});
    EXPECT_EQ(Shot(), plain);
    EXPECT_EQ(poses, 0);

    Click({20, 20});
    EXPECT_EQ(part.Layer(), 8);
    EXPECT_GT(poses, 0);
    Click({20, 20});
    EXPECT_EQ(part.Layer(), 0);
    // Reset after the deselecting click, so that the count covers only frames without a selection.
    poses = 0;
    Frames(2);
    EXPECT_EQ(poses, 0);
}

TEST_F(Effects, RaindropsRunOverAViewThatStaysLegible) {
    const engine::Picture plain = Shot();
    camera.Object().AddComponent<DropWinRender>();
    const engine::Picture wet = Shot();
    int kept = 0;
    // Counts the pixels that the drops leave unchanged. More than 60 % keeps the view legible, and
    // less than 97 % proves that drops are there.
    for (std::size_t i = 0; i < wet.pixels.size(); ++i) kept += wet.pixels[i] == plain.pixels[i];
    EXPECT_GT(kept, kSide * kSide * 0.6);
    EXPECT_LT(kept, kSide * kSide * 0.97);
    Frames(10);
    EXPECT_NE(Shot(), wet);
}

}  // namespace
}  // namespace atlas
