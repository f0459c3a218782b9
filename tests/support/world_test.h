#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/maths.h"
#include "engine/core/system/files.h"
#include "engine/scene/world.h"

namespace atlas {

inline ::testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected,
                                       float tolerance = 1e-4f) {
    if (engine::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                          expected.x, expected.y, expected.z);
}

/// An empty scene on a fresh data folder, with frames of 1/60 s that take no input and draw
/// nothing. The test fails if more callbacks threw than it expects.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        engine::Folders::SetCurrent(engine::Folders::Under(data.Get()));
        engine::Clock::SimulateRealTime();
        engine::ResetCallbackFailures();
    }
    ~WorldTest() override {
        engine::World::Shutdown();
        EXPECT_EQ(engine::CallbackFailures(), expected_failures);
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine::World::RunFrame(1.0 / 60, steps);
    }
    void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    engine::TemporaryFolder data;
    engine::FrameSteps steps;
    int expected_failures = 0;
};

}  // namespace atlas
