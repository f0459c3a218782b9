/*
 * Captures a camera's picture through CameraInputLastResizable and checks which frames reach the
 * callback and how a picture is fitted into the requested size. The backdrop runs from red at the
 * top to blue at the bottom, so the colour of a corner shows whether the picture lies where it
 * should and is the right way up.
 */
#include <gmock/gmock.h>

#include "engine/render/frame.h"
#include "recording/formats/clip_inputs.h"
#include "support/clips.h"
#include "support/driven_test.h"

namespace atlas {
namespace {

constexpr engine::Pixel kTop{255, 0, 0, 255}, kBottom{0, 0, 255, 255}, kBar{0, 0, 0, 255};

class CameraInput : public DrivenTest {
protected:
    CameraInput() : DrivenTest({.size = {120, 160}}) {}

    engine::Camera& camera =
        engine::SceneObject::Create("Camera").AddComponent<engine::Camera>(engine::CameraSettings{
            .backdrop_top = kTop.ToColor(), .backdrop_bottom = kBottom.ToColor()});
};

TEST_F(CameraInput, TakesTheFirstFrameAndThenSkipsUntilItIsDisposed) {
    std::vector<std::int64_t> taken;
    const std::int64_t first = engine::Clock::Frame() + 1;
    const engine::Picture before = app.Shot();
    CameraInputLastResizable input(120, 160, {}, camera, [&](const engine::Picture& picture) {
        // Each Shot takes a frame: before is frame first, and the one after it counts as 0.
        taken.push_back(engine::Clock::Frame() - first - 1);
        EXPECT_LE(Difference(picture.At(5, 40), before.At(5, 40)), 1);
    });
    input.frameSkip = 15;
    EXPECT_EQ(app.Shot(), before);
    // A skip of 15 takes frames 0, 16 and 32. These 47 frames end just short of 48, which falls
    // after Dispose.
    app.Frames(47);
    input.Dispose();
    app.Frames(2);
    EXPECT_THAT(taken, ::testing::ElementsAre(0, 16, 32));
    EXPECT_FALSE(engine::FrameIsObserved());
}

TEST_F(CameraInput, ScalesThePictureAndFitsAnotherShapeBetweenBars) {
    engine::Picture last;
    CameraInputLastResizable input(30, 40, {}, camera, [&](const engine::Picture& p) { last = p; });
    struct Case {
        engine::IVec2 window;
        engine::PixelRect picture;
    };
    // 300x200 scaled to 30 wide is 20 high, which leaves (40 - 20) / 2 = 10 rows of bar above and
    // below. 122x160 is close enough to the shape to fill it without bars.
    for (const Case& c : {Case{{120, 160}, {0, 0, 30, 40}}, Case{{122, 160}, {0, 0, 30, 40}},
                          Case{{300, 200}, {0, 10, 30, 20}}, Case{{80, 320}, {10, 0, 10, 40}}}) {
        SCOPED_TRACE(fmt::format("{}x{}", c.window.x, c.window.y));
        app.Resize(c.window);
        app.Frames();
        ASSERT_EQ(engine::IVec2(last.width, last.height), engine::IVec2(30, 40));
        const auto lit =
            std::ranges::count_if(last.pixels, [](engine::Pixel p) { return p != kBar; });
        EXPECT_EQ(lit, c.picture.width * c.picture.height);
        const auto [x, y, width, height] = c.picture;
        // Row 0 is the bottom one.
        EXPECT_LE(Difference(last.At(x, y), kBottom), 16);
        EXPECT_LE(Difference(last.At(x + width - 1, y + height - 1), kTop), 16);
    }
}

}  // namespace
}  // namespace atlas
