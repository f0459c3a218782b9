/*
 * Checks that a frame is drawn only when what is seen has changed, and that the app's loop rests
 * in between. The Resting tests step the app by hand with Drawing::IfChanged and compare the
 * running count of drawn frames before and after. The other tests run the real loop against the
 * real clock: timers set before Run take readings while it goes, and the last of them quits the
 * app so that the expectations can be checked afterwards.
 */
#include <chrono>
#include <thread>

#include "engine/core/async/workers.h"
#include "engine/core/redraw.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/runtime/application.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/builder.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/scroll_view.h"
#include "engine/ui/text/text.h"
#include "support/driven_test.h"

namespace atlas::engine {
namespace {

/// Owns the routines of a test.
class Host : public Component {};

/// Notes the real time of its first update.
class FirstUpdate : public Component {
public:
    // The caller keeps the double, which must outlive the component and start at zero, the mark
    // for no update yet.
    explicit FirstUpdate(double* at) : m_at(at) {}

private:
    void Update() override {
        // Later updates find a value that is not zero and leave the first time standing.
        if (*m_at == 0) *m_at = Clock::Real();
    }

    double* m_at;
};

// Changes nothing that is seen, so it counts the frames that run, whether or not they are drawn.
Routine Look(int* looks) {
    for (;;) {
        ++*looks;
        co_await NextFrame{};
    }
}

// Gives the object a new position each time it resumes, so that no two frames of it look alike.
Routine Sway(SceneObject* object) {
    for (float x = 0;; x += 0.01f) {
        object->SetPosition({x, 0, 0});
        co_await NextFrame{};
    }
}

/// A camera on a square and a line of text, through the app's own kind of frame.
class Resting : public DrivenTest {
protected:
    // Builds the scene and then runs it until it is still, so that each test counts only the
    // frames it causes itself.
    Resting() : DrivenTest({.size = {64, 64}}) {
        SceneObject& eye = SceneObject::Create("Camera");
        eye.SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        square = &SceneObject::Create("Square");
        renderer = &square->AddComponent<MeshRenderer>(Mesh::Quad(), material);
        const ui::Builder canvas(SceneObject::Create("Canvas"));
        canvas.Canvas();
        text = &canvas.Text("Label", "经络").Get<Text>();
        host = &SceneObject::Create("Host").AddComponent<Host>();
        // Uses up the drawing that building the scene brought about.
        Drawn();
    }

    /// Of so many frames of 1/60 s, drawn as the app's loop draws them, those that were drawn.
    std::int64_t Drawn(int frames = 10) {
        const std::int64_t before = FramesDrawn();
        app.Frames(frames, Drawing::IfChanged);
        return FramesDrawn() - before;
    }

    Camera* camera;
    SceneObject* square;
    // Made before the constructor's body runs, which hands it to the renderer. It is kept here so
    // that a test can recolour it.
    std::shared_ptr<Material> material = Material::Create("unlit", colors::kRed);
    MeshRenderer* renderer;
    Text* text;
    Host* host;
};

TEST_F(Resting, AStillSceneIsDrawnNoMoreAndNothingIsDue) {
    EXPECT_EQ(Drawn(30), 0);
    EXPECT_EQ(World::SecondsUntilDue(), std::nullopt);
}

// Runs ten frames after each change and expects one of them to be drawn: the change must show, and
// must not keep the app drawing.
TEST_F(Resting, EachChangeOfWhatIsSeenDrawsOneFrame) {
    // The order matters, since each entry starts from what the earlier ones left. The square must
    // be shown and enabled again before its material or mesh changes, and the component must be
    // added before it can be destroyed. The pointer, key and worker entries alter nothing in the
    // scene, yet each is still expected to bring a frame.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"move",
         [&] {
             square->SetPosition({1, 0, 0});
         }},
        {"turn", [&] { square->SetLocalRotation(AngleAxis(30, kForward)); }},
        {"hide", [&] { square->SetActive(false); }},
        {"show", [&] { square->SetActive(true); }},
        {"disable", [&] { renderer->SetEnabled(false); }},
        {"enable", [&] { renderer->SetEnabled(true); }},
        {"material", [&] { material->SetMainColor(colors::kGreen); }},
        {"block", [&] { renderer->SetBlock({}); }},
        {"mesh", [&] { renderer->SetMesh(Mesh::Cube()); }},
        {"layer", [&] { square->SetLayer(Layers::kIgnoreRaycast); }},
        {"component", [&] { square->AddComponent<Host>(); }},
        {"destroy", [&] { Destroy(square->GetComponent<Host>()); }},
        {"camera", [&] { camera->settings.field_of_view = 40; }},
        {"text", [&] { text->SetText("穴位"); }},
        {"text colour", [&] { text->SetColor(colors::kGreen); }},
        {"rectangle",
         [&] {
             text->Frame().SetAnchoredPosition({5, 5});
         }},
        {"resize",
         [] {
             Screen::RequestSize({80, 64});
         }},
        {"pointer",
         [] {
             Pointers::Feed({PointerInput::Kind::Move, {3, 3}});
         }},
        {"key", [] { Keyboard::Feed({.key = Key::Tab}); }},
        {"worker", [] { Workers::Post([] {}); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(Drawn(), 1) << name;
    }
    // The same values again change nothing.
    square->SetPosition({1, 0, 0});
    text->SetText("穴位");
    camera->settings.field_of_view = 40;
    EXPECT_EQ(Drawn(), 0);
}

// Half a second at 60 frames a second is 30 frames. All of them are drawn, the one that reaches
// the end included, and none after.
TEST_F(Resting, ATweenIsDrawnInEachFrameThatItRuns) {
    constexpr float kSeconds = 0.5f;
    Tween().Append(MoveTo(*square, {2, 0, 0}, kSeconds)).Play(*square);
    EXPECT_EQ(Drawn(std::lround(kSeconds * 60)), std::lround(kSeconds * 60));
    EXPECT_TRUE(Near(square->Position(), {2, 0, 0}));
    EXPECT_EQ(Drawn(), 0);
}

TEST_F(Resting, RoutinesMakeFramesComeAndTheirChangesDrawThem) {
    int looks = 0;
    const RoutineHandle looking = host->StartRoutine(Look(&looks));
    // Zero means that a frame is wanted at once, because the routine waits for the next one. With
    // nothing waiting the answer is nullopt instead.
    EXPECT_EQ(World::SecondsUntilDue(), 0.0);
    EXPECT_EQ(Drawn(), 0);
    // One look as the routine starts, which runs it up to its first wait, and one in each of the
    // ten frames.
    EXPECT_EQ(looks, 11);
    looking.Stop();

    const RoutineHandle swaying = host->StartRoutine(Sway(square));
    EXPECT_EQ(Drawn(), 10);
    swaying.Stop();
    // Takes up any drawing still owed to the last sway, so that the counts below start from rest.
    Drawn();

    bool fired = false;
    // Two seconds are 120 frames. After 60 of them one second is left, give or take 0.02, a little
    // more than a frame; after 59 more the call is still to come, and the next two frames bring
    // it.
    host->After(2, [&] { fired = true; });
    EXPECT_EQ(Drawn(60), 0);
    ASSERT_TRUE(World::SecondsUntilDue());
    EXPECT_NEAR(*World::SecondsUntilDue(), 1, 0.02);
    EXPECT_EQ(Drawn(59), 0);
    EXPECT_FALSE(fired);
    // The callback only sets a bool, but its having run is enough to have one frame drawn.
    EXPECT_EQ(Drawn(2), 1);
    EXPECT_TRUE(fired);
    EXPECT_EQ(World::SecondsUntilDue(), std::nullopt);
}

TEST(RestingLoop, SleepsUntilItsTimerOrAWorkerAndKeepsGameTime) {
    using namespace std::chrono_literals;
    // The count of failures outlasts a single test, so it is cleared for the check at the end.
    ResetCallbackFailures();
    // Declared before the runtime that keeps its folders there, so it is destroyed after it.
    const TemporaryFolder data;
    Runtime runtime(
        {.size = IVec2(64), .display = Display::Offscreen, .folders = Folders::Under(data.Get())});
    SceneObject::Create("Camera").AddComponent<Camera>();
    const double start = Clock::Real();
    // All are seconds since start except updated, in which FirstUpdate puts the plain clock
    // reading; start is taken off when it is checked.
    double fired = 0, delivered = 0, updated = 0, fired_game = 0, ended = 0, ended_game = 0;
    std::int64_t frames_when_fired = 0;
    AfterRealSeconds(0.6, [&] {
        fired = Clock::Real() - start;
        fired_game = Clock::PreciseNow();
        frames_when_fired = Clock::Frame();
    });
    // No timer falls due at 0.3 s, so only the worker's finishing can wake the loop in time for
    // this.
    Workers::Run([] { std::this_thread::sleep_for(300ms); }).Then([&](const Future<>&) {
        delivered = Clock::Real() - start;
    });
    // What comes in a frame has its first update in the next, though nothing else changes.
    AfterRealSeconds(0.4, [&] { SceneObject::Create("Late").AddComponent<FirstUpdate>(&updated); });
    AfterRealSeconds(1, [&] {
        ended = Clock::Real() - start;
        ended_game = Clock::PreciseNow();
        Application::Quit();
    });
    runtime.Run();

    // At 60 frames a second a second would take 60.
    EXPECT_LT(Clock::Frame(), 20);
    EXPECT_LT(frames_when_fired, 15);
    EXPECT_NEAR(delivered, 0.3, 0.1);
    EXPECT_NEAR(fired, 0.6, 0.1);
    EXPECT_NEAR(updated - start, 0.4, 0.1);
    // Between the two timers it rested, and game time went on as real time did.
    EXPECT_NEAR(ended_game - fired_game, ended - fired, 0.05);
    // A stricter limit than the one on frames run, as a frame may run without being drawn.
    EXPECT_LE(FramesDrawn(), 6);
    EXPECT_EQ(CallbackFailures(), 0);
}

/// The app's own loop in a window of its own, which rests whenever nothing changes.
class RestingWindow : public ::testing::Test {
protected:
    RestingWindow()
        : runtime({.size = IVec2(64),
                   .display = Display::Offscreen,
                   .folders = Folders::Under(data.Get())}) {
        // Cleared here and checked in the destructor, so every test of this fixture also fails on
        // a callback that throws.
        ResetCallbackFailures();
        SceneObject::Create("Camera").AddComponent<Camera>();
        canvas.Canvas();
    }
    ~RestingWindow() override { EXPECT_EQ(CallbackFailures(), 0); }

    // The order of these members matters: the runtime is given the folder's path, and the canvas
    // is created in the runtime's world.
    const TemporaryFolder data;
    Runtime runtime;
    const ui::Builder canvas{SceneObject::Create("Canvas")};
};

TEST_F(RestingWindow, AScrollThumbFadesOnTimeWhileNothingElseChanges) {
    const ui::Builder view = canvas.Scroll("Rows").Fill();
    const ui::Builder rows = view.Content().Column(0);
    // Far more rows than a view 64 pixels high can show, so that there is something to scroll and
    // a thumb to see.
    for (int i = 0; i < 60; ++i) rows.Button("Row").Label("穴位");
    const Ref<Graphic> thumb = view.Object().FindChild("Viewport/Thumb")->GetComponent<Graphic>();
    bool shown = false, hidden = false;
    std::int64_t frames = 0;
    // Half a second lies within the thumb's one second of staying; the reading at 2 s lies beyond
    // 1 + 0.4 = 1.4 s, when it has faded.
    AfterRealSeconds(0.5, [&] { shown = thumb->Enabled(); });
    // It stays a second and fades in 0.4.
    AfterRealSeconds(2, [&] {
        hidden = !thumb->Enabled();
        // At 60 frames a second two seconds would take 120 frames, while the fade alone needs
        // about 24.
        frames = Clock::Frame();
        Application::Quit();
    });
    runtime.Run();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hidden);
    // It rested while the thumb stayed, and drew only its fading.
    EXPECT_LT(frames, 60);
}

TEST_F(RestingWindow, AStillMouseSeesWhatComesAndGoesBeneathIt) {
    const ui::Builder built = canvas.Button("Go").Fill();
    const Ref<Graphic> face = built.Get<Button>().Face();
    // The clear panel cannot be seen, but it lies over the button and takes the mouse from it
    // while active.
    const Ref<SceneObject> cover = canvas.Child("Cover").Fill().Panel({colors::kClear}).Object();
    cover->SetActive(false);
    // The only pointer input of the test, at the middle of the window. Every later change of the
    // wash must therefore come from the cover.
    Pointers::Feed({PointerInput::Kind::Move, {32, 32}, Pointer::kMouse, Clock::Real()});
    // Covered and bared in turn: the app rests in between, and the mouse must look again in the
    // frames that follow each change, whatever frame of its period they fall on.
    constexpr int kTurns = 8;
    std::vector<std::string> washes;
    for (int turn = 0; turn <= kTurns; ++turn) {
        // The turns fall at 0.3 s, 0.45 s and so on up to 1.5 s. The turn is captured by value, as
        // the loop is over before any timer fires.
        AfterRealSeconds(0.3 + 0.15 * turn, [&, turn] {
            // Read before the cover is switched, so each entry shows what the turn before led to.
            // Turn 0 finds the button lit and covers it, turn 1 finds it clear and bares it, and
            // turn 8 finds it lit and quits.
            washes.push_back(face->Wash() == theme::kHoverWash ? "lit"
                             : face->Wash() == colors::kClear  ? "clear"
                                                               : "other");
            if (turn == kTurns) return Application::Quit();
            cover->SetActive(turn % 2 == 0);
        });
    }
    runtime.Run();
    std::vector<std::string> expected;
    for (int turn = 0; turn <= kTurns; ++turn) expected.push_back(turn % 2 == 0 ? "lit" : "clear");
    EXPECT_EQ(washes, expected);
}

}  // namespace
}  // namespace atlas::engine
