/*
 * Each check here gives an open scene its input and compares pictures, colours or component state
 * before and after. Most measure pixels: a named object's world position becomes a screen point,
 * and a square about it is compared between two shots. Where a check ends on zero changed pixels,
 * it relies on nothing else moving there. The steps of a check share one running scene, so their
 * order matters, and later expectations build on earlier taps. The table at the end ties every
 * check to its scene name, and the shared runner opens the scene and calls the check.
 */
#include "body/acupoints/tile_viewer.h"
#include "body/effects/image_effect.h"
#include "body/effects/show_selected.h"
#include "body/instancing/body_optimize_gi.h"
#include "body/labels/world_space_factory.h"
#include "body/organs/zangfu_factory.h"
#include "body/organs/zangfu_state.h"
#include "body/skin/select_body.h"
#include "engine/core/screen.h"
#include "engine/core/system/files.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/effects/highlighter.h"
#include "engine/render/frame.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_system.h"
#include "shell/services/singleton.h"
#include "shell/services/tavelin_names.h"
#include "workbench/body/trial_drawing.h"
#include "workbench/scene_table.h"

namespace atlas::workbench {
namespace {

// Side in pixels of the default square. A side must not exceed the picture's width or height, or
// the clamp in ChangedAround would get an upper bound below its lower one.
constexpr int kAround = 90;

engine::Vec2 OnScreen(engine::Vec3 world) {
    return engine::Camera::Main()->WorldToScreen(world);
}
// Reads the object's position at the moment of the call, so for something that moves, the point
// belongs to the frame just run.
engine::Vec2 OnScreen(SceneRun& run, std::string_view name) {
    return OnScreen(run.app.Find(name).Position());
}

/// How many pixels plainly differ in a square about a point.
int ChangedAround(const engine::Picture& before, const engine::Picture& after, engine::Vec2 centre,
                  int side = kAround) {
    // Near an edge the square is shifted, not shrunk, so it keeps side * side pixels. With side 90
    // on a picture 810 wide, a centre at x = 20 gives 20 - 45 = -25, raised to 0, and the largest
    // start is 720.
    const int x = std::clamp(int(centre.x) - side / 2, 0, before.width - side);
    const int y = std::clamp(int(centre.y) - side / 2, 0, before.height - side);
    return ChangedPixels(engine::Cropped(before, x, y, side, side),
                         engine::Cropped(after, x, y, side, side));
}

// Compares three pictures: before selection, during it and after it. Selecting must alter more
// than 200 of the 25600 pixels about each marker, and unselecting must bring back the first look.
void CheckMarkerLooks(SceneRun& run) {
    const engine::Picture plain = run.Shot();
    run.app.Tap("Select");
    const engine::Picture selected = run.Shot();
    for (const char* point : {"Highlighted", "SpotLit", "Outlined"}) {
        EXPECT_GT(ChangedAround(plain, selected, OnScreen(run, point), 160), 200) << point;
    }
    // The spot light hangs as a child of its marker, so the child count shows that it was made
    // here and removed again after Unselect.
    EXPECT_EQ(run.app.Find("SpotLit").ChildCount(), 1);
    EXPECT_TRUE(run.log.Contains("SpotLit"));

    run.app.Tap("Unselect");
    const engine::Picture unselected = run.Shot();
    for (const char* point : {"Highlighted", "SpotLit", "Outlined"}) {
        // Zero allows for differences too faint for ChangedPixels, but not for a light or outline
        // left behind.
        EXPECT_EQ(ChangedAround(plain, unselected, OnScreen(run, point), 160), 0) << point;
    }
    EXPECT_EQ(run.app.Find("SpotLit").ChildCount(), 0);
}

/// Either glow: a tap puts a shape on the glow layer and lights its edge; a second tap ends it.
void CheckGlow(SceneRun& run) {
    // The pointer is parked in the same corner before each picture, so that where it rests cannot
    // account for a difference between them.
    run.app.MoveTo({5, 5});
    run.app.Frames(2);
    const engine::Picture plain = run.Shot();
    const engine::Vec2 ball = OnScreen(run, "Plain");
    run.app.Tap(ball);
    run.app.MoveTo({5, 5});
    run.app.Frames(2);
    EXPECT_EQ(run.app.Find("Plain").Layer(), ShowSelected::kGlowLayer);
    const engine::Picture glowing = run.Shot();
    // Just outside the ball's edge, on its right.
    const int edge = int(ball.x + OnScreen({0.6f, 0, 0}).x - OnScreen({0, 0, 0}).x);
    // Takes the strongest gain in green over nine pixels, from 2 inside the computed edge to 6
    // outside, so rounding the edge to a whole pixel does not decide the result. Starting at 0
    // ignores pixels that lost green.
    int greener = 0;
    for (int x = edge - 2; x <= edge + 6; ++x) {
        greener = std::max(greener, glowing.At(x, int(ball.y)).g - plain.At(x, int(ball.y)).g);
    }
    EXPECT_GT(greener, 80) << "the glow at the ball's edge";
    // Kept for the last step, which looks only at a small square here. The whole picture could not
    // match the first one, because Parts has turned in the meantime.
    const engine::Vec2 rim(float(edge + 2), ball.y);

    run.app.Tap(OnScreen(run, "Parts"));
    run.app.MoveTo({5, 5});
    // Read after the tap, so only the turning during the next half second counts.
    const engine::Quat turned = run.app.Find("Parts").Rotation();
    run.app.Wait(0.5f);
    EXPECT_EQ(run.app.Find("Cap").Layer(), ShowSelected::kGlowLayer);
    EXPECT_GT(engine::Angle(run.app.Find("Parts").Rotation(), turned), 20)
        << "it turns while it glows";

    // Tapping Parts must have left Plain glowing. Had it ended that glow, this tap would light the
    // ball again and its layer would not be the default one.
    run.app.Tap(ball);
    run.app.MoveTo({5, 5});
    run.app.Frames(2);
    EXPECT_EQ(run.app.Find("Plain").Layer(), engine::Layers::kDefault);
    EXPECT_EQ(ChangedAround(plain, run.Shot(), rim, 16), 0);
}

// Uses the same one-second wait twice, with the effect on and then off. The second half shows that
// the drops alone made the picture change.
void CheckRaindrops(SceneRun& run) {
    const engine::Picture first = run.Shot();
    run.app.Wait(1);
    EXPECT_GT(ChangedPixels(first, run.Shot()), 500) << "the drops run";
    // The effect is switched off before the picture "dry" is taken, so that its disappearance is
    // not counted as movement.
    engine::SceneObject::FindOfType<DropWinRender>()->SetEnabled(false);
    const engine::Picture dry = run.Shot();
    run.app.Wait(1);
    EXPECT_EQ(ChangedPixels(dry, run.Shot()), 0);
}

void CheckInstancers(SceneRun& run) {
    // Not const, because the pixel lambda holds it by reference: once a new picture is assigned
    // after Move, the same lambda reads that one.
    engine::Picture shot = run.Shot();
    // Where the copy in column i of a row stands, and its colour there.
    const auto at = [](int i, float y) { return OnScreen({static_cast<float>(i), y, 0}); };
    const auto pixel = [&](int i, float y) { return shot.At(int(at(i, y).x), int(at(i, y).y)); };
    // Two conditions together: the first copy is clearly red, and its neighbour differs from it. A
    // row drawn in a single colour would pass the first and fail the second.
    const engine::Color first = pixel(0, TrialInstancers::kEachY).ToColor();
    EXPECT_GT(first.r, first.g + 0.2f) << "each has its own colour";
    EXPECT_GT(glm::distance(first, pixel(1, TrialInstancers::kEachY).ToColor()), 0.2f);
    EXPECT_LT(glm::distance(pixel(0, TrialInstancers::kAllY).ToColor(),
                            pixel(5, TrialInstancers::kAllY).ToColor()),
              0.1f)
        << "one colour for all";

    // Taken in column 0, 60 pixels off the indirect row, where no copy may stand. The comparisons
    // below all depend on this pixel being bare.
    const engine::Pixel background =
        shot.At(int(at(0, 0).x), int(at(0, TrialInstancers::kIndirectY).y) - 60);
    // Wraps each pixel in a picture of one by one, so that "alike" has the same tolerance as
    // ChangedPixels.
    const auto alike = [](engine::Pixel a, engine::Pixel b) {
        return ChangedPixels({1, 1, a}, {1, 1, b}) == 0;
    };
    EXPECT_FALSE(alike(pixel(0, TrialInstancers::kIndirectY), background));
    EXPECT_FALSE(alike(pixel(0, 0), background)) << "the demonstration's row";
    run.app.Tap("Move");
    // The positions asked for stay the same while the picture is new, so the old place of the
    // first copy must now show the background.
    shot = run.Shot();
    EXPECT_TRUE(alike(pixel(0, TrialInstancers::kIndirectY), background)) << "moved up";
}

// Shows that 361 markers cost one draw call: switching off the single component that draws them
// must lower the count by exactly one while more than 400 pixels change.
void CheckInstancedMarkers(SceneRun& run) {
    EXPECT_EQ(engine::SceneObject::FindAllOfType<SelectXueWeiGI>().size(), 361u);
    const engine::Picture with = run.Shot();
    // The statistics are those of the latest frame, so they are read straight after the shot,
    // before another frame runs.
    const int calls = engine::FrameStats().draw_calls;
    engine::SceneObject::FindOfType<BodyOptimize_GI>()->SetEnabled(false);
    EXPECT_GT(ChangedPixels(with, run.Shot()), 400) << "the markers";
    EXPECT_EQ(engine::FrameStats().draw_calls, calls - 1) << "all in one call";
}

// Follows one label through a flight to its target, then adds more labels and taps one. The canvas
// is shared through the singleton, and its children are addressed by index, so their order
// matters.
void CheckWorldLabels(SceneRun& run) {
    engine::SceneObject& canvas = *Singleton<IWorldSpaceFactory>::Instance()->GetCanvas();
    ASSERT_EQ(canvas.ChildCount(), 1) << "the test label";
    EXPECT_TRUE(run.app.Shows("FollowText/Name"));
    // Gives Flyer time to arrive at Taiyuan, as the distance is checked only once.
    run.app.Wait(2);
    EXPECT_LT(
        engine::Distance(run.app.Find("Flyer").Position(), run.app.Find("Taiyuan").Position()),
        0.2f);
    // Equal rotations mean that the plate lies parallel to the view, whatever its place on the
    // screen.
    EXPECT_LT(engine::Angle(run.app.Find("Plate").Rotation(),
                            engine::Camera::Main()->Object().Rotation()),
              0.1f);

    const engine::Picture before = run.Shot();
    run.app.Tap("Scatter");
    // One label was there and three are added. Child 0 is still the test label, and child 1 is the
    // first of the new ones.
    EXPECT_EQ(canvas.ChildCount(), 4);
    // Centred 80 pixels above the ball with a side of 90, the square covers 35 to 125 pixels above
    // it, so it is the name that must appear and not the ball that must change.
    EXPECT_GT(ChangedAround(before, run.Shot(), OnScreen(run, "Hegu") + engine::Vec2(0, 80)), 100);
    // The text that follows the first ball stands above that ball's scattered name.
    EXPECT_GT(engine::UiSystem::ScreenRectOf(run.app.Find("FollowText/Name"))->y,
              engine::UiSystem::ScreenRectOf(canvas.Child(1))->Max().y);
    run.app.Tap(engine::UiSystem::ScreenRectOf(*canvas.Child(1).FindChild("Button"))->Center());
    EXPECT_EQ(canvas.Child(1).FindChild("Text")->GetComponent<engine::Text>()->GetText(), "合谷");
    EXPECT_TRUE(canvas.Child(1).FindChild("Text")->ActiveSelf());
}

// Has to run before the scene is built, because the readout tested below shows what was read from
// this file. The single line maps a key to its name.
void PrepareNameTiles() {
    engine::WriteFileAtomically(engine::Folders::Current().data / "xueweiDictionary.csv",
                                "xin_shaohai,少海\n");
}

void CheckNameTiles(SceneRun& run) {
    EXPECT_EQ(engine::SceneObject::FindAllOfType<uv>().size(), 20u);
    EXPECT_EQ(run.app.TextOf("Readout"), "xueweiDictionary.csv: xin_shaohai is 少海");
    // Each copy shows its own tile, none hidden behind another.
    const engine::Picture shot = run.Shot();
    // A pixel at the left border, half way up, serves as the bare ground, so no tile may reach it.
    // Unlike the other checks, the comparison with it is exact.
    const engine::Pixel ground = shot.At(5, int(SceneRun::kMiddle.y));
    // A set drops repeated points: if two tiles stood on the same pixel, it would hold fewer than
    // 20.
    std::set<std::pair<int, int>> places;
    for (const engine::Ref<uv>& tile : engine::SceneObject::FindAllOfType<uv>()) {
        const engine::Vec2 at = OnScreen(tile->Object().Position());
        places.emplace(int(at.x), int(at.y));
        EXPECT_NE(shot.At(int(at.x), int(at.y)), ground) << "a tile at " << at.x << ", " << at.y;
    }
    EXPECT_EQ(places.size(), 20u);
}

// Looks at the untouched materials first, then taps the same button twice, once to fade and once
// to restore.
void CheckMaterialHelpers(SceneRun& run) {
    const engine::Picture opaque = run.Shot();
    const engine::Color tinted = run.ColorAt(OnScreen(run, "Tinted"));
    EXPECT_GT(tinted.r, tinted.g + 0.2f);
    // This crop is not clamped, so the shape must stand at least 20 pixels inside the picture.
    const engine::Picture detail = engine::Cropped(opaque, int(OnScreen(run, "Detailed").x) - 20,
                                                   int(OnScreen(run, "Detailed").y) - 20, 40, 40);
    // Compares the crop with a flat picture in its own centre colour. A plain surface would differ
    // in about 0 of the 1600 pixels, while a pattern differs in more than 200.
    EXPECT_GT(ChangedPixels(detail, engine::Picture(40, 40, detail.At(20, 20))), 200) << "checked";

    run.app.Tap("Fade");
    const engine::Picture faded = run.Shot();
    for (const char* shape : {"Faded", "Swapped"}) {
        EXPECT_GT(ChangedAround(opaque, faded, OnScreen(run, shape), 60), 1000) << shape;
    }
    // Tinted is the control: fading the other shapes must leave fewer than 20 of its 3600 pixels
    // changed.
    EXPECT_LT(ChangedAround(opaque, faded, OnScreen(run, "Tinted"), 60), 20);
    run.app.Tap("Fade");
    const engine::Picture again = run.Shot();
    for (const char* shape : {"Faded", "Swapped"}) {
        EXPECT_EQ(ChangedAround(opaque, again, OnScreen(run, shape), 60), 0) << shape;
    }
}

// Tests the link between toggles and factory in both directions: taps create and remove an organ,
// and an organ made in code switches its toggle on.
void CheckOrganToggles(SceneRun& run) {
    ZangFuFactory& factory = ZangFuFactory::Instance();
    run.app.Tap("eye_gan");
    EXPECT_TRUE(factory.TryGetZangfu("gan"));
    run.app.Tap("eye_gan");
    EXPECT_FALSE(factory.TryGetZangfu("gan"));
    // Called for its effect of making the organ, with no tap involved. The toggle is read only
    // after a frame has passed, in which it can catch up.
    factory.GetZangfu("fei");
    run.app.Frames();
    EXPECT_TRUE(run.app.Find("eye_fei").GetComponent<engine::Toggle>()->IsOn());

    // Sampled before the menu is used, as the reference for the colour change that QiToggle must
    // cause.
    const engine::Color gold = run.ColorAt(OnScreen(run, "PlacedOrgan"));
    run.app.Tap("Menu");
    EXPECT_EQ(run.app.TextOf("ZangfuFlyMenu/Title"), "PlacedOrgan");
    run.app.Tap("QiToggle");
    EXPECT_TRUE(StateOperator::Of(run.app.Find("PlacedOrgan"))->IsQihua());
    EXPECT_GT(glm::distance(run.ColorAt(OnScreen(run, "PlacedOrgan")), gold), 0.1f);
}

/// A point of the screen where the nearest thing is the meridian line of that group.
std::optional<engine::Vec2> OnTheLine(SceneRun& run, std::string_view group, engine::Vec2 near) {
    const engine::Collider* line = run.app.Find(group).GetComponent<engine::Collider>().Get();
    for (int dy = -30; dy <= 30; dy += 2) {
        for (int dx = -30; dx <= 30; dx += 2) {
            const engine::Vec2 point = near + engine::Vec2(dx, dy);
            const auto hit = engine::Physics::Raycast(engine::Camera::Main()->ScreenRay(point));
            if (hit && hit->collider.Get() == line) return point;
        }
    }
    return std::nullopt;
}

void CheckMeridianDoublePress(SceneRun& run) {
    EXPECT_EQ(run.app.TextOf("Readout"), "lung meridian: 0 double presses, unlit");
    // Starts from the middle of the screen, so the lung's line has to pass within 30 pixels of it
    // in each direction.
    const auto lung = OnTheLine(run, "jingxue_fei", SceneRun::kMiddle);
    ASSERT_TRUE(lung);
    run.app.DoubleTap(*lung);
    EXPECT_EQ(run.app.TextOf("Readout"), "lung meridian: 1 double presses, lit");

    const engine::SceneObject& arm = run.app.Find("jingxue_dachang");
    // Searches about one of the line's own points, because this line need not run near the middle
    // of the screen.
    const auto colon = OnTheLine(run, arm.Name(), OnScreen(run, "jingxue_dachang_shousanli"));
    ASSERT_TRUE(colon);
    run.app.DoubleTap(*colon);
    EXPECT_TRUE(arm.GetComponent<engine::Highlighter>()->Enabled());
}

// Drives the body through its toggle, then changes the body directly to see how the two get along
// when they disagree.
void CheckSkinSwitch(SceneRun& run) {
    const auto body = [] {
        // Looks the body up afresh on every call and includes inactive objects, so it is found
        // even while it is not shown.
        return engine::SceneObject::FindOfType<SelectBody>(engine::Inactive::Include);
    };
    const engine::Vec2 chest = OnScreen(run, TavelinNames::BODY_NAME) + engine::Vec2(0, 120);
    const engine::Picture opaque = run.Shot();
    run.app.Tap("SeeThrough");
    EXPECT_TRUE(body()->Transparent());
    EXPECT_GT(ChangedAround(opaque, run.Shot(), chest, 120), 2000) << "the organs show through";

    // It does not follow what is done elsewhere, and its next change still counts.
    body()->SetTransparent(false);
    run.app.Frames();
    EXPECT_TRUE(run.app.Find("SeeThrough").GetComponent<engine::Toggle>()->IsOn());
    // Toggle and body disagree at this point: on, but opaque. This tap turns the toggle off and
    // leaves the body opaque, and the next turns it on and makes the body transparent.
    run.app.Tap("SeeThrough");
    EXPECT_FALSE(body()->Transparent());
    run.app.Tap("SeeThrough");
    EXPECT_TRUE(body()->Transparent());
}

// Thresholds are fractions of the view's height, scaled so that a level changes at the same number
// of pixels on any screen, and capped at 1. At 1080 high, 0.6 * 2400 / 1080 = 1.33 becomes 1, and
// 0.3 * 2400 / 1080 = 0.67. The ball's 0.75 lies between them, which selects level 1.
void CheckLodHeights(SceneRun& run) {
    const engine::LodGroup& group = run.The<engine::LodGroup>();
    const auto thresholds = [&] {
        std::vector<float> heights;
        for (const engine::LodGroup::Level& level : group.Levels())
            heights.push_back(level.min_height);
        return heights;
    };
    const auto drawn = [&] {
        // Scales the middle to the present screen size: at 405 by 540 the point becomes (202.5,
        // 270).
        const engine::Color seen = run.ColorAt(run.kMiddle * engine::Vec2(engine::Screen::Size()) /
                                               engine::Vec2(810, 1080));
        const std::array colors{engine::theme::kJade, engine::theme::kGold, engine::theme::kAccent};
        // Each level has its own colour, listed in level order, so the index of the nearest one is
        // the level drawn. Taking the nearest leaves room for shading, which keeps the seen colour
        // from matching exactly.
        const auto nearest = std::ranges::min_element(colors, {}, [&](const engine::Color& c) {
            return glm::distance(engine::Vec3(c), engine::Vec3(seen));
        });
        return static_cast<int>(nearest - colors.begin());
    };
    // Authored as 0.6, 0.3 and 0 of a screen 2400 high; the ball is 0.75 of the view.
    EXPECT_THAT(thresholds(), ::testing::Pointwise(::testing::FloatNear(1e-4f),
                                                   std::vector{1.0f, 0.3f * 2400 / 1080, 0.0f}));
    EXPECT_EQ(group.LevelFor(*engine::Camera::Main()), 1) << "810 pixels are short of 0.6 of 2400";
    EXPECT_EQ(drawn(), 1);

    // At half the size, 0.3 * 2400 / 540 = 1.33 is capped at 1 as well, so the ball's 0.75 reaches
    // only the last level.
    run.app.Resize({405, 540});
    run.app.Frames(2);
    EXPECT_THAT(thresholds(),
                ::testing::Pointwise(::testing::FloatNear(1e-4f), std::vector{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(group.LevelFor(*engine::Camera::Main()), 2) << "405 pixels are short of 0.3 of 2400";
    EXPECT_EQ(drawn(), 2);

    // Growing back shows that scaling starts from the authored values. Scaling the capped 1
    // instead would give 1 * 540 / 1080 = 0.5 in place of 0.67.
    run.app.Resize({810, 1080});
    run.app.Frames(2);
    EXPECT_THAT(thresholds(), ::testing::Pointwise(::testing::FloatNear(1e-4f),
                                                   std::vector{1.0f, 0.3f * 2400 / 1080, 0.0f}))
        << "scaled back exactly";
}

// Constructing this constant is what registers the rows; nothing reads it afterwards. Two scenes
// share CheckGlow, so a change to that check affects both.
const SceneRows kRows{
    {"skin-switch", CheckSkinSwitch},
    {"lod-heights", CheckLodHeights},
    {"marker-looks", CheckMarkerLooks},
    {"glow", CheckGlow},
    {"border", CheckGlow},
    {"raindrops", CheckRaindrops},
    {"instancers", CheckInstancers},
    {"instanced-markers", CheckInstancedMarkers},
    {"world-labels", CheckWorldLabels},
    {"name-tiles", CheckNameTiles, PrepareNameTiles},
    {"material-helpers", CheckMaterialHelpers},
    {"organ-toggles", CheckOrganToggles},
    {"meridian-double-press", CheckMeridianDoublePress},
};

}  // namespace
}  // namespace atlas::workbench
