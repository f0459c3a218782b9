/*
 * Checks where a FollowObserver puts the viewed object, the eye and the camera, both when it is
 * fed through observe and when it orbits by itself in the PROACTIVE state. It also covers how long
 * the factory hands out the same observer.
 */
#include "meridian/flow_fixture.h"

namespace atlas {
namespace {

using View = FlowTest;

TEST_F(View, AZeroNormalKeepsTheSide) {
    FollowObserver& view = *Factory().GetFollowObserver();
    view.observe({0, 0, 0}, engine::kRight, engine::kUp);
    // With no normal to go by, the eye stays on the +X side set by the first call, one unit out,
    // with the camera twelve units behind it.
    view.observe({0, 1, 0}, {}, engine::kUp);
    EXPECT_TRUE(Near(camera.Position(), {13, 1, 0}, 1e-3f));
    EXPECT_TRUE(Near(parts.camerasee->Object().Position(), {1, 1, 0}));
    EXPECT_TRUE(Near(parts.camerasee->Object().Forward(), -engine::kRight));
}

TEST_F(View, IsSharedUntilItsSceneHasGone) {
    const auto first = Factory().GetFollowObserver();
    Factory().InitObserver(parts);
    EXPECT_EQ(Factory().GetFollowObserver(), first);

    engine::DestroyNow(parts.objsee);
    const FollowViewParts again = MakeView();
    const auto second = Factory().GetFollowObserver();
    second->observe({1, 2, 3}, engine::kUp, engine::kUp);
    EXPECT_TRUE(Near(again.objsee->Position(), {1, 2, 3}));

    const auto own = Factory().CreateFollowObserver();
    EXPECT_NE(Factory().GetFollowObserver(), own);
    // Creating a separate observer ends the sharing of second, yet the new one is not shared
    // either.
    EXPECT_NE(Factory().GetFollowObserver(), second);
}

TEST_F(View, OrbitsPastTheRightHandAndThenOverTheHead) {
    EllipseRotate& orbit = *parts.objsee->GetComponent<EllipseRotate>();
    orbit.baihui = AddMarker("top", {0, 8, 0});
    orbit.yongquan = AddMarker("bottom", {0, -8, 0});
    orbit.shanzhong = AddMarker("front", {0, 4, -1});
    orbit.zhiyang = AddMarker("back", {0, 4, 1});
    orbit.zhongchong = AddMarker("hand", {-8, 4, 0});
    const engine::SceneObject& eye = parts.camerasee->Object();
    FollowObserver& view = *Factory().GetFollowObserver();
    view.SetState(FollowObserver::PROACTIVE);
    view.SetState(FollowObserver::PROACTIVE);

    app.Frames();
    EXPECT_TRUE(Near(eye.Position(), {0, 4, 1.8f}, 0.05f));
    app.Wait(9);
    // Has no effect while the orbit is in charge: the eye has just made its quarter turn from the
    // back to the hand.
    view.observe({5, 5, 5}, engine::kUp, engine::kUp);
    EXPECT_TRUE(Near(eye.Position(), {-12, 4, 0}, 0.05f));
    EXPECT_TRUE(Near(eye.Forward(), engine::kRight, 0.02f));
    EXPECT_TRUE(Near(camera.Position(), {-32, 4, 0}, 0.3f));
    // 9 s for the rest of the level orbit, and 27 s from 225 degrees to the soles.
    app.Wait(36);
    EXPECT_TRUE(Near(eye.Position(), {0, -12, 0}, 0.1f));

    view.SetState(FollowObserver::PASSIVE);
    app.Wait(1);
    // The eye returns to its place one unit ahead of objsee, which now stands where the orbit left
    // the eye.
    EXPECT_TRUE(Near(eye.LocalPosition(), engine::kForward));
    EXPECT_TRUE(Near(parts.objsee->Position(), {0, -12, 0}, 0.1f));
}

}  // namespace
}  // namespace atlas
