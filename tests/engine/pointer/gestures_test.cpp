/*
 * Feeds pointer input to a scene that carries several gestures at once and checks what each of
 * them recognises. Feed only queues an input; the input step that Frames runs hands it to the
 * gestures, whose callbacks add to the fixture's counters. A test therefore chooses between Play,
 * which runs frames after each input, and Feed, which lets several pile up.
 */
#include "engine/pointer/gestures.h"

#include "support/world_test.h"

namespace atlas::engine {
namespace {

using Kind = PointerInput::Kind;

struct Gestures : WorldTest {
    Gestures() {
        steps.input = Pointers::Process;
        SceneObject& scene = SceneObject::Create("Scene");
        auto& one = scene.AddComponent<TransformGesture>(1, 1);
        auto& two = scene.AddComponent<TransformGesture>(2, 2);
        one.transformed.Add([&] { dragged += one.DeltaPosition(); });
        one.completed.Add([this] { ++drags; });
        two.transformed.Add([&] {
            // Moves and twists add up over the steps, while scales multiply.
            both = {{},
                    both.delta + two.DeltaPosition(),
                    both.scale * two.DeltaScale(),
                    both.twist + two.DeltaRotation()};
        });
        scene.AddComponent<PressGesture>().pressed.Add([this] { ++presses; });
        scene.AddComponent<LongPressGesture>().long_pressed.Add([this] { ++long_presses; });
        auto& tap = scene.AddComponent<TapGesture>();
        tap.taps_required = 2;
        tap.time_limit = 0.5f;
        tap.distance_limit_cm = 1;
        tap.tapped.Add([this] { ++double_taps; });
    }

    void Feed(Kind kind, Vec2 at, std::int64_t id = Pointer::kMouse) {
        Pointers::Feed({kind, at, id, Clock::Real()});
    }
    void Play(Kind kind, Vec2 at, std::int64_t id = Pointer::kMouse) {
        Feed(kind, at, id);
        Frames();
    }

    Vec2 dragged;
    TransformStep both;
    int drags = 0, presses = 0, long_presses = 0, double_taps = 0;
};

TEST_F(Gestures, ADragLosesNothingToItsThresholdAndASecondFingerEndsIt) {
    Play(Kind::Down, {100, 100}, 1);
    // A hundred steps of one pixel. Those spent below the drag threshold have to be made good once
    // the drag begins, or the sum would fall short of 100.
    for (int x = 101; x <= 200; ++x) Play(Kind::Move, {x, 100}, 1);
    EXPECT_EQ(dragged, Vec2(100, 0));

    Play(Kind::Down, {300, 100}, 2);
    EXPECT_EQ(drags, 1);
    // The first finger rests at (200, 100). The second goes from 100 to its right to 200 above it,
    // so the distance doubles and the direction turns by 90 degrees.
    Play(Kind::Move, {200, 300}, 2);
    EXPECT_FLOAT_EQ(both.scale, 2);
    EXPECT_FLOAT_EQ(both.twist, 90);

    Play(Kind::Up, {200, 300}, 2);
    Play(Kind::Move, {0, 0}, 1);
    // The finger left behind does not take up the old drag again, although it has moved.
    EXPECT_EQ(dragged, Vec2(100, 0));
    EXPECT_EQ(presses, 1);
}

TEST_F(Gestures, TheMouseStandsInForTwoFingersAndPressesNothing) {
    Play(Kind::OrbitDown, {100, 100});
    Play(Kind::Move, {150, 120});
    // Long enough to show that an orbit held still is no long press either.
    Wait(1.5f);
    EXPECT_EQ(both.delta, Vec2(50, 20));
    EXPECT_EQ(both.scale, 1);

    // Only queued here; the next Play processes it ahead of the release. With the control key the
    // move twists, so the delta below stays as it was.
    Pointers::Feed({.position = {100, 120}, .control_key = true});
    Play(Kind::OrbitUp, {100, 120});
    EXPECT_GT(both.twist, 0);
    Pointers::Feed({.kind = Kind::Wheel, .wheel = 1});
    Frames();
    EXPECT_GT(both.scale, 1);
    EXPECT_EQ(both.delta, Vec2(50, 20));
    EXPECT_EQ(presses + long_presses + drags, 0);
}

TEST_F(Gestures, ADoubleTapIsQuickAndClose) {
    struct Case {
        float pause, apart;
        int recognised;
    };
    // The limits are 0.5 seconds and 1 cm: the first case meets both, the second is too slow and
    // the third too far apart.
    for (const Case& c : {Case{0.2f, 10, 1}, Case{0.6f, 10, 0}, Case{0.2f, 100, 0}}) {
        // Keeps the last tap of one case from pairing with the first tap of the next.
        Wait(1);
        double_taps = 0;
        Play(Kind::Down, {});
        Play(Kind::Up, {});
        Wait(c.pause);
        Play(Kind::Down, {c.apart, 0});
        Play(Kind::Up, {c.apart, 0});
        EXPECT_EQ(double_taps, c.recognised) << c.pause << " s, " << c.apart << " px";
    }
}

TEST_F(Gestures, TapsThatArriveDuringAStallAreNeitherLostNorLong) {
    for (const Kind kind : {Kind::Down, Kind::Up, Kind::Down, Kind::Up}) Feed(kind, {5, 5});
    // Each frame claims three seconds, yet the inputs were stamped as they were fed, moments
    // apart. Timing them by frames would make the taps too slow and the presses long.
    for (int i = 0; i < 4; ++i) World::RunFrame(3, steps);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(double_taps, 1);
    EXPECT_EQ(long_presses, 0);

    Play(Kind::Down, {});
    Wait(3);
    // Holding on well past the limit still reports it once.
    EXPECT_EQ(long_presses, 1);
}

}  // namespace
}  // namespace atlas::engine
