#pragma once

#include "engine/runtime/driver.h"
#include "support/world_test.h"

namespace atlas {

/// Fails the test if more callbacks threw than it expects, the scene's last ones included.
class CountsFailures : public ::testing::Test {
protected:
    CountsFailures() { engine::ResetCallbackFailures(); }
    ~CountsFailures() override { EXPECT_EQ(engine::CallbackFailures(), expected_failures); }

    int expected_failures = 0;
};

/// The whole engine, with input, UI and drawing, around an empty scene that the test fills.
class DrivenTest : public CountsFailures {
protected:
    explicit DrivenTest(const engine::DriverOptions& options = {}) : app(options) {}

    engine::Driver app;
};

}  // namespace atlas
