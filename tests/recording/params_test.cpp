/*
 * Checks how a clip's width, height and bit rate follow from the screen size, a device range and a
 * divisor. The range is static and its first value holds, so the tests that try several reset the
 * statics before each. A new divisor shows at once in Resolution, while Width, Height and BitRate
 * take it over in Reflush.
 */
#include "engine/core/screen.h"
#include "recording/formats/recoder_params.h"
#include "support/world_test.h"

namespace atlas {
namespace {

using Params = WorldTest;

TEST_F(Params, SizesFollowRangeDivisorAndOrientation) {
    struct Case {
        std::optional<std::string> range;
        float divisor;
        engine::IVec2 landscape;
    };
    const char* device = "176,144,1920,1080,16";
    // With the device range, 2340x1080 shrinks to 1920 wide and 886 high, cut to 55 * 16 = 880. A
    // huge divisor stops at 304x160 instead of going towards zero. A range in portrait order, even
    // with a surplus field, gives the same size as the landscape one.
    for (const Case& c :
         {Case{device, 1, {1920, 880}}, Case{device, 2, {1104, 512}}, Case{device, 10, {464, 208}},
          Case{device, 1e6f, {304, 160}}, Case{"144,176,1080,1920,16,more", 2, {1104, 512}},
          Case{"0,0,4096,4096,2", 1, {2340, 1080}},
          // Unusable, so that the screen alone counts.
          Case{std::nullopt, 1, {2336, 1072}}, Case{"176,144,1920,1080", 2, {1168, 528}},
          Case{"176,144,wide,1080,16", 1, {2336, 1072}},
          Case{"176,144,1920,1080,0", 1, {2336, 1072}},
          Case{"176,144,1920,1080,-2", 1e6f, {16, 16}}}) {
        SCOPED_TRACE(fmt::format("{} / {}", c.range.value_or("none"), c.divisor));
        engine::ResetStatics();
        engine::Screen::SetSize({2340, 1080});
        RecoderParams::setRange(c.range);
        RecoderParamsByDivClamp2 params;
        params.SetNewData(c.divisor);
        EXPECT_EQ(params.Resolution(), fmt::format("{}x{}", c.landscape.x, c.landscape.y));
        params.Reflush();
        // The turned screen swaps width and height without another Reflush, but the size itself
        // stays although this screen is smaller.
        engine::Screen::SetSize({500, 700});
        EXPECT_EQ(engine::IVec2(params.Height(), params.Width()), c.landscape);
    }
}

TEST_F(Params, ADivisorWaitsForTheNextClip) {
    engine::Screen::SetSize({800, 1600});
    RecoderParamsByDivClamp2 params;
    // Zero and negative divisors are ignored, so 2 stays pending.
    for (const float divisor : {2.0f, 0.0f, -1.0f}) params.SetNewData(divisor);
    EXPECT_EQ(params.NewW(), 400);
    EXPECT_EQ(params.Width(), 800);
    EXPECT_EQ(params.BitRate(), 11819520);
    params.Reflush();
    EXPECT_EQ(params.Width(), 400);
    // Half the width and half the height leave a quarter of the pixels, and so of the bit rate.
    EXPECT_EQ(params.BitRate(), 11819520 / 4);
}

TEST_F(Params, AWindowThatChangesItsSizeIsMeasuredAgain) {
    for (const std::optional<std::string>& range :
         {std::optional<std::string>(), std::optional<std::string>("176,144,640,480,16")}) {
        SCOPED_TRACE(range.value_or("none"));
        engine::ResetStatics();
        engine::Screen::SetSize({810, 1080});
        RecoderParams::setRange(range);
        RecoderParamsByDivClamp2 params;
        // With the range, taking 1080 down to 640 takes 810 to 480. Without it both are cut to
        // multiples of 16: 50 * 16 = 800 and 67 * 16 = 1072.
        EXPECT_EQ(params.Resolution(), range ? "480x640" : "800x1072");
        engine::Screen::SetSize({1000, 800});
        params.Rescreen();
        EXPECT_EQ(params.Resolution(), range ? "592x480" : "992x800");
        params.Reflush();
        EXPECT_EQ(params.Width(), range ? 592 : 992);
        // A turn alone changes nothing.
        engine::Screen::SetSize({800, 1000});
        params.Rescreen();
        EXPECT_EQ(params.Resolution(), range ? "480x592" : "800x992");
    }
}

TEST_F(Params, TheFirstRegistrationAndTheFirstRangeHold) {
    engine::Screen::SetSize({2340, 1080});
    const auto first = std::make_shared<RecoderParamsByDivClamp2>();
    RecoderParams::RegistParam("mp4", first);
    RecoderParams::RegistParam("mp4", std::make_shared<RecoderParamsByDivClamp2>());
    EXPECT_EQ(RecoderParams::getParam("mp4"), first);
    EXPECT_EQ(RecoderParams::getParam("gif"), nullptr);

    RecoderParams::setRange("176,144,1920,1080,16");
    RecoderParams::setRange("176,144,640,480,16");
    // The object was made before the range was set and still follows it.
    EXPECT_EQ(first->Resolution(), "1920x880");
}

}  // namespace
}  // namespace atlas
