#include "recording/replay_cam.h"

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "shell/services/deep_error.h"
#include "support/world_test.h"

namespace atlas {
namespace {

using ::testing::ElementsAre, ::testing::IsEmpty;

/// A format whose clips finish when the test says so.
struct Scripted : RecorderStrategy {
    void Init(engine::SceneObject&, engine::Action) override {}
    // Throws before noting anything, so a failed start leaves no entry in starts. The noted size
    // tells which way the screen was turned when the clip began.
    void doRecording(const engine::Ref<engine::Camera>&) override {
        if (cannot_start) throw std::runtime_error("no encoder");
        starts.push_back(engine::Screen::Size());
    }
    // Keeps a handle to the future it returns, so the test can complete or fail the clip later.
    // The index in stops is the order of the stops, not of the completions.
    engine::Future<ClipPath> doStopRecording() override { return stops.emplace_back(); }
    void showResult() override { shown.push_back(album_path); }
    void setPlatformPath(const std::string& str) override { album_path = str; }
    void detach() override { ++detached; }
    void setOnErr(Err) override {}
    const char* Description() const override { return "GIF"; }

    bool cannot_start = false;
    std::vector<engine::IVec2> starts;
    std::vector<engine::Future<ClipPath>> stops;
    std::string album_path;
    std::vector<std::string> shown;
    int detached = 0;
};

// Notes only the move-to-album calls, each with its clip paths joined by "|", and answers every
// call with nothing.
struct Album : IHostActivity, engine::Tracked {
    std::optional<std::string> Call(const std::string& method,
                                    const std::string& argument) override {
        if (method == kMoveToAlbum) handed.push_back(argument);
        return std::nullopt;
    }

    std::vector<std::string> handed;
};

// A turn swaps the two sides, so both width and height must change before it counts as done.
constexpr engine::IVec2 kPortrait{600, 800}, kLandscape{800, 600};

// The members are initialised before the constructor body runs, so the album can be installed and
// the scene objects exist before the first clip starts in portrait.
class RecorderHost : public WorldTest {
protected:
    RecorderHost() {
        engine::Screen::SetSize(kPortrait);
        Singleton<IHostActivity>::SetInstance(album);
        Frames();
        host.StartRecording(format);
    }

    // The request comes before the new size, as the cut follows the request and the next clip
    // waits for the size. No frame runs here; the caller decides when the host notices.
    void Turn(engine::IVec2 size) {
        size == kLandscape ? screen.Landscape() : screen.Portrait();
        engine::Screen::SetSize(size);
    }
    // Throws std::out_of_range if that many stops were never asked for, which fails the test.
    void Finish(std::size_t stop, ClipPath path) {
        format->stops.at(stop).Complete(std::move(path));
        Frames(2);
    }
    // The message is addressed to "Camera", the name of the object that carries the host.
    void Answer(const std::string& paths) {
        HostReceiver::Deliver("Camera", "OnPuttedAlbum", paths);
        Frames(2);
    }

    std::shared_ptr<Album> album = std::make_shared<Album>();
    std::shared_ptr<Scripted> format = std::make_shared<Scripted>();
    SwitchScreen& screen = engine::SceneObject::Create("Scene").AddComponent<SwitchScreen>();
    ReplayCam5& host = engine::SceneObject::Create("Camera").AddComponent<ReplayCam5>();
};

TEST_F(RecorderHost, TurnsCutARunIntoClipsThatAreHandedOverTogether) {
    screen.Landscape();
    Finish(0, "a");
    // The size is now 800 by 800: the width has turned but the height has not, so the second clip
    // must still wait.
    engine::Screen::SetSize({kLandscape.x, kPortrait.y});
    Frames(5);
    EXPECT_EQ(format->starts.size(), 1u) << "only one side has changed";
    engine::Screen::SetSize(kLandscape);
    Frames();
    Turn(kPortrait);
    Finish(1, "b");
    host.StopRecording();
    // The run counts as over at once, although its last clip is still being finished and the
    // hand-over waits for it.
    EXPECT_FALSE(host.isRecording());
    Finish(2, "c");

    EXPECT_THAT(format->starts, ElementsAre(kPortrait, kLandscape, kPortrait));
    EXPECT_THAT(album->handed, ElementsAre("a|b|c"));
    // Of the three paths only the last is shown, and a second answer for the same run shows
    // nothing.
    Answer("A|B|C");
    Answer("again");
    EXPECT_THAT(format->shown, ElementsAre("C"));
}

// Stops once while clip 0 is still finishing and once while the host waits for the screen to turn.
// Neither may add a second stop for a clip or let the pending turn start another one.
TEST_F(RecorderHost, AFinalStopWinsOverACutAndFinishesNothingTwice) {
    Turn(kLandscape);
    host.StopRecording();
    host.StopRecording();
    Finish(0, "while finishing");

    // A null strategy keeps the previous one, which is why the second start is noted in the same
    // format.
    host.StartRecording(nullptr);
    screen.Portrait();
    Finish(1, "while waiting");
    host.StopRecording();
    engine::Screen::SetSize(kPortrait);
    Wait(3);

    EXPECT_EQ(format->starts.size(), 2u);
    EXPECT_EQ(format->stops.size(), 2u);
    EXPECT_THAT(album->handed, ElementsAre("while finishing", "while waiting"));
}

// The first run has four clips: "a", a missing one, "b" and a failed one, which leaves "a|b". The
// second run has a single missing clip, so it hands over nothing at all.
TEST_F(RecorderHost, ClipsThatFailOrAreMissingStrandNoOthers) {
    Turn(kLandscape);
    Finish(0, "a");
    Turn(kPortrait);
    Finish(1, std::nullopt);
    Turn(kLandscape);
    Finish(2, "b");
    host.StopRecording();
    format->stops.at(3).Fail(std::make_exception_ptr(std::runtime_error("disk")));

    host.StartRecording(nullptr);
    host.StopRecording();
    Finish(4, std::nullopt);
    EXPECT_THAT(album->handed, ElementsAre("a|b"));
}

TEST_F(RecorderHost, ASwitchThatTurnsNothingDoesNotEndTheRecording) {
    screen.Portrait();
    Wait(3);
    EXPECT_THAT(format->stops, IsEmpty());

    // The desktop refuses to turn the window.
    screen.Landscape();
    // The clip was cut for the turn, but the size never changes. After kTurnSeconds the host gives
    // up waiting and records on in portrait.
    Finish(0, "a");
    Wait(ReplayCam5::kTurnSeconds);
    EXPECT_THAT(format->starts, ElementsAre(kPortrait, kPortrait));
    EXPECT_TRUE(host.isRecording());
}

TEST_F(RecorderHost, ANewRunKeepsItsOwnClipsAndHidesTheOldResult) {
    host.StopRecording();
    host.StartRecording(nullptr);
    Turn(kLandscape);
    // The new run's clip is finished before the old run's, so clips must be sorted by run and not
    // by time of arrival.
    Finish(1, "new");
    Finish(0, "old");
    Answer("OLD");
    EXPECT_THAT(format->shown, IsEmpty());

    host.StopRecording();
    Finish(2, "newer");
    EXPECT_THAT(album->handed, ElementsAre("old", "new|newer"));
}

// The second strategy may start only once the first one's clip is finished, and both clips still
// go out as one run. The third is stopped before its turn comes: it never starts but is detached
// all the same. The result is shown by the strategy that made the last clip.
TEST_F(RecorderHost, AnotherStrategyTakesOverWithinTheRunUnlessItHasBeenStopped) {
    const auto second = std::make_shared<Scripted>(), third = std::make_shared<Scripted>();
    host.StartRecording(second);
    EXPECT_THAT(second->starts, IsEmpty());
    Finish(0, "a");
    EXPECT_EQ(format->detached, 1);
    EXPECT_EQ(second->starts.size(), 1u);

    host.StartRecording(third);
    host.StopRecording();
    second->stops.at(0).Complete("b");
    Answer("A|B");
    EXPECT_THAT(third->starts, IsEmpty());
    EXPECT_EQ(third->detached, 1);
    EXPECT_THAT(album->handed, ElementsAre("a|b"));
    EXPECT_THAT(second->shown, ElementsAre("B"));
}

// The start that follows the cut throws inside Complete, which ends the run before any frame has
// passed; the listener hears of it only once frames run. The failed start is still followed by a
// stop, so Finish(1) has a future to complete.
TEST_F(RecorderHost, AFailedStartEndsTheRunAndIsReportedInTheNextFrame) {
    const engine::LogCapture quiet;
    std::vector<std::string> errors;
    TavelinError::DeepErrorRegisterFactory::Instance().getCenter().RegisterListener(
        1, [&](int, const std::string& err) { errors.push_back(err); });
    format->cannot_start = true;
    Turn(kLandscape);
    format->stops.at(0).Complete("a");
    EXPECT_FALSE(host.isRecording());
    EXPECT_THAT(errors, IsEmpty());
    Finish(1, std::nullopt);
    EXPECT_THAT(errors, ElementsAre("GIF"));
    EXPECT_THAT(album->handed, ElementsAre("a"));
}

}  // namespace
}  // namespace atlas
