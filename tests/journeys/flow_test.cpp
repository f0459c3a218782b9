/*
 * Checks the dial that plays the flow along the meridians, by driving the whole app through taps
 * and waits as a user would. The fixture starts the clock at 3:30, when the line fei is due, so
 * opening the dial shows fei unless a test sets another time first. The tests then read the
 * outcome from the scene: which flags are active, what the captions say, where the two cameras
 * stand and which organ is lit. DialInner and its children lead on from the clock's flow and
 * retBtn leads back, so the order of taps decides which state a check sees.
 */
#include <gmock/gmock.h>

#include "body/skin/select_body.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/effects/highlighter.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text.h"
#include "input/selection/selector_manager.h"
#include "meridian/looper/flags.h"
#include "meridian/luopan_looper.h"
#include "meridian/ui_state_manager.h"
#include "shell/services/tavelin_names.h"
#include "shell/ui/ui_manager.h"
#include "support/journey.h"

namespace atlas {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FlowJourney : public Journey {
protected:
    FlowJourney() : Journey({.clock = engine::TimeOfDay{3, 30}}) {}

    /// The lines whose flags are in view.
    static std::set<std::string> Flowing() {
        // Only active root objects that carry a FlagTag count. The set sorts the names, so a test
        // can list them with ElementsAre whatever order the roots come in.
        std::set<std::string> names;
        for (const engine::Ref<engine::SceneObject>& root : engine::SceneObject::Roots()) {
            if (root->Active() && root->GetComponent<FlagTag>()) {
                // The object fei_trail gives the line fei; adding "_trail" again leads back to the
                // object.
                names.insert(engine::ReplaceAll(root->Name(), "_trail", ""));
            }
        }
        return names;
    }
    static SelectBody& Skin() {
        // Inactive objects are searched too, so the body is found even while it is switched off.
        return *engine::SceneObject::FindOfType<SelectBody>(engine::Inactive::Include);
    }
    static std::optional<std::string> ScenePoint() {
        return Singleton<IUIManager>::Instance()->CurrentScenePoint();
    }
    bool Lit(const char* organ) {
        const auto outline = app->Find(organ).GetComponent<engine::Highlighter>();
        // An organ without a highlighter and one whose highlighter is disabled both count as
        // unlit.
        return outline && outline->Enabled();
    }
};

TEST_F(FlowJourney, TheDialOpensOnTheClockAndNamesEachPointInTurn) {
    app->Tap("DialButton");
    EXPECT_TRUE(Skin().Transparent());
    EXPECT_TRUE(Lit("FEI"));
    EXPECT_FALSE(app->Shows("SearchField"));
    EXPECT_THAT(Flowing(), ElementsAre("fei"));

    const engine::SceneObject &flag = app->Find("fei_trail"), &near_eye = app->Find("CameraSee");
    const engine::SceneObject& eye = engine::Camera::Main()->Object();
    std::vector<std::string> points;
    std::set<std::string> functions;
    // Looks at every frame until 少商 has been named. The bound of 11 ends the loop if more names
    // than the ten expected turn up, and the list comparison below then fails.
    for (engine::Quat facing = eye.Rotation(); points.size() < 11; app->Frames()) {
        ASSERT_NEAR(engine::Distance(eye.Position(), flag.Position()), 13, 0.01f);
        ASSERT_NEAR(engine::Distance(near_eye.Position(), flag.Position()), 1, 0.01f);
        // This stands before the turning and caption checks, because the frame after 少商 may
        // already belong to a new run of the line.
        if (!points.empty() && points.back() == "少商") break;
        // The exchange hands back the facing of the frame before and stores the present one, so
        // this bounds the turn within a single frame. On the first pass both are the same.
        ASSERT_LT(engine::Angle(std::exchange(facing, eye.Rotation()), eye.Rotation()), 1.5f);
        ASSERT_EQ(app->TextOf("MeridianCaption"), "手太阴肺经");
        const std::string point = app->TextOf("PointCaption");
        // A name is added only when it differs from the last, so a point that stays in the caption
        // for many frames is listed once.
        if (points.empty() || points.back() != point) points.push_back(point);
        functions.insert(app->TextOf("FunctionCaption"));
    }
    EXPECT_THAT(points, ElementsAre("云门", "天府", "侠白", "尺泽", "孔最", "列缺", "经渠", "太渊",
                                    "鱼际", "少商"));
    // Ten points must have brought ten different function texts; one that was shared or left
    // standing would make the set smaller.
    EXPECT_EQ(functions.size(), points.size());
    // 中府 is missing from the list above because the caption reaches it only now, when the line
    // begins again.
    EXPECT_TRUE(app->WaitUntil([&] { return app->TextOf("PointCaption") == "中府"; }, 1));
}

TEST_F(FlowJourney, TheNextPeriodTakesOverAMinuteLater) {
    // The dial opens 30 seconds before five. After 58 seconds the hour has passed by 28 seconds
    // and fei still flows; after 60 the next line has taken over. The change is thus tied to the
    // minute since opening, not to the stroke of the hour.
    engine::Clock::SetTimeOfDay({4, 59, 30});
    app->Tap("DialButton");
    app->Wait(58);
    EXPECT_THAT(Flowing(), ElementsAre("fei"));
    app->Wait(2);
    EXPECT_THAT(Flowing(), ElementsAre("dachang"));
    EXPECT_TRUE(Lit("DACHANG"));
    EXPECT_FALSE(Lit("FEI"));
}

TEST_F(FlowJourney, AChosenPeriodGoesRoundTheDayPastEveryPoint) {
    app->Tap("DialButton");
    std::vector<int> periods;
    engine::SceneObject::FindOfType<LuopanSwitcher>()->OnShiChenHandlers.Add(
        [&](LuopanSwitcher::ShiChen period) { periods.push_back(period); });
    // The two texts are looked up once and held, since the watch below reads them again and again.
    const engine::Text& caption = *app->Find("PointCaption").GetComponent<engine::Text>();
    const engine::Text& meridian = *app->Find("MeridianCaption").GetComponent<engine::Text>();
    app->Tap("DialInner/HAI");

    std::set<std::string> named, meridians;
    std::map<std::string, engine::Bounds> covered;
    // Gathers what has been seen so far and reports the end at the thirteenth period: HAI is 11,
    // then come 0 to 10, and 11 again closes the round.
    const auto watch = [&] {
        named.insert(caption.GetText());
        meridians.insert(meridian.GetText());
        // Positions are sampled on one frame in sixty, which is enough to measure how far a flag
        // travels.
        if (engine::Clock::Frame() % 60 == 0) {
            for (const std::string& line : Flowing()) {
                covered[line].Enclose(app->Find(line + "_trail").Position());
            }
        }
        return periods.size() == 13;
    };
    ASSERT_TRUE(app->WaitUntil(watch, 600));
    EXPECT_THAT(periods, ElementsAre(11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(meridians.size(), 12);
    // All 309 of the twelve meridians, but for the 3 and the 14 that lie on the two branches.
    EXPECT_EQ(named.size(), 309 - 3 - 14);
    // Twelve meridians are captioned but 14 flags flow, as the two branches have flags of their
    // own. A flag that stood still would leave bounds of no size and fail the check that follows.
    EXPECT_EQ(covered.size(), 14);
    for (const auto& [line, bounds] : covered) EXPECT_GT(glm::length(bounds.Size()), 0.5f) << line;
}

TEST_F(FlowJourney, TheWholeCycleRunsEveryLineAndBeginsAgain) {
    app->Tap("DialButton");
    app->Tap("DialInner");
    EXPECT_EQ(Flowing().size(), 14);
    const engine::Vec3 before = engine::Camera::Main()->Object().Position();
    app->Wait(5);
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    EXPECT_GT(engine::Distance(eye, before), 1);
    // The near camera stands 20 away here, so the eye has drawn back from the 13 it keeps from the
    // flag when one line flows.
    EXPECT_NEAR(engine::Distance(eye, app->Find("CameraSee").Position()), 20, 0.01f);

    // The bladder's branch set out late, and is the last to end.
    EXPECT_TRUE(app->WaitUntil([] { return !Flowing().contains("dan"); }, 120));
    app->Wait(1);
    EXPECT_THAT(Flowing(), ElementsAre("pangguang2"));
    // All 14 lines together again mean that the cycle has restarted by itself.
    EXPECT_TRUE(app->WaitUntil([] { return Flowing().size() == 14; }, 30));
}

TEST_F(FlowJourney, AfterTheWholeCycleTheCameraGlidesBackToWhereItWas) {
    // Moves the camera off its opening view, so that coming back to a fixed default would not pass
    // for coming back to this view.
    app->Drag({150, 300}, {60, 250}, 0.3f);
    const engine::SceneObject& eye = engine::Camera::Main()->Object();
    const engine::Vec3 position = eye.Position();
    const engine::Quat rotation = eye.Rotation();
    app->Tap("DialButton");
    app->Tap("DialInner");
    app->Tap("DialInner");
    app->Wait(20);
    // Without this the final comparison would also hold for a camera that had never moved.
    ASSERT_GT(engine::Distance(eye.Position(), position), 1);
    app->Tap("retBtn");
    app->Tap("retBtn");
    app->Wait(1);
    EXPECT_LT(engine::Distance(eye.Position(), position), 0.01f);
    EXPECT_LT(engine::Angle(eye.Rotation(), rotation), 0.1f);
    EXPECT_THAT(Flowing(), IsEmpty());
}

TEST_F(FlowJourney, ReturnStepsDownToTheClockAndThenCloses) {
    // Both skin states are tried, as closing must restore the one found on opening. The second
    // round also closes through DialCenter in place of retBtn.
    for (const bool was_transparent : {false, true}) {
        Skin().SetTransparent(was_transparent);
        app->Tap("DialButton");
        EXPECT_EQ(ScenePoint(), "LiuZhu");
        app->Tap("DialInner/WU");
        app->Tap("DialInner");
        app->Tap("retBtn");
        // The first return drops the chosen WU and goes back to the line of the clock, which is
        // still fei.
        EXPECT_THAT(Flowing(), ElementsAre("fei"));
        app->Tap(was_transparent ? "DialCenter" : "retBtn");

        EXPECT_THAT(Flowing(), IsEmpty());
        EXPECT_EQ(ScenePoint(), "Normal");
        EXPECT_EQ(Skin().Transparent(), was_transparent);
        EXPECT_FALSE(Lit("FEI"));
        EXPECT_TRUE(app->Shows("SearchField"));
        for (const char* gone : {"retBtn", "DialBody", "DialClosed", "FlowCard", "CameraSee"}) {
            EXPECT_FALSE(app->Shows(gone)) << gone;
        }
    }
}

TEST_F(FlowJourney, ATapOnTheFlagReachesWhatIsBehindIt) {
    app->Tap("DialButton");
    app->Wait(2);
    // Taps exactly where the flag is drawn, so a flag that caught the tap would be selected in
    // place of the point behind it.
    app->Tap(
        engine::Vec2(engine::Camera::Main()->WorldToScreen(app->Find("fei_trail").Position())));
    const engine::Ref<engine::SceneObject> selected =
        Singleton<ISelectorManger>::Instance()->GetSelectedObj();
    ASSERT_TRUE(selected);
    EXPECT_TRUE(selected->Name().starts_with("jingxue_fei")) << selected->Name();
}

TEST_F(FlowJourney, AFigureThatWasSwitchedOffComesBackToFlow) {
    app->Tap("SkinToggle");
    app->Tap("DialButton");
    EXPECT_TRUE(app->WaitUntil([&] { return app->TextOf("PointCaption") == "天府"; }));
}

TEST_F(FlowJourney, FlowsAgainAfterTheSceneIsLoadedAgain) {
    app->Tap("DialButton");
    app->Tap("DialInner");
    // The scene is loaded while the whole cycle still runs, so nothing of that run may keep the
    // new dial from starting.
    engine::Scenes::Load(kMainScene);
    app->Wait(1);
    app->Tap("DialButton");
    EXPECT_TRUE(app->WaitUntil([&] { return app->TextOf("PointCaption") == "天府"; }));
    // The near camera must follow the flag of the new scene at the same distance of 1 as after a
    // first opening.
    EXPECT_NEAR(
        engine::Distance(app->Find("CameraSee").Position(), app->Find("fei_trail").Position()), 1,
        0.01f);
}

TEST_F(FlowJourney, TheSwitchForAnExtraPaneHidesThatToo) {
    engine::SceneObject::Find("CameraSee", engine::Inactive::Include)->SetActive(true);
    // Builds a second switch by hand and gives it its own panes, with the looper and the skin of
    // the real scene.
    auto& extra = engine::SceneObject::Create("Switch").AddComponent<UIStateShuPing>();
    extra.m_LiuZhuUI = engine::SceneObject::Create("FlowPane");
    extra.m_common = engine::SceneObject::Create("CommonPane");
    extra.m_additionPane = engine::SceneObject::Create("ExtraPane");
    extra.m_looper = engine::SceneObject::FindOfType<JingLuoLuopanLooper>();
    extra.m_BodySelector = Skin();
    app->Tap("DialButton");
    EXPECT_FALSE(app->Shows("ExtraPane"));
    app->Tap("retBtn");
    EXPECT_TRUE(app->Shows("ExtraPane"));
}

}  // namespace
}  // namespace atlas
