/*
 * Steers particles along node paths or towards a target and checks where they end up. The
 * fixture's system emits nothing by itself: a test adds a steering component, sets its nodes,
 * calls Emit and lets time pass. Particle positions are relative to the emitter.
 */
#include "meridian/tools/particle_lines.h"

#include "support/world_test.h"

namespace atlas {
namespace {

class Particles : public WorldTest {
protected:
    static NodeList Nodes(std::initializer_list<engine::Vec3> positions) {
        NodeList nodes;
        for (engine::Vec3 position : positions) {
            nodes.push_back(engine::SceneObject::Create("Node"));
            nodes.back()->SetPosition(position);
        }
        return nodes;
    }
    // A frame passes before the emission, so that a component just added has run and can shape the
    // new particles, such as their lifetime.
    void Emit(int count) {
        Frames();
        system.Emit(count);
    }
    engine::Particle& First() { return system.Particles().front(); }

    // Declared before system, whose initialiser uses it.
    engine::SceneObject& emitter = engine::SceneObject::Create("Emitter");
    engine::ParticleSystem& system =
        emitter.AddComponent<engine::ParticleSystem>(engine::ParticleSettings{.rate = 0});
};

TEST_F(Particles, CoverOneStretchEachSecondAndAreLeftAloneAtFullAge) {
    emitter.AddComponent<particleLine>().nodes = Nodes({{0, 0, 1}, {0, 2, 1}});
    Emit(1);
    // Two nodes make two stretches of one second: (0,0,1) from the emitter to the first, then
    // (0,2,0) between them.
    EXPECT_EQ(First().start_lifetime, 2);
    Wait(0.5f);
    EXPECT_EQ(First().velocity, engine::kForward);
    Wait(1);
    EXPECT_EQ(First().velocity, engine::Vec3(0, 2, 0));
    // Lifetime 3 with 1 remaining is an age of 2, past both stretches, so the velocity stays.
    First() = {.velocity = engine::kRight, .start_lifetime = 3, .remaining_lifetime = 1};
    Frames();
    EXPECT_EQ(First().velocity, engine::kRight);
}

TEST_F(Particles, AnEmptyLineSteersNothing) {
    engine::LogCapture log;
    emitter.AddComponent<particleLine>();
    emitter.AddComponent<particleLine1>();
    emitter.AddComponent<particleLine2>();
    emitter.AddComponent<ParticleMove>().Play(engine::SceneObject::Create("Late"));
    Frames();
    EXPECT_TRUE(log.Contains("请添加至少1个node"));
    system.settings.start_lifetime = 5;
    Emit(1);
    Wait(2);
    EXPECT_TRUE(Near(First().position, {0, 0, 2}));
}

TEST_F(Particles, KeepTheirSpeedFromNodeToNodeAndFlyOn) {
    emitter.SetPosition({5, 0, 0});
    emitter.AddComponent<particleLine1>().nodesTrans = Nodes({{6, 0, 0}, {6, 1, 0}});
    Emit(1);
    Wait(0.5f);
    EXPECT_TRUE(Near(First().position, {0.5f, 0, 0}));
    // At one unit per second the nodes are passed after 1 s and 2 s; the third second carries the
    // particle on to y = 2.
    Wait(2.5f);
    EXPECT_TRUE(Near(First().position, {1, 2, 0}, 0.05f));
    EXPECT_EQ(First().custom.x, 2);
}

TEST_F(Particles, AreDealtToThePathsThatAreSet) {
    auto& line = emitter.AddComponent<particleLine2>();
    line.nodesTrans = Nodes({{1, 0, 0}});
    line.nodesTrans3 = Nodes({{0, 1, 0}, {0, 1, 5}});
    // Two paths are set, so the third particle goes back to the first one.
    Emit(3);
    Wait(1.5f);
    const std::span<engine::Particle> all = system.Particles();
    EXPECT_TRUE(Near(all[0].position, {1.5f, 0, 0}));
    EXPECT_TRUE(Near(all[1].position, {0, 1, 0.5f}, 0.05f));
    EXPECT_EQ(all[1].custom, engine::Vec4(2, 1, 0, 0));
    EXPECT_EQ(all[2].custom, engine::Vec4(2, 0, 0, 0));
}

TEST_F(Particles, ArePulledToATargetUnlessTheyAreBeyondIt) {
    system.settings.start_speed = 0;
    // Inactive while the fields are set, so that the mover does not run without its target.
    emitter.SetActive(false);
    auto& mover = emitter.AddComponent<ParticleMove>();
    mover.target = Nodes({{0, 0, 10}}).front();
    mover.speed = 30;
    emitter.SetActive(true);
    Emit(2);
    system.Particles()[1].position = {0, 0, 11};
    Frames();
    EXPECT_TRUE(Near(First().position, {0, 0, 1}));
    EXPECT_EQ(system.Particles()[1].position, engine::Vec3(0, 0, 11));
}

}  // namespace
}  // namespace atlas
