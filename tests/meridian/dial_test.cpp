/*
 * Drives the dial with simulated taps on a square screen and checks what it reports. The fixture's
 * handlers turn states, periods and speed grades into words on one list, in the order in which
 * they come. Tap and Heard join that list and empty it, so an expected string covers all that was
 * reported since the last look, including any step in between that has to stay silent. Turns,
 * colours and pixels are checked where the reports say too little.
 */
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "meridian/dial/dial_face.h"
#include "meridian/dial/luopan_launchers.h"
#include "meridian/dial/luopan_workers.h"
#include "shell/services/settings.h"
#include "shell/ui/shell_templates.h"
#include "support/driven_test.h"

namespace atlas {
namespace {

class Dial : public DrivenTest {
protected:
    // Half past three falls in YIN, which is why opening the dial reports "clock YIN" unless a
    // test sets the clock.
    Dial() : DrivenTest({.size = {720, 720}, .clock = engine::TimeOfDay{3, 30}}) {
        RegisterShellTemplates();
        Singleton<IUIManager>::SetInstance(std::make_shared<UIManager>());
        engine::SceneObject& root = engine::SceneObject::Create("Canvas");
        root.SetActive(false);
        const engine::ui::Builder canvas = engine::ui::Builder(root).Canvas();
        dial = BuildDial(canvas.Child("Dial"), canvas.Button("Open").At(engine::Align::TopLeft));
        root.SetActive(true);
        // The words are picked by the state's value, so their order has to follow LuopanState.
        dial->OnLuopanStateHandlers.Add([this](LuopanSwitcher::LuopanState state) {
            events.push_back(std::array{"closed", "clock", "chosen", "cycle"}[state]);
        });
        dial->OnShiChenHandlers.Add([this](LuopanSwitcher::ShiChen period) {
            events.push_back(LuopanSwitcher::m_shichenNames[period]);
        });
        dial->OnLuopanSpeedHandlers.Add(
            [this](int grade) { events.push_back(std::to_string(grade)); });
        app.Frames();
    }

    /// What the dial reports on taps at these, joined by blanks.
    std::string Tap(std::string_view name, int times = 1) {
        for (int i = 0; i < times; ++i) app.Tap(name);
        return Heard();
    }
    std::string Heard() { return engine::Join(std::exchange(events, {}), " "); }
    /// A screen point, by its distance from the dial's centre and its hour on a clock's face.
    static engine::Vec2 At(float radius, float hour) {
        // (360, 360) is the middle of the screen. An hour is 30 degrees, and the minus sign makes
        // it run clockwise: At(100, 3) turns the upward arm by -90 degrees and gives (460, 360).
        return engine::Vec2(360) +
               engine::Vec2(engine::Euler(0, 0, -30 * hour) * engine::kUp * radius);
    }
    float TurnOf(const char* part) { return engine::EulerAngles(app.Find(part).LocalRotation()).z; }

    engine::Ref<LuopanSwitcher> dial;
    std::vector<std::string> events;
};

TEST_F(Dial, EachPeriodBeginsOnAnOddHour) {
    using enum LuopanSwitcher::ShiChen;
    // Hours are tried in their last minute. ZI spans midnight, so 23:59 and 0:59 both belong to
    // it, while 22:59 is still HAI.
    for (auto [hour, period] : {std::pair{23, ZI}, {0, ZI}, {1, CHOU}, {2, CHOU}, {22, HAI}}) {
        engine::Clock::SetTimeOfDay({hour, 59});
        EXPECT_EQ(LuopanWorker::CurrentShichen(), period) << hour;
    }
}

TEST_F(Dial, StepsThroughItsStates) {
    EXPECT_FALSE(app.Shows("DialBody"));
    EXPECT_EQ(Tap("Open"), "clock YIN");
    EXPECT_EQ(Tap("DialOuter"), "");
    // In the clock state this must stay silent: a word from it would stand before "chosen" in the
    // next string.
    dial->NextSelectShichen();
    EXPECT_EQ(Tap("XU"), "chosen XU");
    EXPECT_EQ(Tap("HAI"), "HAI");
    dial->NextSelectShichen();
    EXPECT_EQ(Heard(), "ZI");
    // This object has a period's name but stands outside the dial. A report of it would put WU
    // before the grades below.
    dial->OnChildClick(engine::SceneObject::Create("WU"));
    EXPECT_EQ(Tap("DialOuter", 9), "1 2 3 4 5 6 7 8 1");
    EXPECT_GT(TurnOf("DialOuter"), 90);

    // The first tap enters the cycle without a grade; the other four double it and return to 1.
    EXPECT_EQ(Tap("DialInner", 5), "cycle 2 4 8 1");
    EXPECT_EQ(TurnOf("DialOuter"), 0);
    EXPECT_EQ(TurnOf("DialHand"), 0);
    EXPECT_EQ(Tap("SI"), "chosen SI");
    const float turn = TurnOf("DialBody");
    EXPECT_GT(turn, 45);
    EXPECT_EQ(Tap("DialCenter"), "clock YIN");
    EXPECT_EQ(TurnOf("DialBody"), turn);
    EXPECT_EQ(Tap("DialCenter"), "closed");
    EXPECT_FALSE(app.Shows("DialBody"));
    EXPECT_EQ(Tap("DialClosed"), "clock YIN");
}

TEST_F(Dial, EveryPartAnswersWhereItIsDrawn) {
    Tap("Open");
    // With a period already chosen, the loop hears names alone, without a word for the state.
    Tap("WU");
    for (int period = 0; period < 12; ++period) {
        const std::string name = LuopanSwitcher::m_shichenNames[period];
        // The second is on the tip of the hand.
        app.Tap(At(76, period - 0.4f));
        app.Tap(At(76, period));
        app.Tap(At(146, period + 0.4f));
        // Three names for three taps: a period already chosen reports again, and the hand does not
        // swallow the tap on its tip.
        EXPECT_EQ(Heard(), fmt::format("{0} {0} {0}", name));
        EXPECT_TRUE(Near(app.Find("DialHand").Right(), app.Find(name).Up()));
        EXPECT_EQ(app.Find(name + "/Branch").GetComponent<engine::Text>()->GetColor(),
                  engine::theme::kPaper);
        EXPECT_GT(app.Find(name + "/Branch").Up().y, -0.1f);
        const engine::Picture shot = app.Shot();
        // Both points lie on one circle, on either side of the border half an hour on. For period
        // 3 they are at 102.6 and 107.4 degrees, with the border at 105.
        const engine::IVec2 lit = At(100, period + 0.42f), unlit = At(100, period + 0.58f);
        EXPECT_LT(shot.At(lit.x, lit.y).ToColor().g, 0.45f) << name;
        EXPECT_GT(shot.At(unlit.x, unlit.y).ToColor().g, 0.6f) << name;
    }
    app.Tap(At(230, 1.5f));
    app.Tap(At(162, 4));
    app.Tap(At(32, 11));
    app.Tap(At(66, 3));
    app.Tap(At(22, 3));
    EXPECT_EQ(Heard(), "1 cycle 2 clock YIN");
}

TEST_F(Dial, LooksAtTheClockOnceAMinuteUntilAPeriodIsChosen) {
    engine::Clock::SetTimeOfDay({4, 59, 30});
    Tap("Open");
    // It is now 5:00:28 and MAO has begun, yet nothing is heard until a full minute after opening.
    app.Wait(58);
    EXPECT_EQ(Heard(), "");
    app.Wait(2);
    EXPECT_EQ(Heard(), "MAO");
    Tap("ZI");
    engine::Clock::SetTimeOfDay({12});
    app.Wait(61);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Dial, ItsTipEndsWithTheFirstClick) {
    const auto tip_shown = [&] { return engine::Contains(app.Dump(), "点击时辰选中对应的经络"); };
    Tap("Open");
    // The tap that opens the dial does not count as the click that ends the tip.
    EXPECT_TRUE(tip_shown());
    app.Wait(2);
    Tap("WU");
    EXPECT_FALSE(tip_shown());
}

TEST_F(Dial, ALaunchButtonGivesWayToIt) {
    auto& launcher = app.Find("Open").AddComponent<Launch_luopan>();
    launcher.m_Luopan = dial->Object();
    // Switched off first, so that its showing below is the launcher's doing.
    dial->Object().SetActive(false);
    launcher.Lauch();
    EXPECT_TRUE(app.Shows("Dial"));
    EXPECT_FALSE(app.Shows("Open"));
}

}  // namespace
}  // namespace atlas
