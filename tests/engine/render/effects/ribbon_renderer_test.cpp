/*
 * Checks ribbons drawn along points: lines given as a list, by their pixels, and trails left by a
 * moving object, by their path. The trail tests use the plain world fixture, so they need no
 * window or camera.
 */
#include "engine/render/effects/ribbon_renderer.h"

#include "engine/render/render_test.h"

namespace atlas::engine {
namespace {

using namespace colors;
using Lines = RenderTest;
using Trails = WorldTest;

TEST_F(Lines, TaperChangeColourAndFaceEachCamera) {
    auto& line = SceneObject::Create("Line").AddComponent<LineRenderer>();
    line.SetSharedMaterial(Flat(kWhite));
    // The doubled point adds no length. Width and colour go by distance along the line: at x = 50
    // it is 20 wide, from y 40 to 60, and at x = 10 it is 36 wide and nine tenths red.
    line.SetPositions({{0, 50, 0}, {20, 50, 0}, {20, 50, 0}, {100, 50, 0}});
    line.SetWidth(40, 0);
    line.SetColors(kRed, kBlue);

    for (int turn = 0; turn < 3; ++turn) {
        const Picture shot = Shot();
        EXPECT_TRUE(Shows(shot, 50, 57, {0.5f, 0, 0.5f, 1}));
        EXPECT_TRUE(Shows(shot, 50, 62, kBlack));
        EXPECT_TRUE(Shows(shot, 10, 35, {0.9f, 0, 0.1f, 1}));
        // Turning about the line's own axis keeps it in place on screen, so a ribbon that did not
        // face the camera would show edge-on after 90 degrees.
        Orbit(camera.Object(), {50, 50, 0}, kRight, 90);
    }
}

TEST_F(Lines, FollowTheirObjectOnlyInLocalSpaceAndNeedTwoPoints) {
    SceneObject& object = SceneObject::Create("Line");
    object.SetPosition({0, 30, 0});
    auto& line = object.AddComponent<LineRenderer>();
    line.SetSharedMaterial(Flat(kRed));
    line.SetWidth(4, 4);
    line.SetPositions({{0, 20, 0}, {100, 20, 0}});
    EXPECT_TRUE(Shows(Shot(), 50, 20, kRed));
    line.SetWorldSpace(false);
    EXPECT_TRUE(Shows(Shot(), 50, 50, kRed));

    line.SetPositions({{50, 20, 0}, {50, 20, 0}});
    Frames();
    EXPECT_EQ(FrameStats().draw_calls, 0);
}

TEST_F(Trails, RunBackFromTheObjectForTheirLifetimeWhetherOrNotFramesAreDrawn) {
    SceneObject& flag = SceneObject::Create("Flag");
    auto& trail = flag.AddComponent<TrailRenderer>();
    trail.SetLifetime(1);
    trail.SetSpacing(0.35f);
    // Six units a second.
    for (int frame = 0; frame <= 180; ++frame) {
        flag.SetPosition({frame * 0.1f, 0, 0});
        Frames();
    }
    EXPECT_TRUE(Near(trail.WorldPath().front(), {18, 0, 0}));
    // One second at six units a second puts the tail at 18 - 6 = 12.
    EXPECT_TRUE(Near(trail.WorldPath().back(), {12, 0, 0}, 1e-2f));
    EXPECT_LE(trail.PointCount(), 17);

    Wait(0.5f);
    EXPECT_TRUE(Near(trail.WorldPath().back(), {15, 0, 0}, 1e-2f));
    Wait(0.6f);
    EXPECT_TRUE(Near(trail.WorldPath().back(), {18, 0, 0}));

    flag.SetPosition({});
    // Without this the trail would stretch from the old place to the new one.
    trail.Clear();
    Frames();
    EXPECT_TRUE(Near(trail.WorldPath().back(), {}));
}

}  // namespace
}  // namespace atlas::engine
