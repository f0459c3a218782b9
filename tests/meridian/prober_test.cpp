/*
 * Drives a NormalProber over ten points and checks the normals it gathers from markers, how it
 * reads and writes them as text, and which handlers it calls. A prober gets its points through
 * init and is then started and updated frame by frame. The last test runs a whole fork flow
 * instead.
 */
#include "meridian/flow_fixture.h"
#include "meridian/looper/normal_prober.h"

namespace atlas {
namespace {

class Prober : public FlowTest {
protected:
    /// For ten points, one unit apart along +X.
    static std::shared_ptr<NormalProber> Over(std::shared_ptr<NormalProber> prober) {
        std::vector<engine::Vec3> points;
        points.reserve(10);
        for (int i = 0; i < 10; ++i) points.emplace_back(i, 0, 0);
        prober->init("line", points, std::vector(9, 1.0f));
        return prober;
    }
    // Each call makes a new prober on the same folder, so results pass from one to another through
    // the file.
    static std::shared_ptr<NormalProber> FromFile() {
        return Over(std::make_shared<NormalProber>("normals/"));
    }
    void Run(NormalProber& prober, int frames) {
        for (int i = 0; i < frames; ++i) {
            app.Frames();
            prober.Update();
        }
    }
};

TEST_F(Prober, BlendsTheFacingsOfMarkersAndOnlyOfMarkers) {
    AddMarker("jingxue_a_one", {3, 0, 0}, engine::kRight);
    AddMarker("jingxue_a", {5, 0, 0}, engine::kUp);
    AddMarker("jingxue_a_collider", {6, 0, 0}, engine::kUp);
    AddMarker("jingxue_a_two", {7, 0, 0}, engine::kForward);
    const auto prober = FromFile();
    prober->m_SendStartHandler = [&] { events.push_back("start"); };
    prober->m_SendRestartHandler = [&] { events.push_back("restart"); };
    prober->Start();
    Run(*prober, 6);
    prober->Stop();
    // Start after a Stop calls the start handler again, while Start during a run calls the restart
    // handler.
    prober->Start();
    Run(*prober, 5);
    prober->Start();
    Run(*prober, 6);
    EXPECT_THAT(events, ElementsAre("start", "start", "restart"));

    const std::vector<engine::Vec3> normals = prober->ftechNormal().value();
    // Each point between the markers at 3 and 7 moves its predecessor's normal towards the far
    // marker by a growing share: x goes from 1 to 1 * 3/4 = 0.75, 0.75 * 1/2 = 0.375 and 0.375 *
    // 1/4 = 0.09375. Points outside the markers stay zero.
    const std::vector<engine::Vec3> expected{{},
                                             {},
                                             {},
                                             engine::kRight,
                                             {0.75f, 0, 0.25f},
                                             {0.375f, 0, 0.625f},
                                             {0.09375f, 0, 0.90625f},
                                             engine::kForward,
                                             {},
                                             {}};
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Near(normals.at(i), expected[i])) << i;
    // The normals are handed out once; a second fetch is empty.
    EXPECT_FALSE(prober->ftechNormal());
    EXPECT_EQ(FromFile()->ftechNormal(), normals);
}

TEST_F(Prober, RefusesNormalsThatDoNotCoverTheLine) {
    const auto lines = [](int count) { return FormatVectorList(std::vector(count, engine::kUp)); };
    struct Case {
        std::string text;
        bool accepted;
    };
    // The first line of a text is its count. Eleven normals for ten points are accepted, nine are
    // not. In the last text substr(1) cuts off the 9, which leaves ten lines, the first with just
    // two numbers.
    for (const Case& c : {Case{lines(10), true}, Case{lines(11), true}, Case{lines(9), false},
                          Case{"10\n0,1,0\n", false}, Case{"-1\n", false}, Case{"", false},
                          Case{"10\n0,1" + lines(9).substr(1), false}}) {
        engine::WriteFileAtomically(FromFile()->fileName(), c.text);
        EXPECT_EQ(FromFile()->isProbed(), c.accepted) << c.text;
        Ship("normal220118/line_normal", c.text);
        EXPECT_EQ(Over(Factory().CreateNormalProber())->isProbed(), c.accepted) << c.text;
    }
}

TEST_F(Prober, CompletesThoughItsFileExistsOrCannotBeWritten) {
    const auto kept = FromFile(), refused = Over(std::make_shared<NormalProber>("other/"));
    engine::WriteFileAtomically(kept->fileName(), "mine");
    engine::WriteFileAtomically(refused->fileName().parent_path(), "a file in the folder's place");
    for (const auto& prober : {kept, refused}) {
        prober->Start();
        Run(*prober, 11);
        EXPECT_TRUE(prober->isProbed());
    }
    EXPECT_EQ(engine::ReadFile(kept->fileName()), "mine");
}

TEST_F(Prober, ABranchThatHadToBeProbedStillStartsWhenAFlagComesBy) {
    Ship("normal220118/fork1_normal", "1\n0,0,1\n");
    // An empty text is refused, as in the cases above, so fork2 has to be probed.
    Ship("normal220118/fork2_normal", "");
    Make("fork").StartLoop();
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(Events(), ElementsAre("start fork/fork1", "start fork/fork2"));
    app.Wait(3.5f);
    // Events() returns what came since the previous call. The fork itself stops after both of its
    // branches.
    EXPECT_THAT(Events(), ElementsAre("complete fork/fork1", "stop fork/fork1",
                                      "complete fork/fork2", "stop fork/fork2", "stop fork"));
}

}  // namespace
}  // namespace atlas
