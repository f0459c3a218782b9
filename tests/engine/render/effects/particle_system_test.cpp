/*
 * Checks particle counts over time, the space particles live in, and debug lines that last one
 * frame. The first test counts particles without drawing; the others judge by pixels.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/render/effects/debug_draw.h"
#include "engine/render/render_test.h"

namespace atlas::engine {
namespace {

using ParticleSystemTest = RenderTest;

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsMaximum) {
    auto& system = SceneObject::Create("Source").AddComponent<ParticleSystem>(
        ParticleSettings{.rate = 30, .max_particles = 20, .start_lifetime = 1});
    steps.draw = nullptr;
    // At 60 frames a second a rate of 30 is one particle every two frames, so 21 frames give 10.
    // After 56 frames 28 would be due and none is a second old yet, so only the maximum holds the
    // count at 20.
    Frames(21);
    EXPECT_EQ(system.Particles().size(), 10);
    Frames(35);
    EXPECT_EQ(system.Particles().size(), 20);
}

TEST_F(ParticleSystemTest, ParticlesMoveWithTheirSpace) {
    SceneObject& source = SceneObject::Create("Source");
    source.SetPosition({20, 50, 0});
    for (auto [space, color] : {std::pair{SimulationSpace::Local, colors::kRed},
                                std::pair{SimulationSpace::World, colors::kBlue}}) {
        source
            .AddComponent<ParticleSystem>(
                ParticleSettings{.rate = 0, .size = 30, .color = color, .space = space})
            .Emit(1);
    }
    source.SetPosition({70, 50, 0});
    const Picture picture = Shot();
    EXPECT_TRUE(Shows(picture, 20, 50, colors::kBlue));
    EXPECT_TRUE(Shows(picture, 70, 50, colors::kRed));
    // Lies 13 pixels off the centre both ways, inside the 30-pixel square but about 18 from its
    // middle: particles are round.
    EXPECT_TRUE(Shows(picture, 83, 63, colors::kBlack));
}

TEST_F(RenderTest, DebugShapesShowForOneFrameAndOnlyWhenSwitchedOn) {
    // The view is 0.2 units high, so the two-unit line crosses the whole screen.
    camera.settings.orthographic_size = 0.1f;
    const auto draw = [] { DebugDraw::Line({49, 50, 0}, {51, 50, 0}, colors::kGreen); };
    draw();
    EXPECT_TRUE(Shows(Shot(), 30, 50, colors::kBlack));
    DebugDraw::SetEnabled(true);
    draw();
    EXPECT_TRUE(Shows(Shot(), 30, 50, colors::kGreen));
    EXPECT_TRUE(Shows(Shot(), 30, 50, colors::kBlack));
}

}  // namespace
}  // namespace atlas::engine
