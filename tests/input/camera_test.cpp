/*
 * Checks how gestures and direct calls move the camera, and how a caller can take gestures over
 * from it. Pans move the pivot, orbits and rolls turn it, and zooms shift the camera along its
 * local z, so each test reads the part that its gesture should change and often checks that the
 * others stayed. The camera starts at a local z of -10, so a greater value means that it came
 * nearer. The Redirect tests count what receivers get in place of the camera.
 */
#include "input/input_fixture.h"

namespace atlas {
namespace {

using CameraRig = InputTest;
using State = ICameraController::CameraState;

TEST_F(CameraRig, DragPansOrbitTurnsInPlaceAndTheWheelZooms) {
    app.Orbit({220, 500}, {580, 500}, 0.5f);
    EXPECT_EQ(pivot.Position(), engine::Vec3());
    EXPECT_TRUE(Near(pivot.Forward(), engine::kRight, 1e-3f)) << "360 of 800 pixels are 90 degrees";

    app.Drag(kMiddle, kMiddle + engine::Vec2(100, 200), 0.5f);
    // A pan moves the pivot against the drag, one unit for 200 pixels: 0.5 to the left of the view
    // and 1 down. The view now faces +x, so its left is +z.
    EXPECT_TRUE(Near(pivot.Position(), {0, -1, 0.5f}, 1e-3f)) << "in the plane of the view";

    app.Wheel(1);
    EXPECT_GT(camera.LocalPosition().z, -10);
}

TEST_F(CameraRig, AFingerPansAsTheMouseDoesAndSpreadingTwoZooms) {
    app.Press(kMiddle, 0);
    app.Frames();
    // The steps are uneven, yet only their sum of 100 pixels matters, which is half a unit.
    for (const float x : {30.0f, 70.0f, 100.0f}) {
        app.MoveTo(kMiddle + engine::Vec2(x, 0), 0);
        app.Frames();
    }
    app.Release(kMiddle + engine::Vec2(100, 0), 0);
    app.Wait(1);
    EXPECT_TRUE(Near(pivot.Position(), {-0.5f, 0, 0}, 1e-3f));

    pivot.SetPosition({});
    // The fingers part evenly about a fixed middle, from 100 to 300 pixels, so nothing but the
    // zoom may change.
    TwoFingers({50, 0}, kMiddle - engine::Vec2(150, 0), kMiddle + engine::Vec2(150, 0));
    EXPECT_GT(camera.LocalPosition().z, -10);
    EXPECT_EQ(pivot.Position(), engine::Vec3());
    EXPECT_LT(engine::Angle(pivot.Rotation(), engine::Quat()), 0.1f);
}

TEST_F(CameraRig, TwoFingersOrbitAndRoll) {
    const engine::Vec2 spread(100, 0), shift(0, 150);
    // Both fingers rise by 150 of 1000 pixels, which gives 30 degrees. This is the same rate as 90
    // degrees for 360 of 800 across: 200 degrees for a full side.
    TwoFingers(spread, kMiddle - spread + shift, kMiddle + spread + shift);
    EXPECT_LT(engine::Angle(pivot.Rotation(), engine::Euler(-30, 0, 0)), 0.1f);
    EXPECT_EQ(pivot.Position(), engine::Vec3());

    pivot.SetRotation({});
    // The left finger goes to the bottom and the right one to the top, a quarter turn
    // anticlockwise. The camera rolls clockwise to make the scene follow.
    TwoFingers(spread, kMiddle - engine::Vec2(0, 100), kMiddle + engine::Vec2(0, 100));
    EXPECT_TRUE(Near(pivot.Up(), engine::kRight, 1e-3f)) << "the scene turns with the fingers";
}

TEST_F(CameraRig, LooksAtATargetFromItsFront) {
    engine::SceneObject& target = engine::SceneObject::Create("target");
    target.SetPosition({1, 2, 3});
    // The last two fronts are parallel to the up direction passed in, where it cannot settle the
    // roll; the camera's right must be level even then.
    for (const engine::Vec3 front :
         {engine::kRight, engine::Normalized(engine::Vec3(1, -1, 2)), engine::kUp, -engine::kUp}) {
        target.SetRotation(engine::LookRotation(front));
        // A crooked start shows that the call replaces the camera's rotation instead of adding to
        // it.
        camera.SetLocalRotation(engine::Euler(10, 20, 30));
        controller->CameraLookAt(target, engine::kUp);
        EXPECT_TRUE(Near(camera.Position(), target.Position() + front * 2.0f));
        EXPECT_TRUE(Near(camera.Forward(), -front));
        EXPECT_NEAR(camera.Right().y, 0, 2e-3f);
    }

    target.SetRotation({});
    controller->CameraLookAt(target, engine::kRight, 4);
    EXPECT_TRUE(Near(camera.Up(), engine::kRight, 1e-3f));
    // A null target is ignored, so the camera keeps its distance of 4.
    controller->CameraLookAt(nullptr, engine::kUp);
    EXPECT_NEAR(engine::Distance(camera.Position(), target.Position()), 4, 1e-4f);
}

TEST_F(CameraRig, WritesPosesWithSevenSignificantDigits) {
    pivot.SetPosition({0.1f, 1234.5678f, -2.25f});
    camera.SetLocalPosition({-0.0f, 1.2345678e-5f, -1e-12f});
    const std::string identity = "(0.000000000, 0.000000000, 0.000000000, 1.000000000)";
    // The order is pivot position and rotation, then camera position and rotation. Numbers are
    // rounded to seven digits and written with nine decimals: 1234.5678 becomes 1234.568000000.
    // Negative zero and tiny negatives lose their sign.
    EXPECT_EQ(controller->DumpState().state,
              (std::vector<std::string>{"(0.100000000, 1234.568000000, -2.250000000)", identity,
                                        "(0.000000000, 0.000012346, 0.000000000)", identity}));
}

TEST_F(CameraRig, RestoresAPoseAndRefusesABrokenOne) {
    pivot.SetPosition({1, 2, 3});
    pivot.SetRotation(engine::Euler(10, 20, 30));
    const engine::Vec3 eye = camera.Position();
    const State saved = controller->DumpState();
    controller->CameraLookAt(scene, engine::kUp);
    controller->SetCameraState(saved);
    EXPECT_TRUE(Near(camera.Position(), eye));

    // One state lacks its fourth entry, the other has a rotation of three numbers. The leading
    // entries are readable, but none of them may be applied before the whole state is accepted.
    for (const State& broken : {State{{"(9, 9, 9)", "(0, 0, 0, 1)", "(9, 9, 9)"}},
                                State{{"(9, 9, 9)", "(0, 0, 0, 1)", "(9, 9, 9)", "(0, 0, 1)"}}}) {
        EXPECT_THROW(controller->SetCameraState(broken), std::out_of_range);
        EXPECT_THROW(controller->LerpTo(broken), std::out_of_range);
        EXPECT_TRUE(Near(camera.Position(), eye));
    }
}

TEST_F(CameraRig, GlidesToAPoseInTenSteps) {
    std::vector<float> xs;
    controller->OnCameraMoved().Add([&] { xs.push_back(pivot.Position().x); });
    controller->LerpTo({{"(7.3, 0, 0)", "(0, 1, 0, 0)", "(0, 0, -2)", "(0, 0, 0, 1)"}});
    app.Wait(0.8f);
    EXPECT_LT(xs.size(), 10u);
    app.Wait(1);
    ASSERT_EQ(xs.size(), 10u);
    // The first step covers a tenth of the way, 0.73 of 7.3. The last must equal the target
    // exactly, without a rounding rest.
    EXPECT_FLOAT_EQ(xs.front(), 0.73f);
    EXPECT_EQ(xs.back(), 7.3f);
    EXPECT_TRUE(Near(camera.Position(), {7.3f, 0, 2}));
}

class Redirect : public InputTest {
protected:
    Redirect() {
        controller->RedirectClick([this](engine::Vec2) { ++clicks; });
        controller->RedirectTransform(on_drag);
        controller->RedirectTransformCompleted([this](engine::Vec2, engine::Vec3) { ++ends; });
        controller->EnableRedirect();
    }

    // True if the drag reached the camera, false if a receiver took it.
    bool DragPans() {
        const engine::Vec3 before = pivot.Position();
        app.Drag(kMiddle, kMiddle + engine::Vec2(50, 0), 0.3f);
        return pivot.Position() != before;
    }

    int clicks = 0, steps = 0, ends = 0;
    // Kept as a member because CancelRedirectTransform is given the same delegate that was
    // registered.
    ICameraController::DelegateTransform on_drag = [this](engine::Vec2, engine::Vec3) { ++steps; };
};

TEST_F(Redirect, TakesClicksAndDragsButNotTwoFingers) {
    app.Tap(kMiddle);
    EXPECT_FALSE(DragPans());
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(steps, 1);
    EXPECT_EQ(ends, 1);
    app.Orbit(kMiddle, kNowhere, 0.3f);
    EXPECT_GT(engine::Angle(pivot.Forward(), engine::kForward), 10);

    controller->CancelRedirectTransform(on_drag);
    EXPECT_TRUE(DragPans());

    controller->DisableRedirect();
    controller->EnableRedirect();
    app.Tap(kMiddle);
    EXPECT_EQ(clicks, 1) << "the receivers are forgotten";
}

TEST_F(Redirect, ALongPressSuspendsItUntilTheCameraRests) {
    Hold(kMiddle, 1.1f);
    EXPECT_FALSE(DragPans()) << "not without adaption";

    controller->SetRedirectAdaption(true);
    Hold(kMiddle, 1.1f);
    // Each round lasts 1.1 seconds, so the three outlast the 2 seconds of rest that end the
    // suspension further down. Movement of the camera therefore starts the wait afresh.
    for (int i = 0; i < 3; ++i) {
        app.Wait(0.8f);
        EXPECT_TRUE(DragPans()) << i;
    }
    app.Tap(kMiddle);
    EXPECT_EQ(clicks, 0);
    app.Wait(2);
    EXPECT_FALSE(DragPans());

    Hold(kMiddle, 1.1f);
    // Turning adaption off ends a running suspension at once, without the wait.
    controller->SetRedirectAdaption(false);
    EXPECT_FALSE(DragPans());
}

}  // namespace
}  // namespace atlas
