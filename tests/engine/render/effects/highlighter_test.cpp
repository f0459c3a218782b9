/*
 * Outlines plain squares and probes pixels just inside and just outside their edges. A shared
 * helper sets up a highlighter that shows at full strength from its first frame, and each test
 * then changes one thing about it: the object's place, its parents, what stands in front, or the
 * time that has passed. Squares sit at known pixel spans, so a probe one or two pixels beyond an
 * edge must hit the outline.
 */
#include "engine/render/effects/highlighter.h"

#include "engine/render/render_test.h"

namespace atlas::engine {
namespace {

using namespace colors;

class Outlines : public RenderTest {
protected:
    static Highlighter& Outline(SceneObject& object, Color color) {
        auto& highlighter = object.AddComponent<Highlighter>();
        highlighter.SetOverlay(true);
        highlighter.SetSteadyColor(color);
        highlighter.SetFadeInTime(0);
        highlighter.SetSteady(true);
        return highlighter;
    }
};

TEST_F(Outlines, HugTheSilhouetteOfOpaqueAndTransparentMaterialsAndLeaveNoTrace) {
    // With alpha 0 the square adds nothing to the picture, yet its outline must still follow its
    // shape.
    for (float alpha : {1.0f, 0.0f}) {
        SceneObject& square = AddSquare({50, 50, 0}, 20, Flat({0, 0, 1, alpha})).Object();
        Highlighter& highlighter = Outline(square, kGreen);
        Frames();
        // Moves after a drawn frame, so the sweep over x below 54 would find an outline left at
        // the old place. The square now spans 60 to 80 across and 40 to 60 upwards.
        square.SetPosition({70, 50, 0});

        const Picture shot = Shot();
        for (IVec2 edge : {IVec2(81, 50), IVec2(58, 50), IVec2(70, 61), IVec2(70, 38)}) {
            EXPECT_TRUE(Shows(shot, edge.x, edge.y, kGreen));
        }
        EXPECT_TRUE(Shows(shot, 78, 50, {0, 0, alpha, 1}));
        for (int x = 0; x < 54; ++x) ASSERT_TRUE(Shows(shot, x, 50, kBlack));
        highlighter.SetEnabled(false);
        EXPECT_TRUE(Shows(Shot(), 81, 50, kBlack));
        Destroy(square);
    }
}

TEST_F(Outlines, CoverDescendantsExceptThoseWithALookOfTheirOwn) {
    SceneObject& group = SceneObject::Create("Group");
    const auto add = [&](float x) -> MeshRenderer& {
        auto& square = AddSquare({x, 50, 0}, 10, Flat(kBlue));
        // The parent in between has no renderer, so the outline has to reach past direct children.
        square.Object().SetParent(group.AddChild("Between"));
        return square;
    };
    Outline(group, kGreen);
    add(10);
    Outline(add(35).Object(), kRed);
    Outline(add(60).Object(), kRed).SetEnabled(false);
    add(85).SetOutlined(false);

    const Picture shot = Shot();
    EXPECT_TRUE(Shows(shot, 10, 56, kGreen));
    EXPECT_TRUE(Shows(shot, 35, 56, kRed));
    EXPECT_TRUE(Shows(shot, 60, 56, kGreen));
    EXPECT_TRUE(Shows(shot, 85, 56, kBlack));
}

TEST_F(Outlines, ShowThroughOtherObjectsOnlyAsAnOverlayAndStayInTheViewport) {
    // Leaves columns 20 to 79. The outline of a square ending at 78 is thus cut after column 79.
    camera.settings.viewport = {0.2f, 0, 0.6f, 1};
    Highlighter& highlighter = Outline(AddSquare({50, 50, 0}, 56, Flat(kBlue)).Object(), kGreen);
    AddSquare({50, 80, -5}, 30, Flat(kRed));
    Picture shot = Shot();
    EXPECT_TRUE(Shows(shot, 50, 79, kGreen));
    EXPECT_TRUE(Shows(shot, 79, 50, kGreen));
    EXPECT_TRUE(Shows(shot, 80, 50, kBlack));

    highlighter.SetOverlay(false);
    shot = Shot();
    EXPECT_TRUE(Shows(shot, 50, 79, kRed));
    EXPECT_TRUE(Shows(shot, 50, 20, kGreen));
}

TEST_F(Outlines, FadeInWhenEnabledOrRunToAndFroThroughTheGradient) {
    steps.draw = SkipFrame;
    Highlighter& highlighter = Outline(AddSquare({50, 50, 0}, 20, Flat(kBlack)).Object(), kGreen);
    highlighter.SetFadeInTime(1);
    // Two seconds off outlast the one-second fade, so it must start again from nothing: half a
    // second later the green is at 0.5.
    highlighter.SetEnabled(false);
    Wait(2);
    highlighter.SetEnabled(true);
    Wait(0.5f);
    EXPECT_TRUE(Shows(ReadScreen(), 61, 50, {0, 0.5f, 0, 1}));

    highlighter.SetAnimationGradient(Gradient::Between(kRed, WithAlpha(kBlue, 0)));
    highlighter.SetAnimated(true);
    // One way takes a second. Halfway, the mix (0.5, 0, 0.5) at alpha 0.5 gives 0.25 over black;
    // the far end is fully transparent, and after two seconds the red is back.
    for (Color expected : {Color(0.25f, 0, 0.25f, 1), kBlack, Color(0.25f, 0, 0.25f, 1), kRed}) {
        Wait(0.5f);
        EXPECT_TRUE(Shows(ReadScreen(), 61, 50, expected));
    }
}

}  // namespace
}  // namespace atlas::engine
