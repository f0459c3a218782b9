/*
 * Moves an object through numbered stops and checks the events a listener receives, after two
 * tests of BeisizerLine, which makes a curve through key points. The fixture is the listener: it
 * records events as short strings, such as "point 01" for a point between stops 0 and 1, and lets
 * a test act from within a stop through on_key. Make has to come before other uses of walker,
 * which is null until then.
 */
#include <gmock/gmock.h>

#include "meridian/walker/beisizer_walker.h"
#include "support/world_test.h"

namespace atlas {
namespace {

using ::testing::ElementsAre;

struct Stop : IKeyPoint {
    Stop(int index, engine::Vec3 position) : index(index), position(position) {}
    int DataIndex() const override { return index; }
    engine::Vec3 Position() const override { return position; }
    engine::Quat Rotation() const override { return {}; }
    std::string Name() const override { return std::to_string(index); }

    int index;
    engine::Vec3 position;
};

class Walker : public WorldTest, public ISeriesPointWalker::Listener {
protected:
    void Make(const std::vector<engine::Vec3>& positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}) {
        std::vector<KeyPointPtr> stops;
        stops.reserve(positions.size());
        // The argument is built before push_back grows the vector, so size() is the index of the
        // new stop.
        for (engine::Vec3 at : positions) stops.push_back(std::make_shared<Stop>(stops.size(), at));
        walker = std::make_shared<BeisizerWalkerOneLine>(stops, "Qi");
        walker->SetHasLine(false);
        walker->SetHasTrail(false);
        walker->Attach(object, nullptr);
        walker->AddListener(this);
    }
    static std::string Pair(const KeyPointPtr& from, const KeyPointPtr& to) {
        // No stop comes before the first, so from is null there and shows as a dash.
        return (from ? from->Name() : "-") + to->Name();
    }
    void OnKeyPoint(const KeyPointPtr& key) override {
        events.push_back("key " + key->Name());
        stops_met.push_back(key->DataIndex());
        // Comes last because the callback may restart or release the walker, and tests read
        // stops_met inside it.
        if (on_key) on_key(key->DataIndex());
    }
    void OnPoint(const KeyPointPtr& from, const KeyPointPtr& to, engine::Vec3) override {
        events.push_back("point " + Pair(from, to));
        ++points;
    }
    void OnPerUpdateWalkTo(const KeyPointPtr& from, const KeyPointPtr& to, engine::Vec3) override {
        events.push_back("at " + Pair(from, to));
    }
    void OnEnd() override { events.push_back("end"); }
    std::vector<std::string> NextFrame() {
        events.clear();
        Frames();
        return events;
    }

    engine::SceneObject& object = engine::SceneObject::Create("walker");
    std::shared_ptr<BeisizerWalkerOneLine> walker;
    std::vector<std::string> events;
    std::vector<int> stops_met;
    int points = 0;
    std::function<void(int)> on_key;
};

TEST(BeisizerLine, PassesThroughEveryKeyPoint) {
    const std::vector<engine::Vec3> keys{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {4, 4, 0.01f}};
    BeisizerLine line(keys);
    // The handles lie a quarter of the distance between a key's neighbours away from it: at key 1,
    // (4,4,0) / 4 = (1,1,0) gives (3,-1,0). The first key takes the place of its own missing
    // neighbour, which gives (1,0,0).
    EXPECT_THAT(line.GetSegs()[0].Seg().Points(),
                ElementsAre(keys[0], engine::Vec3(1, 0, 0), engine::Vec3(3, -1, 0), keys[1]));
    BeisizerLine::KeyIndex index;
    const std::vector<engine::Vec3> points = line.GetLine(index, 100);
    ASSERT_EQ(index.size(), keys.size());
    for (auto [point, key] : index) EXPECT_EQ(points.at(point), keys[key]);
    EXPECT_NEAR(points.size(), 103, 4);
}

TEST(BeisizerLine, SamplesDegenerateInputInFewSteps) {
    struct Case {
        engine::Vec3 end;
        float stroke;
        std::size_t points;
    };
    // A zero stroke length or coinciding ends still give 6 points; both together leave just the
    // two ends.
    for (const Case& c : {Case{{1, 0, 0}, 0, 6}, Case{{}, 1, 6}, Case{{}, 0, 2}}) {
        BeisizerLine line({{}, c.end});
        line.SetStrokeLength(c.stroke);
        BeisizerLine::KeyIndex index;
        EXPECT_EQ(line.GetLine(index).size(), c.points);
    }
}

TEST_F(Walker, HaltsOnEachStopHoweverFastItGoes) {
    Make();
    walker->SetSpeed(1000);
    walker->StartWalk();
    EXPECT_THAT(NextFrame(), ElementsAre("point -0", "key 0", "at -0"));
    Frames();
    // The frame may report many points, but it breaks off at stop 1 although the speed would carry
    // the object much farther.
    EXPECT_THAT(std::vector(events.end() - 3, events.end()),
                ElementsAre("point 01", "key 1", "at 01"));
    EXPECT_TRUE(Near(object.Position(), {1, 0, 0}));
    EXPECT_EQ(NextFrame().back(), "at 12");
    EXPECT_THAT(NextFrame(), ElementsAre("key 2", "end"));
    EXPECT_TRUE(Near(object.Position(), {1, 1, 0}));
    EXPECT_FALSE(walker->IsWalking());

    events.clear();
    walker->ResumeWalk();
    Frames(5);
    // Resuming a finished walk reports the end again, once.
    EXPECT_THAT(events, ElementsAre("end"));
}

TEST_F(Walker, KeepsItsSpeedAndThinsItsPointEvents) {
    Make({{0, 0, 0}, {2, 0, 0}});
    walker->SetUpdateEventInterval(4);
    // The negative interval must not undo the thinning by 4.
    walker->SetUpdateEventInterval(-3);
    walker->StartWalk();
    // The first frame reports stop 0 without moving; the other 60 cover one unit.
    Frames(61);
    EXPECT_TRUE(Near(object.Position(), {1, 0, 0}, 1e-3f));
    Wait(1.1f);
    EXPECT_THAT(stops_met, ElementsAre(0, 1));
    EXPECT_NEAR(points, 25, 1);
}

TEST_F(Walker, APauseAtAStopDoesNotRepeatIt) {
    Make();
    on_key = [&](int key) {
        if (key == 1) walker->PauseWalk();
    };
    walker->StartWalk();
    Wait(3);
    // No further event follows the pause, not even the "at" of the same frame.
    EXPECT_EQ(events.back(), "key 1");
    walker->ResumeWalk();
    Wait(3);
    EXPECT_THAT(stops_met, ElementsAre(0, 1, 2));
}

TEST_F(Walker, AListenerThatRestartsOrMovesItSkipsNoStop) {
    Make();
    on_key = [&](int) {
        // The stops come as 0, 1, then the restart; 0, 1, 2, then the move back; 1, 2. The move
        // happens at the last stop before the end is reported, hence a single end.
        if (stops_met.size() == 2) walker->RestartWalk();
        if (stops_met.size() == 5) walker->MoveBeforeKePoint(1);
    };
    walker->StartWalk();
    Wait(8);
    EXPECT_THAT(stops_met, ElementsAre(0, 1, 0, 1, 2, 1, 2));
    EXPECT_EQ(std::ranges::count(events, "end"), 1);
}

TEST_F(Walker, AJumpReportsItsStopInTheNextFrame) {
    Make();
    walker->MoveBeforeKePoint(1);
    EXPECT_TRUE(NextFrame().empty());
    walker->ResumeWalk();
    EXPECT_THAT(NextFrame(), ElementsAre("point 01", "key 1", "at 01"));
    EXPECT_THROW(walker->MoveBeforeKePoint(3), std::out_of_range);
}

TEST_F(Walker, ASingleStopEndsWithoutMovingAnything) {
    object.SetPosition({5, 5, 5});
    Make({{1, 2, 3}});
    walker->StartWalk();
    // One stop makes no line, so there is no key event, and even index 0 is out of range below.
    EXPECT_THAT(NextFrame(), ElementsAre("end"));
    EXPECT_TRUE(Near(object.Position(), {5, 5, 5}));
    EXPECT_THROW(walker->MoveBeforeKePoint(0), std::out_of_range);
}

TEST_F(Walker, AListenerMayLetGoOfIt) {
    Make();
    const std::weak_ptr watched = walker;
    // The member is emptied first, and the temporary then drops the fixture's reference while the
    // walker is still inside its own callback.
    on_key = [&](int) { std::exchange(walker, nullptr)->Detach(); };
    walker->StartWalk();
    Wait(1);
    EXPECT_THAT(events, ElementsAre("point -0", "key 0"));
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace atlas
