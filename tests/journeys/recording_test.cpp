/*
 * Records the running app as video and GIF through its record panel, then opens the resulting
 * clips to check size, codecs, length, sound and picture. The Recording fixture opens the panel up
 * front. Begin and End wrap a recording between two clicks, and Speak advances picture and
 * microphone together so that times can be worked out in frames. The last fixture checks
 * separately that the tip for the panel's button stays away once the button has been used.
 */
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/core/system/viewer.h"
#include "engine/render/frame.h"
#include "engine/ui/builder.h"
#include "shell/host/switch_screen.h"
#include "support/clips.h"
#include "support/journey.h"

namespace atlas {
namespace {

using ::testing::ElementsAre, ::testing::UnorderedElementsAre;

/// In a small window, since every recorded frame has to be drawn.
class Recording : public Journey {
protected:
    Recording() : Journey({.size = {300, 400}}) {
        engine::Microphone::UseStandIn(microphone);
        microphone->Hear(Tone(0.1));
        engine::Viewer::UseProgram("");
        app->Tap("MenuBtn");
    }

    /// A tap, without the time that the driver lets pass after one.
    void Click(std::string_view name) {
        // Located once, before the press, so that the release lands on the same point even if the
        // first frame moves or hides the control.
        const engine::Vec2 point = app->Locate(name);
        app->Press(point);
        app->Frames();
        app->Release(point);
        app->Frames();
    }
    void Begin(std::string_view button) {
        Click(button);
        ASSERT_TRUE(app->WaitUntil(engine::FrameIsObserved));
    }
    std::vector<engine::Path> End(std::string_view button) {
        Click(button);
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. The album is read only after the wait for the notice.
        EXPECT_TRUE(app->WaitUntil([&] { return app->Shows("SavedNotice"); }));
        return FilesIn(data / "album");
    }
    /// The frames go by with the microphone hearing a tone of that volume.
    void Speak(int frames, float volume) {
        // Each pass supplies one frame's length of sound before it advances the app, so sound and
        // picture cover the same time: 15 passes give 15 frames of both.
        for (int i = 0; i < frames; ++i) {
            microphone->Hear(Tone(engine::Driver::kFrameSeconds, volume));
            app->Frames();
        }
    }
    std::string Label(const std::string& slider) { return app->TextOf(slider + "/resolution"); }
    bool Usable(std::string_view name) {
        return app->Find(name).GetComponent<engine::Control>()->Usable();
    }
    float Alpha(std::string_view name) {
        return app->Find(name).GetComponent<engine::CanvasGroup>()->Alpha();
    }
    static std::string SizeOf(const ClipFile& clip) {
        return fmt::format("{}x{}", clip.size.x, clip.size.y);
    }

    std::shared_ptr<engine::Microphone> microphone = std::make_shared<engine::Microphone>();
    const engine::Vec2 outside{100, 20};
};

TEST_F(Recording, ThePanelOpensClosesAndShowsSizesThatFollowSlidersAndTurns) {
    EXPECT_EQ(Label("SliderMP4"), "300x400");
    // Both sizes keep the window's 3:4 shape: 222 / 300 and 296 / 400 are both 0.74.
    EXPECT_EQ(Label("SliderGIF"), "222x296");
    const engine::Rect track = engine::UiRect::Of(app->Find("SliderMP4")).ScreenRect();
    // Dragging to the track's lower corner takes the slider to its small end. The exact shape at
    // height 212 would be 159 wide; the label shows 158, so both sides are even.
    app->Drag(track.Center(), track.Min(), 0.2f);
    EXPECT_EQ(Label("SliderMP4"), "158x212");

    app->Tap("MenuBtn");
    EXPECT_FALSE(app->Shows("RecorderPanel"));
    // The first turn happens while the panel is closed and the second while it is open, so the
    // labels have to follow in both states. The GIF slider was never moved and returns to its
    // first size.
    engine::SceneObject::FindOfType<SwitchScreen>()->Landscape();
    app->Wait(0.2f);
    app->Tap("MenuBtn");
    EXPECT_EQ(Label("SliderMP4"), "212x158");
    engine::SceneObject::FindOfType<SwitchScreen>()->Portrait();
    app->Wait(0.2f);
    EXPECT_EQ(Label("SliderGIF"), "222x296");
    app->Tap(outside);
    EXPECT_FALSE(app->Shows("RecorderPanel"));
}

TEST_F(Recording, AVideoHasTheShownSizeTheViewWithoutThePanelAndItsSoundInStep) {
    // The spoken parts are 30 silent, 15 loud and 20 silent frames. At 60 frames a second the loud
    // part runs from 0.5 to 0.75 seconds, which is what the clip's sound is compared with below.
    Begin("Recorder");
    Speak(30, 0);
    Speak(15, 0.5f);
    Speak(20, 0);
    // The 65 spoken frames come to about 1.08 seconds, so the text has to begin with 001.0 while
    // the last two digits stay open.
    EXPECT_THAT(app->TextOf("Recorder/RecTimeText"), ::testing::MatchesRegex(R"(001\.0[0-9]{2}S)"));
    EXPECT_EQ(Alpha("Recorder/RecTimeText"), 1);
    const float blink = Alpha("Recorder/FlashPoint");
    for (const char* locked : {"RecorderGIF", "SliderMP4", "SliderGIF"})
        EXPECT_FALSE(Usable(locked));
    // Outside a recording this click would close the panel. It has to stay open here, so that the
    // screenshot shows it and the comparison with the clip means something.
    Click("MenuBtn");
    ASSERT_TRUE(app->Shows("RecorderPanel"));
    const engine::Picture screen = app->Shot();
    // The click and the screenshot let enough time pass for the flashing point to have changed
    // from the value kept above.
    EXPECT_NE(Alpha("Recorder/FlashPoint"), blink);

    const std::vector<engine::Path> album = End("Recorder");
    ASSERT_EQ(album.size(), 1u);
    EXPECT_EQ(Alpha("Recorder/RecTimeText") + Alpha("Recorder/FlashPoint"), 0);
    const ClipFile clip(album[0]);
    EXPECT_THAT(clip.codecs, ElementsAre("h264", "aac"));
    EXPECT_EQ(SizeOf(clip), Label("SliderMP4"));
    // More than the 65 spoken frames, because the clicks and the wait for the screenshot are
    // recorded as well.
    EXPECT_NEAR(clip.seconds, 70 * engine::Driver::kFrameSeconds, 0.04f);
    const engine::Vec2 loud = clip.LoudSpan();
    EXPECT_NEAR(loud.x, 0.5f, 0.02f);
    EXPECT_NEAR(loud.y, 0.75f, 0.02f);

    const engine::Picture frame = clip.Frames().back();
    const auto difference_at = [&](engine::IVec2 p) {
        return Difference(frame.At(p.x, p.y), screen.At(p.x, p.y));
    };
    // The button is on the screenshot but must be missing from the clip, so the pixels there
    // differ strongly. The point outside the panel shows the same view in both, apart from small
    // losses of the encoding.
    EXPECT_GT(difference_at(app->Locate("Recorder")), 100);
    EXPECT_LT(difference_at(outside), 8);
    double lower_half = 0;
    // Walks the rows 0 to 199 of the 400, 300 pixels each: i = 301 is x 1, y 1. The mean is tested
    // rather than each pixel, since lossy video may stray at single edges.
    for (int i = 0; i < 300 * 200; ++i) lower_half += difference_at({i % 300, i / 300});
    EXPECT_LT(lower_half / (300 * 200), 5);
}

TEST_F(Recording, AGifHasTheShownSizeOneFrameInSixteenAndTheRealTime) {
    // The click's last frame is the clip's first, and its first the clip's last.
    Click("RecorderGIF");
    // With one frame from each click this makes 49 frames, numbered 0 to 48. Taking one in sixteen
    // gives 0, 16, 32 and 48, hence four pictures and a length of 48 frame steps.
    app->Frames(47);
    const ClipFile clip(End("RecorderGIF").at(0));
    EXPECT_THAT(clip.codecs, ElementsAre("gif"));
    EXPECT_EQ(SizeOf(clip), Label("SliderGIF"));
    EXPECT_EQ(clip.frame_times.size(), 4u);
    EXPECT_NEAR(clip.seconds, 48 * engine::Driver::kFrameSeconds, 0.02f);
}

TEST_F(Recording, TurningGivesTwoClipsAndQuittingHandsThemOverTogether) {
    const engine::LogCapture log;
    Begin("Recorder");
    Click("SettingsButton");
    app->Frames(2);
    Click("LandscapeToggle");
    // Both conditions are needed: the width shows that the window has turned, and the observed
    // frame that recording has resumed in the new shape.
    ASSERT_TRUE(
        app->WaitUntil([] { return engine::Screen::Width() == 400 && engine::FrameIsObserved(); }));
    app->Frames(10);
    EXPECT_EQ(Label("SliderMP4"), "400x300");
    EXPECT_EQ(log.Count("MoveToAlbum"), 0);

    // Destroying the app ends the second clip too. The count goes from 0 to 1, not 2, because both
    // clips are handed over in a single call.
    app.reset();
    EXPECT_EQ(log.Count("MoveToAlbum"), 1);
    std::vector<std::string> sizes;
    for (const engine::Path& file : FilesIn(data / "album")) {
        const ClipFile clip(file);
        EXPECT_EQ(clip.Frames().size(), clip.frame_times.size());
        sizes.push_back(SizeOf(clip));
    }
    EXPECT_THAT(sizes, UnorderedElementsAre("300x400", "400x300"));
}

/// A user who has found the button needs no tip for it, nor one beneath the panel that it opened.
class RecorderTip : public Journey {
protected:
    RecorderTip() : Journey({.size = {300, 400}}) {}

    // Searches the dump of the app for the tip's own text, so it needs no object name.
    bool TipShows() const { return app->Dump().find("录制视频/GIF") != std::string::npos; }
};

TEST_F(RecorderTip, GoesForGoodWithTheFirstClickOfItsButton) {
    ASSERT_TRUE(app->WaitUntil([&] { return TipShows(); }, 30));
    app->Tap("MenuBtn");
    EXPECT_FALSE(TipShows());
    // Closes the panel again, so that an absent tip can't be explained by the open panel.
    app->Tap("MenuBtn");
    constexpr float kStep = 0.25f;
    // Looks after every quarter of a second, 40 times at most, so a tip that came and went within
    // the ten seconds would still be noticed.
    for (float waited = 0; waited < 10 && !TipShows(); waited += kStep) app->Wait(kStep);
    EXPECT_FALSE(TipShows());
}

}  // namespace
}  // namespace atlas
