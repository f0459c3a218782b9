/*
 * Runs loopers over the short lines of FlowTest and checks their events, flags and labels. Single
 * lines and small groups come first, then `all` under its strategies: repeating a member, one
 * pass, in sequence and together. Times follow from a pace of 0.4 a second, so `a` takes one
 * second and `b` two. An event carries the path from the outermost group, as in "start
 * all/two/two1".
 */
#include "engine/render/effects/ribbon_renderer.h"
#include "meridian/flow_fixture.h"

namespace atlas {
namespace {

using Looper = FlowTest;
using Group = JinLuoMultiLooper;

TEST_F(Looper, TheNameTableSaysWhatIsMade) {
    EXPECT_EQ(Factory().getJingluoData("two"), "two1|two2");
    // Just the last extension is cut off, so .v2 stays in the path.
    EXPECT_EQ(Factory().getJingluoData("lost"), "spline220118/jingxue_lost_1_y_5_n.v2");
    EXPECT_EQ(Factory().getLooperType("a"), JinLuoLooperFactory::LooperType::Single);
    const JinLuoLooperFactory built_in(std::make_unique<JinLuoLooperDataSurface>());
    EXPECT_EQ(built_in.getJingluoData("dan"), "spline3/jingxue_dan_1_y_253_n");

    engine::LogCapture log;
    EXPECT_FALSE(Factory().createLooper(body, "nowhere"));
    EXPECT_TRUE(log.Contains("errornowhere"));
    body.AddComponent<Group>().Init("a", *Factory().getJingluoData("a"));
    EXPECT_TRUE(log.Contains("Multi Looper has a file"));

    // A member that cannot be made is skipped, and a line that cannot be read only stands still.
    Make("gappy").StartLoop();
    ACJinLuoLooper& lost = Make("lost");
    lost.StartLoop();
    app.Frames(5);
    lost.StopLoop();
    EXPECT_THAT(Events(), ElementsAre("start gappy/a", "start lost", "stop lost"));
    EXPECT_THAT(Shown(), ElementsAre("a"));
}

TEST_F(Looper, WalksAtOnePaceWhateverTheGradeAndThenHides) {
    ACJinLuoLooper& a = Make("a");
    a.StartLoop();
    a.SpeedUpLoop(8);
    // One frame begins the walk and thirty move it. Half a second at 0.4 a second is 0.2, although
    // the grade was raised to 8.
    app.Frames(31);
    EXPECT_NEAR(FlagX("a"), 0.2f, 1e-4f);
    EXPECT_TRUE(Near(camera.Position(), {0.2f, 0, -13}, 1e-3f));
    EXPECT_TRUE(Near(parts.camerasee->Object().Position(), {0.2f, 0, -1}, 1e-3f));

    // Starting a running line again puts its flag back at the beginning and empties the trail, so
    // no streak is drawn across the jump.
    a.StartLoop();
    EXPECT_EQ(FlagX("a"), 0);
    EXPECT_EQ(app.Find("a_trail").GetComponent<engine::TrailRenderer>()->PointCount(), 0);
    app.Wait(1.1f);
    a.StopLoop();
    EXPECT_THAT(Events(), ElementsAre("start a", "restart a", "complete a", "stop a"));
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Looper, OnlyAMainLineNamesThePointsThatItPasses) {
    // The first marker is the one to be named. The second bears the line's own name, the third is
    // not in the dictionary, and the fourth lies on two2, which is not a main line.
    AddMarker("jingxue_a_one", {0.1f, 0, 0});
    AddMarker("jingxue_a", {0.15f, 0, 0});
    AddMarker("jingxue_a_unknown", {0.3f, 0, 0});
    AddMarker("jingxue_two_side", {0.1f, 3, 0});
    Make("a").StartLoop();
    Make("two2").StartLoop();
    app.Wait(0.5f);
    // The flag is near 0.2, past the point at 0.1, but the label still gives the line alone. The
    // point's name has come by 0.9 seconds.
    EXPECT_EQ(parts.jingluo->GetText(), "甲经");
    app.Wait(0.4f);
    EXPECT_EQ(parts.jingluo->GetText(), "过  甲经");
    EXPECT_EQ(parts.xuewei->GetText(), "一穴");
    EXPECT_EQ(parts.function->GetText(), "止痛");
}

TEST_F(Looper, ABranchWaitsForAnotherFlagAndStaysInViewUntilAllHaveEnded) {
    Make("fork").StartLoop();
    app.Wait(0.8f);
    // After 0.8 seconds fork1 is at 0.32, short of the 0.4 where fork2 waits. It arrives after one
    // second, so at 1.2 seconds fork2 has gone about 0.08 further.
    EXPECT_FLOAT_EQ(FlagX("fork2"), 0.4f);
    app.Wait(0.4f);
    EXPECT_GT(FlagX("fork2"), 0.45f);
    app.Wait(2);
    EXPECT_EQ(Events().back(), "stop fork");

    Make("two").StartLoop();
    app.Wait(0.8f);
    // two2 reached its end after half a second and holds there until two1 ends after one.
    EXPECT_FLOAT_EQ(FlagX("two2"), 0.2f);
    app.Wait(0.3f);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Looper, RepeatingPlaysOnlyTheSoughtMemberUntilItIsStopped) {
    Group& all = MakeGroup(Group::FixedLoop);
    all.SeekLoop("a");
    app.Wait(1.5f);
    // SeekLoop starts the member without StartLoop. Each further round reports a start again, with
    // no complete or stop between.
    EXPECT_THAT(Events(), ElementsAre("start all/a", "start all/a"));
    all.SeekLoop("two");
    app.Wait(1.2f);
    EXPECT_THAT(Events(), ElementsAre("start all/two/two1", "start all/two/two2",
                                      "start all/two/two1", "start all/two/two2"));
    EXPECT_THAT(Shown(), ElementsAre("two1", "two2"));

    for (const char* member : {"two", "a"}) {
        all.SeekLoop(member);
        // Drops the starts that seeking caused, so that the silence checked below belongs to
        // StopLoop.
        Events();
        all.StopLoop();
        app.Wait(0.2f);
        EXPECT_THAT(Shown(), IsEmpty()) << member;
        EXPECT_THAT(Events(), IsEmpty()) << member;
    }
}

TEST_F(Looper, OnePassReportsTheMembersEndAndThenItsOwn) {
    Group& all = MakeGroup(Group::FixedLoop, "looponce");
    all.SeekLoop("b");
    // Gives up the sought `b` without a stop report and begins with the first member, `a`.
    all.StartLoop();
    app.Wait(2.5f);
    EXPECT_THAT(Events(), ElementsAre("start all/b", "start all/a", "complete all/a", "stop all/a",
                                      "stop all"));
    all.SeekLoop("b");
    // An unknown name reports nothing, yet it still takes the member that was playing out of view.
    all.SeekLoop("stranger");
    EXPECT_THAT(Shown(), IsEmpty());
    all.SeekLoop("a");
    all.SetLoopStrategy(Group::NoLoop);
    EXPECT_THAT(Events(), ElementsAre("start all/b", "start all/a"));
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Looper, ASequencePlaysEachMemberInTurn) {
    Group& all = MakeGroup(Group::SequnceLoop);
    all.StartLoop();
    app.Wait(1.5f);
    EXPECT_THAT(Shown(), ElementsAre("b"));
    // The members take 1, 2, 1 and 3 seconds, seven together, so the sequence has ended by now, at
    // 8.5.
    app.Wait(7);
    EXPECT_EQ(std::ranges::count(events, "stop all"), 1);
    EXPECT_THAT(std::vector(events.end() - 2, events.end()),
                ElementsAre("stop all/fork", "stop all"));
    all.StartLoop();
    all.StopLoop();
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Looper, TogetherTheLinesCanTakeEqualTime) {
    // The group takes over a child of this name instead of making one for `b`, so it has to exist
    // before MakeGroup.
    engine::SceneObject& own_group = body.AddChild("jingxue_b");
    Group& all = MakeGroup(Group::ParallelLoop);
    EXPECT_EQ(&all.GetJinLuoLooper("b")->Object(), &own_group);
    Factory().setSameSpeed(false);
    all.StartLoop();
    app.Frames(61);
    // Both flags are halfway after sixty moving frames, though `b` is twice as long. At one common
    // pace `a` would be at its end, 0.4.
    EXPECT_NEAR(FlagX("a"), 0.2f, 1e-3f);
    EXPECT_NEAR(FlagX("b"), 0.4f, 1e-3f);

    Events();
    all.StopLoop();
    // Two slashes mark a member's own member, as in "stop all/two/two1". Those are left out.
    std::erase_if(events, [](const std::string& e) { return std::ranges::count(e, '/') > 1; });
    // In the order in which the members were made.
    EXPECT_THAT(events, ElementsAre("stop all/b", "stop all/a", "stop all/two", "stop all/fork",
                                    "stop all"));
}

TEST_F(Looper, AHandlerMayReplaceTheStrategyThatCallsIt) {
    Group& all = MakeGroup(Group::FixedLoop, "looponce");
    all.SendStartHandler.Add([&](engine::SceneObject&, const std::string&) {
        // This runs inside SeekLoop, while the old strategy is still on the call stack, so that
        // one has to live until the call returns. The new strategy has not been started, hence the
        // empty view.
        all.SetLoopStrategy(Group::ParallelLoop);
    });
    all.SeekLoop("a");
    EXPECT_THAT(Shown(), IsEmpty());
}

}  // namespace
}  // namespace atlas
