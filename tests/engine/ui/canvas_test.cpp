/*
 * Checks how a canvas maps its units to window pixels and in what order pointer rays meet
 * canvases. Tests build objects under the fixture's canvas, then compare pixel rectangles from
 * OnScreen or ask UiSystem what lies under a point. The window is 720 by 960 unless a test resizes
 * it, so there one unit is one pixel and expected rectangles follow from plain arithmetic.
 * Positions start at the bottom left, with y growing upwards.
 */
#include "engine/render/camera.h"
#include "engine/render/materials/texture.h"
#include "ui_test.h"

namespace atlas::engine {
namespace {

using CanvasTest = UiTest;

Camera& AddCamera(Vec3 position, float depth = 0) {
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.Object().SetPosition(position);
    camera.settings.depth = depth;
    return camera;
}

TEST_F(CanvasTest, TheShortSideIs720UnitsInAnyWindow) {
    const ui::Builder corner = canvas.Child("Corner").Size(80, 40).At(Align::TopRight, 16, 8);
    struct Case {
        IVec2 window;
        Vec2 units;
        Rect corner;
    };
    // The scale is the short side over 720. At 810 by 1080 that is 1.125: the 80 by 40 corner
    // becomes 90 by 45 and its insets 18 and 9, so x is 810 - 18 - 90 = 702 and y is 1080 - 9 - 45
    // = 1026.
    for (const Case& c : {Case{{720, 1280}, {720, 1280}, {624, 1232, 80, 40}},
                          Case{{810, 1080}, {720, 960}, {702, 1026, 90, 45}},
                          Case{{2560, 1440}, {1280, 720}, {2368, 1344, 160, 80}}}) {
        Screen::SetSize(c.window);
        EXPECT_EQ(canvas.Frame().Size(), c.units);
        EXPECT_TRUE(Near(OnScreen(corner), c.corner));
    }
}

TEST_F(CanvasTest, ACopyHasItsSizeAtOnceAndACanvasInsideAnotherFillsItsParent) {
    const ui::Builder dormant(SceneObject::CreateDormant("Sheet"));
    dormant.Canvas().Child("Inner").Fill(10);
    const ui::Builder frame = canvas.Child("Frame").Size(200, 100).At(Align::BottomLeft, 30, 40);
    // Without a parent the copy fills the window, less 10 a side. Under Frame it fills 200 by 100
    // from (30, 40) instead.
    EXPECT_TRUE(Near(OnScreen(ui::Builder(Instantiate(dormant.Object())).Part("Inner")),
                     {10, 10, 700, 940}));
    EXPECT_TRUE(
        Near(OnScreen(ui::Builder(Instantiate(dormant.Object(), frame.Object())).Part("Inner")),
             {40, 50, 180, 80}));
}

TEST_F(CanvasTest, MovingOrReparentingTheObjectMovesItsAnchoredPosition) {
    const ui::Builder left = canvas.Child("Left").Size(200).At(Align::BottomLeft);
    const ui::Builder right = canvas.Child("Right").Size(300).At(Align::TopRight);
    const ui::Builder dot = left.Child("Dot").Size(10).At(Align::TopRight);

    dot.Object().SetPosition({150, 120, 0});
    // The offset runs between top right corners: (150 - 200, 120 - 200). It survives the parent's
    // growth to 400, which puts Dot's corner at (350, 320) and so its 10 unit box at (340, 310).
    EXPECT_EQ(dot.Frame().AnchoredPosition(), Vec2(-50, -80));
    left.Size(400);
    EXPECT_TRUE(Near(OnScreen(dot), {340, 310, 10, 10}));

    dot.Object().SetParent(right.Object(), Keep::World);
    EXPECT_TRUE(Near(OnScreen(dot), {340, 310, 10, 10}));
    dot.Frame().SetAnchoredPosition({-5, -5});
    // Keep::Local carries over the anchored offset, not the place: 5 in from Left's corner at 400,
    // less the box's own 10, gives 385.
    dot.Object().SetParent(left.Object(), Keep::Local);
    EXPECT_TRUE(Near(OnScreen(dot), {385, 385, 10, 10}));
}

TEST_F(CanvasTest, ACameraCanvasLiesWhereItsCameraSeesItsPixels) {
    for (const bool orthographic : {false, true}) {
        Camera& camera = AddCamera({3, 50, -7});
        camera.settings.orthographic = orthographic;
        camera.Object().SetRotation(Euler(10, 40, 0));
        const ui::Builder hud = ui::Builder(SceneObject::Create("Hud")).Canvas(0, camera);
        const ui::Builder box = hud.Child("Box").Size(100, 50).At(Align::BottomLeft, 20, 30);

        EXPECT_TRUE(Near(OnScreen(box), {20, 30, 100, 50}));
        const float plane = hud.Get<Canvas>().PlaneDistance();
        EXPECT_TRUE(
            Near(camera.WorldToScreen(box.Frame().WorldCorners()[2]), {120, 80, plane}, 0.05f));
        box.Object().SetPosition(camera.ScreenToWorld({300, 400, plane}));
        EXPECT_TRUE(Near(OnScreen(box), {300, 400, 100, 50}));
    }
}

TEST_F(CanvasTest, RaysMeetOverlaysThenCamerasThenTheWorldAndLaterSiblingsFirst) {
    Camera &scene = AddCamera({0, 0, -10}), &top = AddCamera({0, 0, -10}, 5);
    const auto sheet = [](const char* name) {
        return ui::Builder(SceneObject::Create(name)).Panel();
    };
    // Camera depth outranks canvas order: -9 on the camera of depth 5 still comes before 2 on the
    // camera of depth 0.
    sheet("top camera").Canvas(-9, top);
    sheet("high").Canvas(2, scene);
    sheet("low").Canvas(1, scene);
    sheet("world").WorldCanvas(0.001f);
    canvas.Child("first").Panel();
    canvas.Child("second").Panel().Text("words", "文字");

    std::vector<std::string> names;
    for (const auto& hit : UiSystem::Raycast({360, 480})) names.push_back(hit->Name());
    EXPECT_THAT(names, ElementsAre("second", "first", "top camera", "high", "low", "world"));
    // Out here the two small panels and the tiny world canvas are missed, which leaves the three
    // camera canvases that fill the view.
    EXPECT_EQ(UiSystem::Raycast({10, 10}).size(), 3u);
}

TEST_F(CanvasTest, MasksAndGroupsKeepRaysOff) {
    const ui::Builder window = canvas.Child("Window").Size(100).Clip();
    const ui::Builder wide = window.Child("Wide").Size(300, 20).Panel();
    // Window spans x from 310 to 410 and Wide from 210 to 510. Both points lie on Wide, but 420 is
    // outside the clip.
    EXPECT_TRUE(UiSystem::IsOverUi({400, 480}));
    EXPECT_FALSE(UiSystem::IsOverUi({420, 480}));

    window.Add<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_FALSE(UiSystem::IsOverUi({400, 480}));
    wide.Object().SetLocalPosition({500, 0, 0});
    EXPECT_FALSE(UiSystem::ReachablePoint(wide.Object()));
}

TEST_F(CanvasTest, ClearPixelsLetRaysThroughHoweverTheImageIsTurned) {
    Picture right_half(8, 8);
    // x runs from 4 to 7 and y from 0 to 7, so the left half is never written.
    for (int i = 0; i < 32; ++i) right_half.At(4 + i % 4, i / 4) = Pixel::From(colors::kWhite);
    const ui::Builder ring = canvas.Image("Ring").Size(200).Clickable();
    ring.Get<Image>().SetSprite(std::make_shared<Texture>(right_half));
    const Vec2 centre(360, 480);
    EXPECT_TRUE(UiSystem::IsOverUi(centre + Vec2(-50, 0)));

    ring.Get<Image>().SetAlphaHitThreshold(0.1f);
    EXPECT_TRUE(UiSystem::IsOverUi(centre + Vec2(50, -50)));
    EXPECT_FALSE(UiSystem::IsOverUi(centre + Vec2(-50, 50)));
    // A quarter turn counter-clockwise brings the opaque right half to the top, so the two answers
    // swap.
    ring.Object().SetLocalRotation(Euler(0, 0, 90));
    EXPECT_FALSE(UiSystem::IsOverUi(centre + Vec2(50, -50)));
    EXPECT_TRUE(UiSystem::IsOverUi(centre + Vec2(-50, 50)));

    // The ring is reached beside the button that stands on it, and not at all under a scrim.
    const ui::Builder button = ring.Button("Hub").Size(80);
    EXPECT_EQ(UiSystem::TopAt(*UiSystem::ReachablePoint(ring.Object())).Get(), &ring.Object());
    canvas.Scrim("Scrim");
    EXPECT_FALSE(UiSystem::ReachablePoint(button.Object()));
}

}  // namespace
}  // namespace atlas::engine
