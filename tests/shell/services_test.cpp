/*
 * Checks the services that live as long as the program: singletons, tips and settings, stored
 * paths, the settings file, error listeners, timers, the scene stack and screen turning. Much of
 * their state is static, so tests that need a restart shut the world down or reset the statics and
 * then open the same file again. Time moves only by Wait and Frames, which makes the timer results
 * exact.
 */
#include "engine/core/screen.h"
#include "engine/core/system/preferences.h"
#include "engine/scene/scenes.h"
#include "shell/host/secene_stack.h"
#include "shell/host/switch_screen.h"
#include "shell/services/config.h"
#include "shell/services/deep_error.h"
#include "shell/services/settings.h"
#include "shell/services/singleton.h"
#include "shell/services/tavelin_names.h"
#include "shell/services/timers.h"
#include "support/world_test.h"

namespace atlas {
namespace {

using Services = WorldTest;
using Numbers = std::vector<int>;

TEST_F(Services, ASecondInstallationReplacesAndFreesTheFirst) {
    const engine::LogCapture log;
    EXPECT_FALSE(Singleton<engine::Tracked>::Instance());
    Singleton<engine::Tracked>::SetInstance(std::make_shared<engine::Tracked>());
    // The reference watches without owning. The singleton alone keeps this object alive, so
    // replacing it empties first.
    const engine::Ref<engine::Tracked> first = Singleton<engine::Tracked>::Instance();
    EXPECT_TRUE(first);

    engine::SceneObject& second = engine::SceneObject::Create("Second");
    // Passed by reference, the object still belongs to the scene, and destroying it there leaves
    // the singleton empty.
    Singleton<engine::Tracked>::SetInstance(second);
    EXPECT_FALSE(first);
    EXPECT_EQ(Singleton<engine::Tracked>::Instance().Get(), &second);
    EXPECT_EQ(log.Count("Singleton.Instance set twice"), 1);
    engine::DestroyNow(second);
    EXPECT_FALSE(Singleton<engine::Tracked>::Instance());
}

// Asking uses up a showing, so the count is found by asking until the answer is false. A tip that
// stays due would loop forever.
int Showings(bool (*tip)()) {
    int count = 0;
    while (tip()) ++count;
    return count;
}

TEST_F(Services, TipsAreDueAFewTimesAndTheRecordersSharesTheOrgansCount) {
    EXPECT_EQ(Showings(Settings::IsNeedShowTipLuoPan), 6);
    // This one call takes a showing from the count shared with the recorder, leaving 3 - 1 = 2 for
    // the next line.
    EXPECT_TRUE(Settings::IsNeedShowTipSwitchZangfu());
    EXPECT_EQ(Showings(Settings::IsNeedShowTipRecorder), 2);
    Settings::SetIsNeedShowTipSwitchBody(false);
    EXPECT_EQ(Showings(Settings::IsNeedShowTipSwitchBody), 0);

    Settings::SetAllTipsNeeded();
    EXPECT_EQ(Showings(Settings::IsNeedShowTipLuoPan), 6);
    EXPECT_EQ(Showings(Settings::IsNeedShowTipRecorder), 3);
    EXPECT_EQ(Showings(Settings::IsNeedShowTipSwitchBody), 3);
}

TEST_F(Services, ARestartKeepsTransparencyButNotOrgansOffOrAForgottenSpacing) {
    const engine::Path file = data / "preferences.json";
    engine::Preferences::Open(file);
    Settings::Instance().SetHasZangfu(false);
    Settings::Instance().SetBodyClickTransparent(true);
    Settings::Instance().SetVerticleLineSpacing(1.5f);
    // Zero is no usable spacing: the running instance goes on answering 1.5, but after the restart
    // below the spacing is unknown.
    Settings::Instance().SetVerticleLineSpacing(0);
    EXPECT_EQ(Settings::Instance().VerticleLineSpacing(), 1.5f);

    // Shutting down and opening the same file again plays a restart, so what is read afterwards
    // comes from the file or from defaults.
    engine::World::Shutdown();
    engine::Preferences::Open(file);
    EXPECT_TRUE(Settings::Instance().HasZangfu());
    EXPECT_TRUE(Settings::Instance().BodyClickTransparent());
    EXPECT_THROW(Settings::Instance().VerticleLineSpacing(), Settings::ExceptionUnknownLineSpacing);

    for (const float stored : {0.0f, -2.0f}) {
        // The key has to match the one Settings reads, odd spelling included. Under another key
        // the loop would pass without testing anything.
        engine::Preferences::SetFloat("Verticle_Line_Spacing", stored);
        EXPECT_THROW(Settings::Instance().VerticleLineSpacing(),
                     Settings::ExceptionUnknownLineSpacing)
            << stored << " is measured again";
    }
}

TEST_F(Services, StoredPathsStayInsideTheirRoot) {
    using namespace TavelinNames;
    EXPECT_EQ(ID2GraffitiPath("-42"), data.Get().string() + "/graffiti/0/-42");
    EXPECT_EQ(ID2Graffiti2FullPath(ID2GraffitiPathRelative("-42")), ID2GraffitiPath("-42"));
    EXPECT_EQ(ID2BrushPreDrawFullPath(ID2BrushPreDrawPathRelative("7")),
              data.Get().string() + "/brush_prefab/0/7");
    // The second path starts in a valid folder and still climbs out of the root. The third is
    // absolute, and joining an absolute path to a root discards the root.
    for (const char* path : {"../x", "0/../../x", "/etc/passwd"}) {
        EXPECT_THROW(ID2Graffiti2FullPath(path), engine::FileError) << path;
        EXPECT_THROW(ID2BrushPreDrawFullPath(path), engine::FileError) << path;
    }
    // These ids would name a folder, not a file in it.
    for (const char* id : {"", ".", "..", "1/.."})
        EXPECT_THROW(ID2GraffitiPath(id), engine::FileError) << id;

    DefineLayers();
    // A name without a layer gives the top bit and is not left out. The shift binds tighter than
    // the |, so no brackets are needed.
    EXPECT_EQ(GetLayerMask({LAYER_BODY, "none"}),
              engine::Layers::Bit(engine::Layers::kFirstFree) | 1u << 31);
}

TEST_F(Services, TheSettingsFileIsWrittenBlankAndOptionsOverrideIt) {
    using std::filesystem::perms;
    EXPECT_EQ(Config::Get(Config::kServer), "");
    // No read bit may be set for other users.
    EXPECT_EQ(std::filesystem::status(Config::File()).permissions() & perms::others_read,
              perms::none);
    // The new lines go below what is already in the file. The server value has a second "=" that
    // must stay, and a space and a carriage return at its end that must go.
    engine::WriteFileAtomically(Config::File(),
                                engine::ReadFile(Config::File()) +
                                    "server = http://a/?b=c \r\nhush hush\n"
                                    "speech_command = say  \"two words\" '' $HOME\n");
    // After the reset the changed file is read anew, and the folders have to be pointed at data
    // again first.
    engine::ResetStatics();
    engine::Folders::SetCurrent(engine::Folders::Under(data.Get()));

    const engine::LogCapture log;
    // An empty override counts as none, so the value of the file still applies; the one further
    // down replaces it.
    Config::Override(Config::kServer, "");
    EXPECT_EQ(Config::Get(Config::kServer), "http://a/?b=c");
    // Quotes hold words together, a pair of empty quotes gives an empty word, and $HOME stays as
    // written because no shell is involved.
    EXPECT_EQ(Config::GetWords(Config::kSpeechCommand),
              (std::vector<std::string>{"say", "two words", "", "$HOME"}));
    Config::Override(Config::kServer, "http://d");
    EXPECT_EQ(Config::Get(Config::kServer), "http://d");
    EXPECT_TRUE(log.Contains("not of the form"));
    // The line without "=" is reported, but its text must not get into the log.
    EXPECT_FALSE(log.Contains("hush"));
}

TEST_F(Services, ErrorsReachTheListenersOfTheirTagInOrder) {
    auto& channel = TavelinError::DeepErrorRegisterFactory::Instance();
    std::string heard;
    for (const std::string name : {"a", "b"}) {
        // name is copied because the loop variable is gone by the time of the trigger. heard is
        // shared by both listeners and records their order.
        channel.getCenter().RegisterListener(
            1, [&, name](int, const std::string& err) { heard += name + err; });
    }
    // Nobody listens for tag 2, so "GIF" must not turn up in heard.
    channel.getRegister().Trigger(2, 0, "GIF");
    channel.getRegister().Trigger(1, 0, "MP4");
    EXPECT_EQ(heard, "aMP4bMP4");
}

TEST_F(Services, ATimerRepeatsUntilToldAndANewStartReplacesTheOld) {
    TimerFunc timer(engine::SceneObject::Create("Owner").AddComponent<engine::Component>());
    Numbers seconds;
    // Replaced by the loop before its half second is over, so -1 must not appear.
    timer.OnceFunc(0.5f, [&] { seconds.push_back(-1); });
    timer.LoopFunc(1, [&] {
        seconds.push_back(std::lround(engine::Clock::Now()));
        // True asks for another round. After the third entry the answer is false, and the
        // remaining seconds of the wait would reveal a call too many.
        return seconds.size() < 3;
    });
    Wait(6);
    EXPECT_EQ(seconds, (Numbers{1, 2, 3}));
}

TEST_F(Services, AnInvokingTimerEndsByCancelOrWithItsObject) {
    engine::SceneObject& owner = engine::SceneObject::Create("Owner");
    TimerFuncInvoke timer(owner.AddComponent<engine::Component>());
    int calls = 0;
    timer.LoopFunc(1, [&] {
        // Cancelling from inside the callback must already prevent the third call.
        if (++calls == 2) timer.CancelWait();
    });
    Wait(5);
    EXPECT_EQ(calls, 2);
    timer.OnceFunc(1, [&] { ++calls; });
    Wait(3);
    timer.LoopFunc(1, [&] { ++calls; });
    // The loop is started on an active object, which is then switched off, so the count stays at 2
    // + 1 = 3.
    owner.SetActive(false);
    Wait(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Services, TheSceneStackLeadsBackTheWayItCame) {
    for (const char* name : {"Home", "AR", "loadtonren"})
        engine::Scenes::Register({name, [](engine::SceneObject&) {}});
    // A requested scene needs frames to become active, so they pass before the name is asked.
    const auto active = [this] {
        Frames();
        return engine::Scenes::ActiveName();
    };
    const engine::LogCapture log;
    engine::Scenes::Load("Home");
    ASSERT_EQ(active(), "Home");
    SeceneStack::Singleton().LoadScene("AR");
    EXPECT_EQ(active(), "AR");
    // After this call the way back leads through loadtonren and then Home. One more step stays at
    // Home and logs that there is nothing further back.
    CallAR().DoCall();
    for (const char* back : {"loadtonren", "Home", "Home"}) {
        SeceneStack::Singleton().LoadLastScene();
        EXPECT_EQ(active(), back);
    }
    EXPECT_EQ(log.Count("已是最初场景，无法后退"), 1);
}

TEST_F(Services, AfterFlipObserversWaitForBothSidesToChange) {
    engine::Screen::SetSize({1080, 1920});
    auto& screen = engine::SceneObject::Create("Scene").AddComponent<SwitchScreen>();
    Numbers at_once, after;
    screen.AddObserver([&](int w, int) { at_once.push_back(w); });
    screen.AddAfterFlipObserver([&](int w, int) { after.push_back(w); });
    // Plays the part of the window system: it grants the requested size, or keeps the present one
    // if nothing was asked for.
    const auto settle = [this] {
        engine::Screen::SetSize(
            engine::Screen::TakeRequestedSize().value_or(engine::Screen::Size()));
        Frames(2);
    };

    screen.Portrait();
    settle();
    screen.Landscape();
    EXPECT_EQ(at_once, (Numbers{1080, 1080}));
    // Portrait on a portrait screen changed neither side, so its after-flip call has not come yet.
    // Once the screen has really turned, two calls arrive, both with 1080 although the width is
    // 1920 by then.
    EXPECT_TRUE(after.empty());
    settle();
    EXPECT_EQ(engine::Screen::Size(), engine::IVec2(1920, 1080));
    EXPECT_EQ(after, (Numbers{1080, 1080}));

    screen.Portrait();
    // Without frames between the two requests the later one wins.
    screen.Landscape();
    settle();
    EXPECT_EQ(engine::Screen::Size(), engine::IVec2(1920, 1080));
}

}  // namespace
}  // namespace atlas
