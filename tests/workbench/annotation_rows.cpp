#include "engine/pointer/keyboard.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/slider.h"
#include "workbench/annotation/decal_trials.h"
#include "workbench/annotation/paint_trials.h"
#include "workbench/annotation/test_element_link.h"
#include "workbench/scene_table.h"

namespace atlas::workbench {
namespace {

bool LoggedError(SceneRun& run, std::string_view part) {
    return std::ranges::any_of(run.log.Lines(), [&](const engine::LogCapture::Line& line) {
        return line.level >= engine::LogLevel::Error && line.text.find(part) != std::string::npos;
    });
}

void CheckElementLink(SceneRun& run) {
    // Its start is meant to fail.
    run.expected_failures = 1;
    EXPECT_TRUE(LoggedError(run, "not implemented"));
    const auto& test = run.The<TestElementLink>();
    ASSERT_TRUE(test.FromElement() && test.ToElement());
    EXPECT_THROW(test.FromElement()->GetUIStub(), std::logic_error);
    // Both ends are where the line would have run, yet the canvas got no line.
    EXPECT_GT(engine::Distance(test.FromElement()->Point(), test.ToElement()->Point()), 100);
    const engine::Picture before = run.Shot();
    run.app.Frames(5);
    EXPECT_EQ(ChangedPixels(before, run.Shot()), 0);
    EXPECT_EQ(test.canvas->Object().Child(0).Name(), "Bench");
}

/// Across the ball, which stands a little below the middle.
constexpr engine::Vec2 kStrokeFrom{330, 500}, kStrokeTo{480, 590};

int Painted(const engine::Picture& picture) {
    return static_cast<int>(std::ranges::count_if(
        picture.pixels, [](const engine::Pixel& pixel) { return pixel.a > 8; }));
}

void CheckPixelStamps(SceneRun& run) {
    auto& model = run.The<DrawOnModel>();
    const engine::Picture before = run.Shot();
    run.app.Drag(kStrokeFrom, kStrokeTo, 0.5f);
    EXPECT_GT(Painted(model.texture->Pixels()), 100);
    EXPECT_GT(ChangedPixels(before, run.Shot()), 100);

    // A stamp at a corner keeps the part that falls inside, and none of it wraps round.
    const int side = model.texture->Width(), brush = model.m_brush->Width();
    for (const engine::IVec2 corner : {engine::IVec2(0, 0), engine::IVec2(side - 1, side - 1)}) {
        model.texture->SetPixels(engine::Picture(side, side));
        model.MergeImage(corner.x, corner.y);
        const engine::Picture& pixels = model.texture->Pixels();
        EXPECT_GT(pixels.At(corner.x, corner.y).a, 200);
        int astray = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const bool close = std::abs(x - corner.x) < brush && std::abs(y - corner.y) < brush;
                astray += !close && pixels.At(x, y).a > 0;
            }
        }
        EXPECT_EQ(astray, 0);
        EXPECT_GT(Painted(pixels), 0);
    }

    // The arrow keys turn it about its own y axis, a whole turn a second, while they are held.
    engine::SceneObject& ball = model.Object();
    const engine::Quat start = ball.Rotation();
    engine::Keyboard::Feed({.key = engine::Key::Left});
    run.app.Wait(0.25f);
    EXPECT_NEAR(engine::Angle(start, ball.Rotation()), 90, 8);
    engine::Keyboard::Feed({.kind = engine::KeyInput::Kind::Release, .key = engine::Key::Left});
    run.app.Frames(2);
    const engine::Quat stopped = ball.Rotation();
    run.app.Wait(0.2f);
    EXPECT_EQ(ball.Rotation(), stopped) << "it stops when the key comes up";
    engine::Keyboard::Feed({.key = engine::Key::Right});
    run.app.Wait(0.25f);
    engine::Keyboard::Feed({.kind = engine::KeyInput::Kind::Release, .key = engine::Key::Right});
    run.app.Frames(2);
    EXPECT_LT(engine::Angle(start, ball.Rotation()), 10) << "the right arrow turns it back";
}

void CheckScreenStrokes(SceneRun& run) {
    const auto& strokes = *engine::SceneObject::Find("Strokes")->GetComponent<engine::RawImage>();
    const auto rt = std::dynamic_pointer_cast<engine::RenderTexture>(strokes.GetTexture());
    ASSERT_TRUE(rt);
    const engine::Picture before = run.Shot();
    run.app.Drag(kStrokeFrom, kStrokeTo, 0.5f);
    const int drawn = Painted(rt->ToPicture());
    EXPECT_GT(drawn, 200);
    EXPECT_GT(ChangedPixels(before, run.Shot()), 200);

    // The stroke is where the finger went, in fractions of the screen.
    const engine::Vec2 middle = (kStrokeFrom + kStrokeTo) / 2.0f / engine::Vec2(810, 1080);
    EXPECT_GT(rt->ToPicture().At(int(middle.x * rt->Width()), int(middle.y * rt->Height())).a, 100);

    run.app.Tap("Erase");
    run.app.Drag(kStrokeFrom, kStrokeTo, 0.5f);
    EXPECT_LT(Painted(rt->ToPicture()), drawn / 2);
}

void CheckBrushOnScreen(SceneRun& run) {
    auto& draw = run.The<CameraDraw>();
    EXPECT_FALSE(draw.obj->GetComponent<engine::Renderer>()->Enabled());
    const engine::Vec2 at = SceneRun::kMiddle + engine::Vec2(60, -80);
    const engine::Color before = run.ColorAt(at);
    run.app.Press(at);
    run.app.Frames(3);
    const engine::Vec4 place = draw.material->GetVector("_BrushInRTPercent");
    EXPECT_NEAR(place.x, 1 - at.x / 810, 1e-3f);
    EXPECT_NEAR(place.y, at.y / 1080, 1e-3f);
    EXPECT_NEAR(place.z, draw.brush->Width() / 810.0f, 1e-3f);
    // The brush is red and the ball is jade.
    const engine::Color under = run.ColorAt(at);
    EXPECT_GT(under.r - before.r, 0.2f);
    run.app.Release(at);
    const bool reported = std::ranges::any_of(
        run.log.Lines(),
        [](const engine::LogCapture::Line& line) { return line.text.starts_with("Update set ("); });
    EXPECT_TRUE(reported);
}

void CheckDecalDrawer(SceneRun& run) {
    auto& drawer = run.The<DecalTestDrawer>();
    EXPECT_EQ(Painted(drawer.m_rt->ToPicture()), 0);
    const engine::Picture before = run.Shot();
    run.app.Drag(kStrokeFrom, kStrokeTo, 0.5f);
    EXPECT_GT(Painted(drawer.m_rt->ToPicture()), 500);
    EXPECT_GT(ChangedPixels(before, run.Shot()), 500);
    // Away from the ball there is nothing to draw on.
    run.app.Press({60, 300});
    run.app.Frames(1);
    EXPECT_FALSE(drawer.DrawAt({}));
    run.app.Release({60, 300});
}

void CheckDrawOnBody(SceneRun& run) {
    auto& paint = run.The<DrawOnBody>();
    paint.sliderAlpha->SetValue(0.5f);
    paint.sliderSize->SetValue(2);
    EXPECT_EQ(paint.color, engine::Color(1, 1, 1, 0.5f));
    EXPECT_EQ(paint.factor, 2);
    // One dab at half strength.
    run.app.Press(kStrokeFrom);
    run.app.Frames(1);
    run.app.Release(kStrokeFrom);
    const engine::Picture dab = paint.rt->ToPicture();
    EXPECT_GT(Painted(dab), 500);
    EXPECT_NEAR(std::ranges::max(dab.pixels, {}, &engine::Pixel::a).a, 128, 12);

    const engine::Picture before = run.Shot();
    run.app.Drag(kStrokeFrom, kStrokeTo, 0.5f);
    EXPECT_GT(Painted(paint.rt->ToPicture()), 2 * Painted(dab));
    EXPECT_GT(ChangedPixels(before, run.Shot()), 500);
}

/// How much the screen changes while the mouse is held on the ball for a few frames.
int ChangedWhileHeld(SceneRun& run, engine::Vec2 at) {
    // Away from the buttons first, whose hover would count.
    run.app.MoveTo(at);
    run.app.Frames(2);
    const engine::Picture before = run.Shot();
    run.app.Press(at);
    run.app.Frames(3);
    const int changed = ChangedPixels(before, run.Shot());
    run.app.Release(at);
    run.app.Frames(1);
    return changed;
}

void CheckDecalPrototypes(SceneRun& run) {
    const engine::Vec2 at = SceneRun::kMiddle + engine::Vec2(40, -60);
    EXPECT_GT(ChangedWhileHeld(run, at), 300);
    EXPECT_TRUE(run.The<ProjectDraw>().Placed());

    // This one faces into the ball, and its box reaches away from it.
    run.app.Tap("Use2");
    EXPECT_LT(ChangedWhileHeld(run, at), 50);
    const auto& turned = run.The<ProjectDrawRT>();
    EXPECT_LT(glm::dot(turned.Object().Forward(), turned.Object().Position()), 0);

    // Without a far distance from the slider, the handle draws nothing.
    run.app.Tap("Use3");
    EXPECT_LT(ChangedWhileHeld(run, at), 50);
    engine::SceneObject::Find("FarFactor")->GetComponent<engine::Slider>()->SetValue(1);
    EXPECT_GT(ChangedWhileHeld(run, at), 300);

    // Each move is drawn once into the picture, and nothing stays in the scene.
    run.app.Tap("Use5");
    auto& direct = run.The<ProjectDrawHandleRTCamDirect>();
    // It listens to the slider from its start on.
    direct.slider->SetValue(1.5f);
    run.app.Press(at);
    run.app.Frames(3);
    run.app.Release(at);
    run.app.Frames(2);
    EXPECT_EQ(direct.drawn, 3);
    EXPECT_GT(Painted(direct.rt->ToPicture()), 300);
}

/// The corners of what is painted.
std::pair<engine::IVec2, engine::IVec2> PaintedBounds(const engine::Picture& picture) {
    engine::IVec2 low(picture.width, picture.height), high(-1);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a <= 8) continue;
            low = glm::min(low, engine::IVec2(x, y));
            high = glm::max(high, engine::IVec2(x, y));
        }
    }
    return {low, high};
}

void CheckProjectorTest(SceneRun& run) {
    auto& test = run.The<ProjectorTest>();
    // At first only the brush, red and ten times its size, in the middle.
    const engine::Picture stamped = test.rt->ToPicture();
    const auto [low, high] = PaintedBounds(stamped);
    const auto [brush_low, brush_high] = PaintedBounds(test.brush->ToPicture());
    const engine::Vec2 across = engine::Vec2(high - low + 1),
                       brush_across = engine::Vec2(brush_high - brush_low + 1);
    EXPECT_NEAR(across.x, 10 * brush_across.x, brush_across.x) << across.x;
    EXPECT_NEAR(across.y, 10 * brush_across.y, brush_across.y) << across.y;
    EXPECT_NEAR((low.x + high.x) / 2.0f, stamped.width / 2.0f, 2);
    const engine::Pixel middle = stamped.At(stamped.width / 2, stamped.height / 2);
    EXPECT_GT(middle.r, 4 * std::max(middle.g, middle.b)) << "red";

    const engine::Vec2 at = SceneRun::kMiddle + engine::Vec2(40, -60);
    EXPECT_GT(ChangedWhileHeld(run, at), 300);
    EXPECT_GT(ChangedPixels(stamped, test.rt->ToPicture()), 300) << "baked where it was held";

    // The direction is in degrees, about the normal.
    const engine::Vec3 up = test.Object().Rotation() * engine::kUp;
    test.sliderDirection->SetValue(90);
    ChangedWhileHeld(run, at);
    EXPECT_NEAR(glm::dot(up, test.Object().Rotation() * engine::kUp), 0, 0.05f);

    // Off the ball nothing more is baked.
    const int baked = Painted(test.rt->ToPicture());
    ChangedWhileHeld(run, {60, 300});
    EXPECT_EQ(Painted(test.rt->ToPicture()), baked);

    const std::string corners = test.getObjTrigngleString(0);
    EXPECT_EQ(std::ranges::count(corners, ':'), 2) << corners;
    EXPECT_THAT(corners, ::testing::ContainsRegex(R"(^\(-?[0-9]+\.[0-9]{6}, )"));
}

const SceneRows kRows{
    {"element-link", CheckElementLink},         {"pixel-stamps", CheckPixelStamps},
    {"screen-strokes", CheckScreenStrokes},     {"brush-on-screen", CheckBrushOnScreen},
    {"decal-drawer", CheckDecalDrawer},         {"draw-on-body", CheckDrawOnBody},
    {"decal-prototypes", CheckDecalPrototypes}, {"projector-test", CheckProjectorTest},
};

}  // namespace
}  // namespace atlas::workbench
