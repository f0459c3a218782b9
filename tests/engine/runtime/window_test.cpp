/*
 * Checks by a table of cases how Window::FitWithin fits a wanted size into the room there is.
 */
#include "engine/runtime/window.h"

#include <gtest/gtest.h>

namespace atlas::engine {
namespace {

TEST(Window, AWindowTooLargeForTheDesktopShrinksButKeepsItsShape) {
    struct Case {
        IVec2 wanted, room;
        int least;
        IVec2 fitted;
    };
    // 800x1280 in a height of 1016 shrinks by 0.79375 to a width of 635. 400x4000 would become 101
    // wide, so the least width of 320 holds instead.
    for (const Case& c :
         {Case{{800, 1280}, {1920, 1016}, 1, {635, 1016}},
          Case{{1080, 810}, {1920, 1016}, 1, {1080, 810}},
          Case{{1280, 720}, {1000, 1016}, 1, {1000, 562}},
          Case{{400, 4000}, {1920, 1016}, 320, {320, 1016}},
          Case{{300, 200}, {100, 100}, 320, {300, 200}}, Case{{0, 0}, {0, 0}, 1, {1, 1}}}) {
        EXPECT_EQ(Window::FitWithin(c.wanted, c.room, c.least), c.fitted)
            << c.wanted.x << "x" << c.wanted.y << " in " << c.room.x << "x" << c.room.y;
    }
}

}  // namespace
}  // namespace atlas::engine
