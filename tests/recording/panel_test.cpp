/*
 * Operates the recording panel through its buttons and checks the clips in the album, the button
 * states, the messages and the reported errors. The constructor installs the services, loads a
 * scene with the panel and opens it. Begin clicks a button and waits until capture runs; Settle
 * waits for the workers, and Album settles before it lists the files, so that results are looked
 * at after they have been written.
 */
#include <gmock/gmock.h>

#include "app/desktop_host.h"
#include "app/frame_test.h"
#include "engine/core/async/workers.h"
#include "engine/core/system/viewer.h"
#include "engine/render/frame.h"
#include "recording/formats/mp4_strategy.h"
#include "recording/panel/recorde_paner.h"
#include "recording/recorder_scene.h"
#include "shell/services/deep_error.h"
#include "support/clips.h"

namespace atlas {
namespace {

using TavelinError::DeepErrorRegisterFactory;
using ::testing::ElementsAre, ::testing::IsEmpty;

/// The open panel with the real formats and the desktop's album, in a main scene without a figure.
class RecordPanel : public DrivenTest {
protected:
    RecordPanel() : DrivenTest({.size = {240, 320}}) {
        engine::Microphone::UseStandIn(nullptr);
        engine::Viewer::UseProgram("");
        RegisterShellTemplates();
        Singleton<IUIManager>::SetInstance(std::make_shared<UIManager>());
        Singleton<IHostActivity>::SetInstance(std::make_shared<DesktopHost>());
        // The format's name arrives as the error text, so errors lists the formats that failed, in
        // order.
        DeepErrorRegisterFactory::Instance().getCenter().RegisterListener(
            1, [this](int, const std::string& err) { errors.push_back(err); });
        engine::Scenes::Register(
            {"Frame", [](engine::SceneObject& holder) { BuildRecorder(BuildMainFrame(holder)); }});
        engine::Scenes::Load("Frame");
        app.Frames(2);
        // The panel may still be inactive in the loaded scene, where a search of active objects
        // would miss it.
        panel = engine::SceneObject::Find("RecorderPanel", engine::Inactive::Include)
                    ->AddComponent<RecordePanerWithSlider>();
        panel->SwitchActive();
        Settle();
    }

    /// No frame passes.
    void Click(std::string_view button) {
        app.Find(button).GetComponent<engine::Button>()->Click();
    }
    // Returns once frames are being observed, since a start that has to be prepared first does not
    // capture at once.
    void Begin(std::string_view button) {
        Click(button);
        ASSERT_TRUE(app.WaitUntil(engine::FrameIsObserved));
        app.Frames();
    }
    // The first frames let pending work reach the workers, the last ones let its results arrive.
    // Those may start new work, hence the repetition.
    void Settle() {
        app.Frames(3);
        ASSERT_TRUE(app.WaitUntil([] { return !engine::Workers::Busy(); }));
        app.Frames(3);
        if (engine::Workers::Busy()) Settle();
    }
    std::vector<engine::Path> Album() {
        Settle();
        return FilesIn(engine::Folders::Current().videos);
    }
    void ExpectIdle() {
        for (const char* name : {"Recorder", "RecorderGIF", "SliderMP4", "SliderGIF"}) {
            EXPECT_TRUE(app.Find(name).GetComponent<engine::Control>()->Usable()) << name;
            // The sliders need not carry a RecordeButton, so button may be null.
            const auto button = app.Find(name).GetComponent<RecordeButton>();
            EXPECT_FALSE(button && button->Recording()) << name;
        }
        EXPECT_FALSE(engine::SceneObject::FindOfType<ReplayCam5>()->isRecording());
        EXPECT_FALSE(engine::FrameIsObserved());
    }

    engine::LogCapture log;
    engine::Ref<RecordePaner> panel;
    std::vector<std::string> errors;
};

TEST_F(RecordPanel, AStopCancelsAStartThatIsStillPending) {
    // While the strategy is being prepared.
    Click("Recorder");
    Click("Recorder");
    // The second click came before a frame had passed, so nothing was recorded and the log shows
    // no doRecording.
    Settle();
    ExpectIdle();
    EXPECT_FALSE(log.Contains("MP4Strategy.doRecording"));

    Begin("Recorder");
    // Stops the clip. The next two clicks start another and cancel it at once, so a single file
    // and a single doRecording remain.
    Click("Recorder");
    // In the frame that a prepared strategy lets pass.
    Click("Recorder");
    Click("Recorder");
    EXPECT_EQ(Album().size(), 1u);
    ExpectIdle();
    EXPECT_EQ(log.Count("MP4Strategy.doRecording"), 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RecordPanel, AnErrorOnlyEverStopsARecordingOfItsFormat) {
    auto& channel = DeepErrorRegisterFactory::Instance().getRegister();
    // Nothing is recording yet, so these errors must leave the panel as it is.
    for (const char* format : {"MP4", "GIF"}) channel.Trigger(1, 0, format);
    Settle();
    ExpectIdle();

    Begin("RecorderGIF");
    for (const char* format : {"MP4", "other"}) channel.Trigger(1, 0, format);
    EXPECT_TRUE(engine::SceneObject::FindOfType<ReplayCam5>()->isRecording());
    channel.Trigger(1, 0, "GIF");
    Settle();
    ExpectIdle();
}

TEST_F(RecordPanel, ASilentMicrophoneIsGivenUpAndAnotherFormatReleasesALiveOne) {
    const auto microphone = std::make_shared<engine::Microphone>();
    engine::Microphone::UseStandIn(microphone);
    const double asked = engine::Clock::Real();
    Begin("Recorder");
    EXPECT_NEAR(engine::Clock::Real() - asked, MP4Strategy::kMicrophoneSeconds, 0.5);
    app.Frames(5);
    Click("Recorder");
    EXPECT_THAT(ClipFile(Album().at(0)).codecs, ElementsAre("h264"));

    const auto record = [&](const char* button) {
        Begin(button);
        Click(button);
        Settle();
        return microphone.use_count();
    };
    microphone->Hear(Tone(0.1));
    const long unused = record("RecorderGIF");
    // The use count shows who holds the microphone: it stays raised after an MP4 clip, and the
    // next GIF brings it back to where the first GIF left it.
    EXPECT_GT(record("Recorder"), unused);
    EXPECT_EQ(record("RecorderGIF"), unused);
}

TEST_F(RecordPanel, AQuickGifRestartKeepsBothClips) {
    Click("RecorderGIF");
    app.Frames(16);
    // The restart follows without a frame in between. At one picture in 16 frames, the first 16
    // frames hold picture 0, and the later 33 hold pictures 0, 16 and 32, hence 1 and 3.
    Click("RecorderGIF");
    Click("RecorderGIF");
    app.Frames(33);
    Click("RecorderGIF");
    std::multiset<std::size_t> frames;
    for (const engine::Path& file : Album()) frames.insert(ClipFile(file).frame_times.size());
    EXPECT_THAT(frames, ElementsAre(1, 3));
}

TEST_F(RecordPanel, TheSizesFollowTheWindowAndAClipHasNoBars) {
    EXPECT_EQ(app.TextOf("SliderMP4/resolution"), "240x320");
    app.Resize({400, 300});
    app.Frames();
    EXPECT_EQ(app.TextOf("SliderMP4/resolution"), "400x300");
    Begin("Recorder");
    app.Frames(3);
    Click("Recorder");
    const ClipFile clip(Album().at(0));
    EXPECT_EQ(clip.size, engine::IVec2(400, 300));
}

TEST_F(RecordPanel, AGifPlaysForAsLongAsItWasRecording) {
    Begin("RecorderGIF");
    const double begun = engine::Clock::Real();
    app.Wait(10);
    Click("RecorderGIF");
    const double recorded = engine::Clock::Real() - begun;
    const ClipFile clip(Album().at(0));
    EXPECT_NEAR(clip.seconds, recorded, 0.05);
    // GIF delays are whole hundredths of a second, so 16/60 = 0.267 s may be stored as 0.26 or
    // 0.27.
    EXPECT_NEAR(clip.frame_times.at(2) - clip.frame_times.at(1), 16 / 60.0, 0.011);
}

TEST_F(RecordPanel, AFailedStartResetsTheButtonAndTellsTheUser) {
    // A file where the recordings folder belongs makes both formats fail at the start.
    engine::WriteFileAtomically(engine::Folders::Current().cache / "recordings",
                                "in the way of the folder");
    for (const char* button : {"Recorder", "RecorderGIF"}) {
        Click(button);
        Settle();
        ExpectIdle();
        EXPECT_EQ(app.TextOf("Tip/Message"), "录制失败，未能保存");
    }
    EXPECT_THAT(errors, ElementsAre("MP4", "GIF"));
    panel->SwitchActive(false);
    EXPECT_FALSE(app.Shows("RecorderPanel"));
}

TEST_F(RecordPanel, AFullDiskIsReportedOnceDuringOrAfterAClip) {
    engine::CloseLog();
    Begin("Recorder");
    app.Frames(2);
    {
        // The shortage lasts for this scope, which covers the finishing of the clip.
        const FullDisk full(100);
        Click("Recorder");
        Settle();
    }
    EXPECT_THAT(errors, ElementsAre("MP4"));
    EXPECT_EQ(app.TextOf("Tip/Message"), "磁盘空间不足，录制未能保存");

    Begin("RecorderGIF");
    {
        const FullDisk full(100);
        // The MP4 error is in the list already, so a second entry means that the GIF has failed,
        // here while still recording.
        EXPECT_TRUE(app.WaitUntil([&] { return errors.size() > 1; }, 60));
    }
    EXPECT_THAT(Album(), IsEmpty());
    ExpectIdle();
    EXPECT_THAT(errors, ElementsAre("MP4", "GIF"));
    EXPECT_THAT(FilesIn(engine::Folders::Current().cache / "recordings"), IsEmpty());
}

TEST_F(RecordPanel, ARequestWhileTheHostIsBusyIsUndone) {
    Begin("RecorderGIF");
    const auto other = app.Find("Recorder").GetComponent<RecordeButton>();
    // Calls the component itself, past the Button control that Click would use.
    other->OnClick();
    EXPECT_FALSE(other->Recording());
    EXPECT_TRUE(engine::SceneObject::FindOfType<ReplayCam5>()->isRecording());
    Click("RecorderGIF");
    EXPECT_EQ(Album().size(), 1u);
    ExpectIdle();
}

TEST_F(RecordPanel, TheResultOpensInTheViewerOrElseATipSaysWhereItIs) {
    const engine::Path viewer = engine::Folders::Current().data / "my viewer";
    // The script writes its arguments to a file beside itself, so that the test can see which path
    // it was given.
    engine::WriteFileAtomically(viewer, "#!/bin/sh\nprintf %s \"$*\" > \"$0.seen\"\n");
    permissions(viewer, std::filesystem::perms::owner_all);
    // "false" runs and fails, "absent" cannot be found; both must fall back to the notice with the
    // clip's path.
    for (const std::string& program :
         {viewer.string(), std::string("false"), std::string("absent")}) {
        engine::Viewer::UseProgram(program);
        Begin("RecorderGIF");
        Click("RecorderGIF");
        const engine::Path clip = Album().back();
        if (program == viewer) {
            EXPECT_EQ(engine::ReadFile(program + ".seen"), clip);
            EXPECT_FALSE(app.Shows("SavedNotice"));
        } else {
            EXPECT_EQ(app.TextOf("SavedNotice/File"), clip) << program;
        }
    }
    app.Wait(9);
    EXPECT_FALSE(app.Shows("SavedNotice"));
}

}  // namespace
}  // namespace atlas
