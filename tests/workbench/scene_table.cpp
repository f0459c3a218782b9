/*
 * Runs one parameterised test for every scene in the catalogue and looks up its row in a table
 * that the topic files fill while the program starts. Each test captures the log, runs the row's
 * preparation, opens the scene, calls the check and takes a closing picture. Further tests make
 * sure that rows and scenes match and that an unknown scene is refused. The picture and waiting
 * helpers used by the checks are here too.
 */
#include "workbench/scene_table.h"

#include <chrono>
#include <thread>

#include "engine/scene/scenes.h"
#include "support/driven_test.h"
#include "workbench/catalogue.h"

namespace atlas::workbench {
namespace {

// A static inside the function is created on first use, so rows can be added from any file
// whatever the order in which their constants are initialised. The multimap keeps duplicates,
// which lets the test notice a scene with two rows.
std::multimap<std::string, SceneRow>& Table() {
    static std::multimap<std::string, SceneRow> table;
    return table;
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const Scene& scene : AllScenes()) names.push_back(scene.name);
    return names;
}

class Workbench : public DrivenTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(Workbench, DoesItsWork) {
    ASSERT_EQ(Table().count(GetParam()), 1u) << "every scene needs one row in the table";
    const SceneRow& row = Table().find(GetParam())->second;
    // Capture begins before the preparation and the scene, so messages from start-up are included.
    engine::LogCapture log;
    if (row.prepare) row.prepare();
    OpenScene(GetParam());
    app.Frames(3);
    ASSERT_EQ(engine::Scenes::ActiveName(), GetParam());

    SceneRun run{app, log, expected_failures};
    // An ASSERT that fails inside the check returns from the check only; the closing picture and
    // the log output below still follow.
    row.check(run);
    // Whatever the row looked at, the scene must also draw.
    run.Shot();
    if (!HasFailure() && engine::CallbackFailures() == expected_failures) return;
    for (const engine::LogCapture::Line& line : log.Lines()) {
        if (line.level >= engine::LogLevel::Error) std::cerr << line.text << '\n';
    }
}

INSTANTIATE_TEST_SUITE_P(Scene, Workbench, ::testing::ValuesIn(SceneNames()), [](const auto& info) {
    std::string name = info.param;
    // GoogleTest allows only letters, digits and underscores in these names, so name-tiles becomes
    // name_tiles.
    std::ranges::replace(name, '-', '_');
    return name;
});

TEST(WorkbenchTable, HasNoRowWithoutAScene) {
    for (const auto& [name, row] : Table()) EXPECT_THAT(SceneNames(), ::testing::Contains(name));
}

TEST_F(Workbench, RefusesAnUnknownScene) {
    EXPECT_THROW(OpenScene("no-such-scene"), std::runtime_error);
}

}  // namespace

SceneRows::SceneRows(std::initializer_list<SceneRow> rows) {
    for (const SceneRow& row : rows) Table().emplace(row.scene, row);
}

engine::Picture SceneRun::Shot() const {
    engine::Picture shot = app.Shot();
    if (const char* gallery = std::getenv("ATLAS_GALLERY")) {
        // Numbers the pictures separately for each scene for as long as the process lives, giving
        // glow-1.png, glow-2.png and so on.
        static std::map<std::string, int> taken;
        const std::string scene = engine::Scenes::ActiveName();
        engine::WritePng(engine::Path(gallery) / fmt::format("{}-{}.png", scene, ++taken[scene]),
                         shot);
    }
    return shot;
}

bool SceneRun::WaitReal(const std::function<bool()>& condition, double seconds) const {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds succeeds without running
    // a frame. Each round runs a frame, then sleeps briefly to leave time to other threads.
    while (!condition()) {
        if (Clock::now() > until) return false;
        app.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

int ChangedPixels(const engine::Picture& before, const engine::Picture& after) {
    // Compared with the sum over red, green and blue: differences of 5, 4 and 3 make 12 and do not
    // count, while 5, 5 and 3 make 13 and do. Alpha is ignored.
    constexpr int kPlainly = 12;
    int changed = 0;
    for (std::size_t i = 0; i < before.pixels.size(); ++i) {
        // The checked access throws if the second picture has fewer pixels than the first.
        const engine::Pixel a = before.pixels[i], b = after.pixels.at(i);
        changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kPlainly;
    }
    return changed;
}

}  // namespace atlas::workbench
