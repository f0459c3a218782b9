/*
 * Draws small scenes offscreen and compares single pixels with the expected colours, after testing
 * the camera's conversions on plain numbers. The tests named CameraMaths use the world fixture,
 * those named Cameras the render fixture, whose Shot renders a frame and returns the picture.
 * Squares are placed so that world units match the pixels of a 100 by 100 screen, and y counts
 * upwards. Order matters throughout: cameras draw by depth, and hooks and effects run at fixed
 * points of a frame.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/screen.h"
#include "engine/render/render_test.h"

namespace atlas::engine {
namespace {

using namespace colors;
using CameraMaths = WorldTest;
using Cameras = RenderTest;

TEST_F(CameraMaths, ConversionsAgreeWithTheMatricesAndWithEachOther) {
    Screen::SetSize({400, 200});
    SceneObject& object = SceneObject::Create("Camera");
    object.SetPosition({1, 2, 3});
    object.SetRotation(Euler(0, 90, 0));
    // Scale must not reach the view, or the depth of 4 expected below would change.
    object.SetLocalScale(Vec3(3));
    // At 90 degrees the view four units ahead reaches 4 up and down, the same as the orthographic
    // size, so one set of numbers serves both projections. The point lies at 2 / 4 = 0.5 and 1 / 4
    // = 0.25. The viewport covers x from 200 to 400, giving 200 + 0.75 * 200 = 350 and 0.625 * 200
    // = 125.
    Camera& camera = object.AddComponent<Camera>(CameraSettings{
        .field_of_view = 90, .orthographic_size = 4, .viewport = {0.5f, 0, 0.5f, 1}});
    // Four ahead, two to the camera's right and one up.
    const Vec3 world(5, 3, 1);

    for (bool orthographic : {false, true}) {
        camera.settings.orthographic = orthographic;
        EXPECT_TRUE(Near(camera.WorldToScreen(world), {350, 125, 4}, 1e-2f));
        EXPECT_TRUE(Near(camera.ScreenToWorld({350, 125, 4}), world));
        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(world, 1);
        EXPECT_TRUE(Near(Vec3(Vec2(clip) / clip.w, 0), {0.5f, 0.25f, 0}));
        const Ray ray = camera.ScreenRay({350, 125});
        EXPECT_TRUE(Near(ray.At(Distance(ray.origin, world)), world, 1e-3f));
        // The camera's own position has depth 0, where a perspective division would give infinity.
        EXPECT_TRUE(IsFinite(camera.WorldToScreen(object.Position())));
    }
}

TEST_F(CameraMaths, MainIsTheFirstEnabledCameraOnTheScreen) {
    const auto add = [](CameraSettings settings) -> Ref<Camera> {
        return SceneObject::Create("Camera").AddComponent<Camera>(std::move(settings));
    };
    EXPECT_FALSE(Camera::Main());
    // The camera of depth 1 is created first, so it is depth and not age that decides. The third
    // camera has the lowest depth but draws into a texture, which rules it out.
    const auto inset = add({.depth = 1}), main = add({});
    add({.depth = -1, .target = std::make_shared<RenderTexture>(4, 4)});
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), inset);
}

TEST_F(CameraMaths, ScenesWorkWithoutAContext) {
    steps.draw = RenderFrame;
    SceneObject::Create("Camera").AddComponent<Camera>().Render();
    SceneObject::Create("Ball").AddComponent<MeshRenderer>(Mesh::Sphere(), Material::Create("lit"));
    RenderTexture target(3, 2);
    Blit(*Texture::White(), target);
    Frames();
    // Nothing was drawn, and reading the texture gives a blank picture of the right size.
    EXPECT_EQ(target.ToPicture(), Picture(3, 2));
}

TEST_F(Cameras, DrawInDepthOrderWithinTheirViewportsAndMasks) {
    AddSquare({50, 50, 0}, 80, Flat(kRed));
    AddSquare({50, 50, 5}, 40, Flat(kGreen)).Object().SetLayer(9);
    camera.settings.culling_mask = Layers::Bit(0);
    // Leaves the picture in the texture only, where the next camera has to pick it up.
    camera.AddImageEffect([](RenderTexture& source, RenderTexture& destination) {
        Blit(source, destination);
        DrawPass(destination).DrawRect({90, 90, 10, 10}, *Flat(kWhite));
    });
    Camera& inset = AddCamera();
    inset.settings.depth = 1;
    inset.settings.culling_mask = Layers::Bit(9);
    // The inset shows the whole view at half size in the upper right quarter. Pixel 75 is its
    // middle, world 50; pixel 55 is world 10 and pixel 95 is world 90, both outside the green
    // square, which spans 30 to 70.
    inset.settings.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    inset.settings.clear_color = kBlue;

    struct Case {
        ClearMode clear;
        Color middle, beside, corner;
    };
    // SolidColor hides the first camera's picture, and DepthOnly keeps it behind the green. With
    // Nothing the old depths stay as well, and the red square at 0 is nearer than the green one at
    // 5, so the green never shows.
    for (const Case& c : {Case{ClearMode::SolidColor, kGreen, kBlue, kBlue},
                          Case{ClearMode::DepthOnly, kGreen, kRed, kWhite},
                          Case{ClearMode::Nothing, kRed, kRed, kWhite}}) {
        inset.settings.clear = c.clear;
        const Picture shot = Shot();
        EXPECT_TRUE(Shows(shot, 75, 75, c.middle));
        EXPECT_TRUE(Shows(shot, 55, 55, c.beside));
        EXPECT_TRUE(Shows(shot, 95, 95, c.corner));
        EXPECT_TRUE(Shows(shot, 45, 45, kRed));
    }

    // Now the inset draws first and the full camera covers it.
    inset.settings.depth = -1;
    EXPECT_TRUE(Shows(Shot(), 75, 75, kRed));
}

TEST_F(Cameras, PaintTheBackdropAndSmoothEdges) {
    camera.settings.clear = ClearMode::Backdrop;
    Picture shot = Shot();
    EXPECT_TRUE(Shows(shot, 50, 99, camera.settings.backdrop_top));
    EXPECT_TRUE(Shows(shot, 50, 0, camera.settings.backdrop_bottom));

    camera.settings.clear = ClearMode::SolidColor;
    // Spans 40.5 to 60.5, so pixel 60 is half covered and comes out half white.
    AddSquare({50.5f, 50, 0}, 20, Flat(kWhite));
    EXPECT_TRUE(Shows(Shot(), 60, 50, {0.5f, 0.5f, 0.5f, 1}));

    camera.SetEnabled(false);
    // With no camera enabled the screen is black instead of keeping the last picture.
    EXPECT_TRUE(Shows(Shot(), 50, 50, kBlack));
}

TEST_F(Cameras, OneWithNothingToDrawClearsItsViewportAlone) {
    camera.settings.clear = ClearMode::SolidColor;
    camera.settings.clear_color = kRed;
    Camera& inset = AddCamera();
    inset.settings.depth = 1;
    inset.settings.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    inset.settings.clear_color = kBlue;
    for (const ClearMode clear : {ClearMode::SolidColor, ClearMode::Backdrop}) {
        inset.settings.clear = clear;
        const Picture shot = Shot();
        const bool solid = clear == ClearMode::SolidColor;
        // The gradient has to span the inset's own rows, 50 to 99, and not those of the whole
        // screen.
        EXPECT_TRUE(Shows(shot, 75, 99, solid ? kBlue : inset.settings.backdrop_top));
        EXPECT_TRUE(Shows(shot, 75, 50, solid ? kBlue : inset.settings.backdrop_bottom));
        EXPECT_TRUE(Shows(shot, 25, 25, kRed));
        EXPECT_TRUE(Shows(shot, 25, 75, kRed));
    }
}

TEST_F(Cameras, RenderByHandIntoATextureWithAReplacement) {
    AddSquare({25, 75, 0}, 50, Flat(kRed));
    AddSquare({25, 75, 1}, 60, Flat(kBlue));
    for (bool antialiased : {true, false}) {
        Camera& extra = AddCamera();
        // Disabled, so it draws only when Render is called.
        extra.SetEnabled(false);
        extra.settings.clear_color = kClear;
        extra.settings.target = std::make_shared<RenderTexture>(
            20, 20, RenderTextureOptions{.antialiased = antialiased});
        extra.Render();
        // The texture is a fifth of the view's size: the red square covers x 0 to 10 and y 10 to
        // 20, with (5, 15) in its middle. Red lies in front of blue.
        EXPECT_TRUE(Shows(extra.settings.target->ToPicture(), 5, 15, kRed));
        // The replacement stands in for both squares' materials and for this call alone. Pixel
        // (15, 5) is outside them both and keeps the clear colour.
        extra.Render(Flat(kGreen).get());
        const Picture picture = extra.settings.target->ToPicture();
        EXPECT_TRUE(Shows(picture, 5, 15, kGreen));
        EXPECT_TRUE(Shows(picture, 15, 5, kClear));
    }
}

TEST_F(Cameras, OnesIntoTexturesDrawOnceWhileTheSceneBeforeThemIsRasterised) {
    MeshRenderer& square = AddSquare({5, 15, 0}, 10, Flat(kRed));
    square.Object().SetLayer(9);
    camera.settings.culling_mask = Layers::Bit(0);
    AddSquare({50, 50, 0}, 20, Flat(kBlue));
    Camera& into = AddCamera();
    // Comes after the screen's camera by depth, yet its texture has to be ready when that camera's
    // effect reads it.
    into.settings.depth = 1;
    into.settings.culling_mask = Layers::Bit(9);
    into.settings.target = std::make_shared<RenderTexture>(100, 100);
    Camera& off = AddCamera();
    off.settings.depth = 2;
    off.settings.target = std::make_shared<RenderTexture>(100, 100);
    off.SetEnabled(false);

    std::map<const Camera*, int> drawn;
    for (Camera* each : {&camera, &into, &off}) {
        // The camera is captured by value, since the loop variable changes on each pass.
        each->before_render.Add([&drawn, each] { ++drawn[each]; });
    }
    // What the screen's camera draws over its scene sees the texture of this frame.
    std::vector<bool> fresh;
    camera.AddImageEffect([&](RenderTexture& source, RenderTexture& destination) {
        const Vec3 at = square.Object().Position();
        fresh.push_back(Shows(into.settings.target->ToPicture(), static_cast<int>(at.x),
                              static_cast<int>(at.y), kRed));
        Blit(source, destination);
    });
    // Each move is 20 and the square is 10 wide, so a texture left over from the frame before
    // would not be red at the new place.
    for (const float x : {5.0f, 25.0f, 45.0f}) {
        square.Object().SetPosition({x, 15, 0});
        EXPECT_TRUE(Shows(Shot(), 50, 50, kBlue));
    }
    EXPECT_THAT(fresh, ::testing::Each(true));
    EXPECT_EQ(drawn[&camera], 3);
    EXPECT_EQ(drawn[&into], 3);
    EXPECT_EQ(drawn[&off], 0);
}

TEST_F(Cameras, FireHooksInOrderAndSurviveOnesThatThrowOrRenderAgain) {
    std::vector<std::string> calls;
    const auto note = [&](const char* what) {
        // Accepts any arguments, so the same note fits hooks with different signatures. The text
        // is captured by value because the parameter is gone once the function returns.
        return [&, what](auto&&...) { calls.push_back(what); };
    };
    EXPECT_FALSE(FrameIsObserved());
    FrameHooks().overlay.Add(note("overlay"));
    FrameHooks().over_scene.Add(note("over scene"));
    FrameHooks().in_scene.Add([&](Camera&, std::vector<CustomDraw>& draws) {
        draws.push_back({.draw = note("in scene")});
    });
    // Added in the reverse of the order they fire in, so the list below cannot come right merely
    // by order of registration.
    camera.after_render.Add(note("after"));
    camera.after_transparent.Add(note("transparent"));
    camera.after_opaque.Add(note("opaque"));
    camera.before_render.Add(note("before"));
    // Asks for the same camera while it is rendering. The list below has "before" just once, so
    // the inner call must not start a second render.
    camera.before_render.Add([&] { camera.Render(); });
    camera.AddImageEffect([&](RenderTexture&, RenderTexture& destination) {
        calls.push_back("effect");
        // Spoils the destination before throwing. The red expected below shows that the result of
        // a failed effect is discarded and its source kept.
        destination.Clear(kGreen);
        throw std::runtime_error("broken effect");
    });
    AddSquare({50, 50, 0}, 20, Flat(kRed));
    EXPECT_TRUE(FrameIsObserved());

    const LogCapture log;
    // The throw is reported as a failure, which would otherwise count against the test.
    expected_failures = 1;
    EXPECT_TRUE(Shows(Shot(), 50, 50, kRed));
    EXPECT_THAT(calls, ::testing::ElementsAre("before", "opaque", "in scene", "transparent",
                                              "over scene", "effect", "after", "overlay"));
}

TEST_F(Cameras, ImageEffectsSeeTheViewportAloneAndChain) {
    camera.settings.viewport = {0.5f, 0, 0.5f, 1};
    camera.settings.clear_color = kWhite;
    const auto tint = [](Color color) -> Camera::ImageEffect {
        return [=](RenderTexture& source, RenderTexture& destination) {
            EXPECT_EQ(source.Size(), IVec2(50, 100));
            Blit(source, destination, *Flat(color));
        };
    };
    // White through (0, 1, 1) and then (1, 0, 1) leaves (0, 0, 1), which is blue. Were either
    // effect left out, another channel would remain.
    const Camera::ImageEffect no_red = tint({0, 1, 1, 1});
    camera.AddImageEffect(no_red);
    camera.AddImageEffect(tint({1, 0, 1, 1}));
    const Picture shot = Shot();
    EXPECT_TRUE(Shows(shot, 75, 50, kBlue));
    // The left half lies outside the viewport, so neither effect touches it.
    EXPECT_TRUE(Shows(shot, 25, 50, kBlack));

    camera.RemoveImageEffect(no_red);
    EXPECT_TRUE(Shows(Shot(), 75, 50, {1, 0, 1, 1}));
}

TEST_F(Cameras, ASkippedFrameIsDrawnWhenTheScreenIsRead) {
    steps.draw = SkipFrame;
    const auto queue_at = [](float x) {
        QueueDraw({Mesh::Quad(), Flat(kRed), {Compose({x, 50, 0}, {}, Vec3(10))}});
    };
    queue_at(20);
    Frames();
    queue_at(50);
    Frames();
    // Belongs to the frame that has not run yet. Reading the screen draws only the last frame
    // skipped, the one with the square at 50; this one appears with the next shot.
    queue_at(80);
    EXPECT_EQ(FrameStats().draw_calls, 0);

    const Picture shot = ReadScreen();
    EXPECT_TRUE(Shows(shot, 20, 50, kBlack));
    EXPECT_TRUE(Shows(shot, 50, 50, kRed));
    EXPECT_TRUE(Shows(shot, 80, 50, kBlack));
    EXPECT_TRUE(Shows(Shot(), 80, 50, kRed));
}

TEST_F(Cameras, MeshesTexturesAndShadersOutliveTheContext) {
    const auto material = Flat(kWhite);
    material->SetMainTexture(std::make_shared<Texture>(Picture(1, 1, Pixel::From(kGreen))));
    AddSquare({50, 50, 0}, 20, material);
    const Picture before = Shot();
    EXPECT_TRUE(Shows(before, 50, 50, kGreen));

    // Rendering stops while the old window still exists, and starts again only once the new one is
    // there. The material, texture and mesh are the same objects throughout, so they have to be
    // set up anew in the second context.
    StopRendering();
    window.emplace("again", IVec2(kSide), Display::Offscreen);
    StartRendering();
    EXPECT_TRUE(Shot() == before);
}

}  // namespace
}  // namespace atlas::engine
