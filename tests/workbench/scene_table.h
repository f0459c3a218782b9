#pragma once

#include <gmock/gmock.h>

#include "engine/runtime/driver.h"

namespace atlas::workbench {

/// One scene, open and started, on an 810 by 1080 screen and a fresh data folder.
struct SceneRun {
    static constexpr engine::Vec2 kMiddle{405, 540};

    engine::Driver& app;
    /// Everything since before the scene was built.
    engine::LogCapture& log;
    /// How many callbacks are meant to throw.
    int& expected_failures;

    /// The scene's first component of that type; throws when there is none.
    template <class T>
    T& The() const {
        return *engine::SceneObject::FindOfType<T>(engine::Inactive::Include);
    }
    /// The next frame's picture. With ATLAS_GALLERY set to a folder, it is kept there too.
    engine::Picture Shot() const;
    /// Runs frames until `condition` holds or `seconds` of real time have passed, for what happens
    /// on other threads at their own pace. Whether it holds.
    bool WaitReal(const std::function<bool()>& condition, double seconds) const;
    /// The colour that the next frame has at a screen point.
    engine::Color ColorAt(engine::Vec2 point) const {
        return Shot().At(int(point.x), int(point.y)).ToColor();
    }
};

/// How many pixels of two pictures of one size plainly differ.
int ChangedPixels(const engine::Picture& before, const engine::Picture& after);

struct SceneRow {
    std::string scene;
    /// Gives the scene its input, and checks the effect that it exists for.
    void (*check)(SceneRun& run);
    /// Optional. Runs before the scene is built, with the folders and preferences in place.
    void (*prepare)() = nullptr;
};

/// Each topic's file adds its rows to the table with one constant of this type.
struct SceneRows {
    SceneRows(std::initializer_list<SceneRow> rows);
};

}  // namespace atlas::workbench
