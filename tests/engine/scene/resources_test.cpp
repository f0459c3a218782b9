/*
 * Checks that a resource asked for several times at once is made once and shared, and that
 * failures and anything overtaken by a clear are not kept. A deliberately slow kind counts how
 * often its making begins, which lets a test catch a load halfway and tell a stored result from a
 * new one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/scene/resources.h"
#include "support/world_test.h"

namespace atlas::engine {
namespace {

/// A kind whose files take a while to read: "bad" throws and "none" is missing.
struct Slow {
    // Atomic, because loads begin on several threads while the test reads it.
    static inline std::atomic<int> started = 0;

    static std::shared_ptr<Slow> LoadResource(const std::string& path) {
        // Counted before the sleep, so a test that sees the count rise has most of 60 ms to act
        // during the load.
        ++started;
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        if (path == "bad") throw std::runtime_error("damaged");
        if (path == "none") return nullptr;
        return std::make_shared<Slow>();
    }
};

struct ResourcesTest : WorldTest {
    ResourcesTest() { Slow::started = 0; }
};

TEST_F(ResourcesTest, ALoadWhileAWorkerMakesTheSameWaitsForItsResult) {
    Resources::Prefetch<Slow>("a");
    while (Slow::started == 0) std::this_thread::yield();
    const auto loaded = Resources::Load<Slow>("a");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Slow::started, 1);
    EXPECT_EQ(Resources::Load<Slow>("a"), loaded);
    Frames();
}

TEST_F(ResourcesTest, ThreadsAskingAtOnceShareOneMaking) {
    std::vector<std::shared_ptr<Slow>> got(4);
    {
        // The threads are joined at the end of this block, before the results are read.
        std::vector<std::jthread> threads;
        threads.reserve(got.size());
        for (auto& slot : got) threads.emplace_back([&slot] { slot = Resources::Load<Slow>("a"); });
    }
    EXPECT_EQ(Slow::started, 1);
    for (const auto& one : got) EXPECT_EQ(one, got[0]);
}

TEST_F(ResourcesTest, AFailureIsNotKeptAndTheNextToAskTriesAgain) {
    EXPECT_THROW(Resources::Load<Slow>("bad"), std::runtime_error);
    EXPECT_THROW(Resources::Load<Slow>("bad"), std::runtime_error);
    EXPECT_FALSE(Resources::Load<Slow>("none"));
    EXPECT_FALSE(Resources::Load<Slow>("none"));
    // Four calls made four attempts: neither an exception nor a null result is remembered.
    EXPECT_EQ(Slow::started, 4);

    // A prefetch that fails leaves it to the load that follows, which meets the failure itself.
    Resources::Prefetch<Slow>("bad");
    while (Slow::started == 4) std::this_thread::yield();
    EXPECT_THROW(Resources::Load<Slow>("bad"), std::runtime_error);
    Frames();
}

TEST_F(ResourcesTest, WhatWasBeingMadeAcrossAClearIsNotKept) {
    std::shared_ptr<Slow> early;
    std::jthread loading([&] { early = Resources::Load<Slow>("a"); });
    while (Slow::started == 0) std::this_thread::yield();
    // Comes while the load is still asleep. Its caller still gets the result, but the next load
    // must make a new one.
    Resources::Clear();
    loading.join();
    ASSERT_TRUE(early);
    const auto fresh = Resources::Load<Slow>("a");
    EXPECT_NE(fresh, early);
    EXPECT_EQ(Slow::started, 2);
}

}  // namespace
}  // namespace atlas::engine
