/*
 * Loads an empty main scene through the loading scene and compares the percentage shown with the
 * preload steps done. Begin registers both scenes and opens the first; the tests then run frames
 * until the main scene is active.
 */
#include <future>

#include "app/screens/loading_scene.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "support/driven_test.h"

namespace atlas {
namespace {

class Loading : public DrivenTest {
protected:
    void Begin(std::vector<std::function<void()>> preload) {
        engine::Scenes::Register({"Loading", BuildLoadingScene});
        engine::Scenes::Register({"Main", [](engine::SceneObject&) {}, std::move(preload)});
        engine::Scenes::Load(0);
        app.Frames();
    }
    static bool Loaded() { return engine::Scenes::ActiveName() == "Main"; }
};

TEST_F(Loading, EvenAnInstantLoadShowsEveryPercentage) {
    Begin({});
    EXPECT_EQ(app.TextOf("LoadingText"), "正在加载");
    // The number rises by one a frame even with nothing to preload.
    for (int percent = 1; percent <= 100; ++percent) {
        ASSERT_EQ(app.TextOf("LoadingProgress"), fmt::format("{} %", percent));
        app.Frames();
    }
    app.Frames();
    EXPECT_TRUE(Loaded());
    EXPECT_TRUE(app.Shows("Engine"));
    EXPECT_TRUE(engine::Application::Settings().run_in_background &&
                engine::Application::Settings().never_sleep);
}

TEST_F(Loading, TheBarWaitsForTheRealProgress) {
    std::promise<void> go;
    // Nine steps wait on one shared future and the first returns at once, so a tenth of the work
    // is done. Ten more frames at full pace would pass 9 %.
    std::vector<std::function<void()>> steps(10, [slow = go.get_future().share()] { slow.wait(); });
    steps.front() = [] {};
    Begin(steps);
    EXPECT_TRUE(app.WaitUntil([&] { return app.TextOf("LoadingProgress") == "8 %"; }));
    app.Frames(10);
    EXPECT_LE(std::stoi(app.TextOf("LoadingProgress")), 9);
    go.set_value();
    EXPECT_TRUE(app.WaitUntil(Loaded));
}

}  // namespace
}  // namespace atlas
