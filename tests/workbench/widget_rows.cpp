/*
 * Checks three widget scenes: a tap that opens a pane, a card that keeps its shape inside the
 * canvas, and a cube that turns by a fixed angle each frame.
 */
#include "engine/core/screen.h"
#include "engine/ui/ui_system.h"
#include "workbench/scene_table.h"

namespace atlas::workbench {
namespace {

void CheckShowHelp(SceneRun& run) {
    EXPECT_FALSE(run.app.Shows("Pane"));
    run.app.Tap("Help");
    EXPECT_TRUE(run.app.Shows("Pane"));
}

void CheckFitToCanvas(SceneRun& run) {
    const engine::Rect card = *engine::UiSystem::ScreenRectOf(run.app.Find("Card"));
    const engine::Vec2 screen(engine::Screen::Size());
    // 16 by 9 in a taller screen: it meets the sides and lies wholly inside.
    EXPECT_NEAR(card.x, 0, 1);
    EXPECT_NEAR(card.Max().x, screen.x, 1);
    EXPECT_GE(card.y, 0);
    EXPECT_LE(card.Max().y, screen.y);
    EXPECT_NEAR(card.width / card.height, 16.0f / 9, 0.01f);
    const engine::Picture shot = run.Shot();
    // Taken three pixels in from each edge, as the card may miss the edge by one: on a screen 1080
    // wide, columns 3 and 1076.
    const engine::Pixel left = shot.At(3, int(card.Center().y)),
                        right = shot.At(int(screen.x) - 4, int(card.Center().y));
    EXPECT_EQ(left, right) << "the card's own colour at both sides";
}

void CheckSpinner(SceneRun& run) {
    engine::SceneObject& cube = run.app.Find("Spinner");
    const engine::Quat before = cube.Rotation();
    run.app.Frames(5);
    EXPECT_NEAR(engine::Angle(before, cube.Rotation()), 30, 0.1f) << "6 degrees a frame";
    // A turn about the forward axis leaves that axis where it was, so the dot product stays 1; any
    // tilt would lower it.
    EXPECT_NEAR(glm::dot(cube.Rotation() * engine::kForward, engine::kForward), 1, 1e-4f)
        << "about the view's axis";
    const engine::Picture turned = run.Shot();
    run.app.Frames(7);
    EXPECT_GT(ChangedPixels(turned, run.Shot()), 1000);
}

const SceneRows kRows{
    {"show-help", CheckShowHelp},
    {"fit-to-canvas", CheckFitToCanvas},
    {"spinner", CheckSpinner},
};

}  // namespace
}  // namespace atlas::workbench
