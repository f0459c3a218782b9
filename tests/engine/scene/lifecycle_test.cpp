/*
 * Checks the order and the rules by which the world wakes, runs, copies and destroys objects, and
 * how routines, timers, workers and tweens fit into its frames. Components and callbacks write
 * what happens to them into one shared log; a test moves the world on by hand and compares what
 * was logged since it last looked. Reading the log empties it, so the expectations of a test
 * depend on their order.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/async/workers.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "support/world_test.h"

namespace atlas::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> g_heard;

// Leaves the log empty. A call whose result is dropped serves to forget what the setup wrote.
std::vector<std::string> Heard() {
    return std::exchange(g_heard, {});
}

// Logs each callback under its tag. The other fields are there for the tests of copying and
// destruction: handles to a partner and to objects, and an event with listeners.
struct Witness : Component {
    explicit Witness(std::string tag) : tag(std::move(tag)) {}

    void Awake() override { Say("awake"); }
    void OnEnable() override { Say("enable"); }
    void Start() override { Say("start"); }
    void Update() override { Say("update"); }
    void OnDisable() override { Say("disable"); }
    // Reads the partner's tag while being destroyed, which shows whether a partner dying in the
    // same pass is still whole.
    void OnDestroy() override { Say(partner ? "destroy beside " + partner->tag : "destroy"); }
    void Say(const std::string& what) { g_heard.push_back(tag + " " + what); }

    std::string tag;
    Ref<Witness> partner;
    std::vector<Ref<SceneObject>> known;
    Event<> pinged;
};

// Owns routines and timers without adding lines of its own to the log.
struct Quiet : Component {};

struct Late : Component {
    void LateUpdate() override { g_heard.push_back("late update"); }
};

Routine DestroyAtTheEnd(Ref<Witness> doomed) {
    co_await EndOfFrame{};
    Destroy(doomed);
}

// Says the words after each wait, not before the first. They are taken by value because the
// routine outlives the call that made it.
template <class Wait>
Routine SayAfter(Wait wait, std::string what, int times = 1) {
    while (times-- > 0) {
        co_await wait;
        g_heard.push_back(what);
    }
}

struct Scene : WorldTest {
    // The log is global, so what an earlier test left in it must go.
    Scene() { g_heard.clear(); }
};

TEST_F(Scene, AFrameRunsInItsOrder) {
    SceneObject& object = SceneObject::Create("o");
    Witness& a = object.AddComponent<Witness>("a");
    // Waking and enabling happen inside AddComponent itself; the start waits for a frame.
    EXPECT_THAT(Heard(), ElementsAre("a awake", "a enable"));

    // Asked for twice, so that it is heard at the end of both frames below.
    a.StartRoutine(SayAfter(EndOfFrame{}, "end of frame", 2));
    a.StartRoutine(SayAfter(NextFrame{}, "routine"));
    a.After(0, [] { g_heard.push_back("delayed call"); });
    object.AddComponent<Late>();
    Workers::Post([] { g_heard.push_back("posted"); });
    Tween().OnComplete([] { g_heard.push_back("tween"); }).Play(object);
    Ref<Witness> b;
    // Adds components in the middle of a frame, after the starts of those already there.
    steps.input = [&] {
        b = object.AddComponent<Witness>("b");
        Destroy(object.AddComponent<Witness>("c"));
    };
    steps.layout = [] { g_heard.push_back("layout"); };
    steps.draw = [] { g_heard.push_back("draw"); };
    Frames();
    // b and c wake at once during input but miss this frame's updates, and start only after the
    // late updates. c still gets its start although it was already marked for destruction, and
    // goes before the layout.
    EXPECT_THAT(Heard(), ElementsAre("posted", "a start", "b awake", "b enable", "c awake",
                                     "c enable", "a update", "routine", "delayed call", "tween",
                                     "late update", "b start", "c start", "c disable", "c destroy",
                                     "layout", "draw", "end of frame"));
    // Otherwise the input step would add another b and c in the second frame.
    steps = {};
    // Marked at the end of the frame, b is gone before that same frame is over.
    a.StartRoutine(DestroyAtTheEnd(b));
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("a update", "b update", "late update", "end of frame",
                                     "b disable", "b destroy"));
}

struct Timed : Component {
    void Update() override { seen.push_back(Clock::Now()); }
    std::vector<float> seen;
};

// Shares the list with the test, so that it lives as long as either needs it.
Routine NoteTimeAtTheEnd(std::shared_ptr<std::vector<float>> seen) {
    co_await EndOfFrame{};
    seen->push_back(Clock::Now());
}

TEST_F(Scene, GameTimeStandsStillWithinAFrameAndAStallCostsItOneCappedStep) {
    Timed& timed = SceneObject::Create("o").AddComponent<Timed>();
    // Lets the component start and update once before the stall.
    Frames();
    const auto at_end = std::make_shared<std::vector<float>>();
    timed.StartRoutine(NoteTimeAtTheEnd(at_end));
    const float game = Clock::Now();
    const double real = Clock::Real();

    // The clock on the wall moves on during the frame; game time must not.
    steps.input = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
    // Passes a frame of 2.5 s: game time goes on by the longest step only, real time by all of it.
    // The bound of 1e-9 shows that real time here follows the number passed in and not the 5 ms of
    // sleep.
    World::RunFrame(2.5, steps);
    EXPECT_FLOAT_EQ(Clock::Delta(), Clock::kLongestStep);
    EXPECT_NEAR(Clock::Now() - game, Clock::kLongestStep, 1e-5f);
    EXPECT_NEAR(Clock::Real() - real, 2.5, 1e-9) << "real time keeps the whole stall";
    ASSERT_EQ(at_end->size(), 1u);
    // Compared exactly, since the update and the end of the frame must read the very same time.
    EXPECT_EQ(timed.seen.back(), at_end->front());
}

TEST_F(Scene, AnInactiveObjectWakesOnActivationAndStartsInOrderOfAddition) {
    SceneObject& root = SceneObject::Create("root");
    root.SetActive(false);
    root.AddChild("child").AddComponent<Witness>("first");
    root.AddComponent<Witness>("second");
    // Wakes with the others but is never enabled, so it neither starts nor updates.
    root.AddComponent<Witness>("off").SetEnabled(false);
    Frames();
    EXPECT_THAT(Heard(), IsEmpty());
    // The child is inactive only through its parent, which is enough for a plain search to pass it
    // over.
    EXPECT_FALSE(SceneObject::Find("child"));
    EXPECT_TRUE(SceneObject::Find("root/child", Inactive::Include));

    root.SetActive(true);
    // Waking goes from parent to child, so the root's components come before the child's although
    // "first" was added earliest. The starts below follow the order of addition instead.
    EXPECT_THAT(Heard(), ElementsAre("second awake", "second enable", "off awake", "first awake",
                                     "first enable"));
    Frames();
    EXPECT_THAT(Heard(),
                ElementsAre("first start", "second start", "first update", "second update"));
}

TEST_F(Scene, DestructionIsDeferredAndSiblingsAreWholeMeanwhile) {
    const Ref<SceneObject> object = SceneObject::Create("o");
    Witness& a = object->AddComponent<Witness>("a");
    Witness& b = object->AddChild("child").AddComponent<Witness>("b");
    a.partner = b;
    b.partner = a;
    Frames();
    // Asking twice, and for a part of what is already going, must still lead to one disable and
    // one destroy for each.
    Destroy(object);
    Destroy(object);
    Destroy(b);
    EXPECT_TRUE(object);
    Heard();
    Frames();
    // Both still update in the frame that destroys them. Every disable comes before the first
    // destroy, so each finds its partner whole.
    EXPECT_THAT(Heard(), ElementsAre("a update", "b update", "a disable", "b disable",
                                     "a destroy beside b", "b destroy beside a"));
    EXPECT_FALSE(object);
    // A handle to a destroyed object throws when used, rather than reaching into freed memory.
    EXPECT_THROW(object->Name(), std::logic_error);
}

TEST_F(Scene, AHandlerMayDestroyTheOwnerOfItsEvent) {
    const Ref<Witness> a = SceneObject::Create("o").AddComponent<Witness>("a");
    int later = 0;
    // Destroys the event's owner, and with it the event, while it is being fired.
    a->pinged.Add([&] { DestroyNow(a->Object()); });
    // Bound to the component that the first handler destroys, so it must be skipped; the last
    // handler has no owner and still runs.
    a->pinged.Add(a.Get(), [] { ADD_FAILURE() << "a dead listener was called"; });
    a->pinged.Add([&] { ++later; });
    a->pinged.Fire();
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(a);
}

// Counts on resuming, not on starting, so two frames make two ticks.
Routine Hold(std::shared_ptr<int> ticks) {
    for (;; ++*ticks) co_await NextFrame{};
}

// Puts a second routine around the first, so that ending it has to unwind both.
Routine HoldThrough(std::shared_ptr<int> ticks) {
    co_await Hold(ticks);
}

TEST_F(Scene, ARoutineEndsAndUnwindsWithItsOwner) {
    // Disabling the component leaves its routine running. Deactivating the object ends it for
    // good, even when the object is active again at once.
    const std::pair<void (*)(Quiet&), bool> cases[] = {
        {[](Quiet& q) { q.SetEnabled(false); }, true},
        {[](Quiet& q) { q.Object().SetActive(false), q.Object().SetActive(true); }, false},
        {[](Quiet& q) { DestroyNow(q); }, false},
        {[](Quiet& q) { DestroyNow(q.Object()); }, false},
    };
    for (const auto& [act, survives] : cases) {
        const auto ticks = std::make_shared<int>();
        Quiet& owner = SceneObject::Create("o").AddComponent<Quiet>();
        const RoutineHandle handle = owner.StartRoutine(HoldThrough(ticks));
        Frames(2);
        act(owner);
        Frames(2);
        // Two ticks come before the act, and two more only if the routine lives on.
        EXPECT_EQ(*ticks, survives ? 4 : 2);
        EXPECT_EQ(handle.Running(), survives);
        // The routines hold copies of the pointer, so a count of one proves that they have been
        // destroyed and not merely stopped.
        EXPECT_EQ(ticks.use_count() > 1, survives);
    }
}

Routine HideOwner(Ref<SceneObject> owner) {
    co_await Seconds{0.5};
    owner->SetActive(false);
    g_heard.push_back("ran on");
    co_await NextFrame{};
    g_heard.push_back("too far");
}

// The routine ends with its owner's deactivation, but not in the middle of a stretch: it says "ran
// on" and is never resumed from the wait after that.
TEST_F(Scene, ARoutineThatDeactivatesItsOwnerRunsToItsNextWait) {
    SceneObject& object = SceneObject::Create("o");
    object.AddComponent<Quiet>().StartRoutine(HideOwner(object));
    // Half a second is 30 frames, so 29 pass in silence and the next one is heard.
    Frames(29);
    EXPECT_THAT(Heard(), IsEmpty());
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("ran on"));
    Frames(3);
    EXPECT_THAT(Heard(), IsEmpty());
}

Task<int> Doubled(Future<int> input) {
    const int value = co_await input;
    co_return 2 * value;
}

TEST_F(Scene, ResultsAndFailuresOfWorkersReachWaitingTasks) {
    // The worker's 5 is doubled to 10 by the inner task and to 20 by the outer one. Frames must
    // run for the results to reach the tasks.
    const Future<int> good = Spawn(Doubled(Spawn(Doubled(Workers::Run([] { return 5; })))));
    const Future<int> bad =
        Spawn(Doubled(Workers::Run([]() -> int { throw std::runtime_error("no"); })));
    while (Workers::Busy()) Frames();
    ASSERT_TRUE(good.Done() && bad.Done());
    EXPECT_EQ(good.Get(), 20);
    // What was thrown on the worker passes through the waiting task and comes out at Get.
    EXPECT_THROW(bad.Get(), std::runtime_error);
}

TEST_F(Scene, AThrowingCallbackIsCountedAndTheFrameGoesOn) {
    const LogCapture log;
    Quiet& owner = SceneObject::Create("o").AddComponent<Quiet>();
    int calls = 0;
    owner.After(0, [] { throw std::runtime_error("broken"); });
    // Calls at 0.25, 0.5, 0.75 and 1 s make four, none of them lost to the failure of the other
    // timer.
    owner.Every(0.25f, 0.25f, [&] { ++calls; });
    Wait(1);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(log.Contains("broken"));
    // Declares the one failure that this test causes on purpose.
    expected_failures = 1;
}

TEST_F(Scene, ALiveCopyReaimsInnerHandlesAndDropsListeners) {
    SceneObject& outside = SceneObject::Create("outside");
    SceneObject& source = SceneObject::Create("source");
    Witness& a = source.AddComponent<Witness>("a");
    a.partner = source.AddChild("child").AddComponent<Witness>("b");
    // One handle points out of the tree to be copied and one into it, since the two are treated
    // differently.
    a.known = {outside, source.Child(0)};
    a.pinged.Add([] {});
    // Changed after construction, so the copy must take the present value and not the one the
    // component was made with.
    a.tag = "changed";
    Heard();

    SceneObject& copy = Instantiate(source, outside);
    EXPECT_THAT(Heard(), ElementsAre("changed awake", "changed enable", "b awake", "b enable"));
    const Ref<Witness> twin = copy.GetComponent<Witness>();
    // The partner lay within the source, so the twin's handle leads to the copied child; the
    // handle to the outside object stays as it was.
    EXPECT_EQ(&twin->partner->Object(), &copy.Child(0));
    EXPECT_THAT(twin->known,
                ElementsAre(Ref<SceneObject>(outside), Ref<SceneObject>(copy.Child(0))));
    EXPECT_TRUE(twin->pinged.Empty());
    // Copying must leave the source's own handles alone.
    EXPECT_EQ(&a.partner->Object(), &source.Child(0));
}

// Copying a live object drops its listeners, but a template with a listener throws. Registering it
// is accepted; the refusal comes when it is instantiated.
TEST_F(Scene, ATemplateThatHoldsALiveHandlerRefusesToBeCopied) {
    Templates::Register("parts/heard", [](SceneObject& root) {
        root.AddComponent<Witness>("t").pinged.Add([] {});
    });
    Templates::Register("parts/quiet", [](SceneObject& root) { root.AddComponent<Witness>("q"); });
    EXPECT_THROW(Templates::Instantiate("parts/heard"), std::logic_error);
    EXPECT_NO_THROW(Templates::Instantiate("parts/quiet"));
}

TEST_F(Scene, AHeldSceneWaitsThenWakesWholeBeforeItStarts) {
    Templates::Register("parts/one", [](SceneObject& root) { root.AddComponent<Witness>("t"); });
    const auto build = [](SceneObject& holder) {
        Templates::Instantiate("parts/one", holder);
        holder.AddChild("two").AddComponent<Witness>("u");
        g_heard.push_back("built");
    };
    Scenes::Register({"next", build, {[] {}, [] {}, [] {}}});
    const Ref<SceneObject> old = SceneObject::Create("old"), kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();

    const auto load = Scenes::LoadInBackground(0);
    // Holds the scene back once it is loaded, so the old one lives on until activation is allowed.
    load->AllowActivation(false);
    while (Workers::Busy()) Frames();
    EXPECT_EQ(load->Progress(), SceneLoad::kLoaded);
    EXPECT_TRUE(old);

    load->AllowActivation(true);
    Frames();
    // "built" comes before any waking: components added while a scene is being built do not wake
    // inside AddComponent, but together once it is whole. They start and update in the same frame.
    EXPECT_THAT(Heard(), ElementsAre("built", "t awake", "t enable", "u awake", "u enable",
                                     "t start", "u start", "t update", "u update"));
    // What was not kept is gone, and the template's object bears the last part of its path as its
    // name.
    EXPECT_TRUE(!old && kept && SceneObject::Find("/one"));
}

TEST_F(Scene, PosesFollowParentsAndNeverTakeANaN) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = parent.AddChild("child");
    child.SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(Near(child.Position(), {0, 0, 1}));
    parent.SetLocalScale(Vec3(2));
    parent.Rotate(Euler(0, 90, 0));
    // The parent doubles (0, 0, 1) to (0, 0, 2), and its quarter turn about y carries that to (2,
    // 0, 0).
    EXPECT_TRUE(Near(child.Position(), {2, 0, 0}));

    // Leaving the parent keeps the pose in the world, including the turn and the doubled scale.
    child.SetParent(nullptr);
    child.SetPosition(Vec3(std::nanf("")));
    EXPECT_TRUE(Near(child.Position(), {2, 0, 0}));
    EXPECT_TRUE(Near(child.Forward(), kRight));
    // From the child at (2, 0, 0) the point lies 2 ahead, which its scale of 2 makes 1 along its
    // own z.
    EXPECT_TRUE(Near(child.ToLocal({4, 0, 0}), {0, 0, 1}));
}

// The second step must start from 5, where the first ends, and not from the scale the object had
// when the tween was built. Halfway from 5 back to 1, at 1.5 s, is 3.
TEST_F(Scene, TweenStepsBeginFromWhereTheLastEnded) {
    SceneObject& object = SceneObject::Create("o");
    const TweenHandle tween = Tween()
                                  .Append(ScaleTo(object, Vec3(5), 1, Ease::Linear))
                                  .Append(ScaleTo(object, Vec3(1), 1, Ease::Linear))
                                  .Insert(0, MoveTo(object, {4, 0, 0}, 2))
                                  .Play(object);
    Wait(1.5f);
    EXPECT_TRUE(Near(object.LocalScale(), Vec3(3)));
    Wait(0.5f);
    // Compared exactly: a finished tween sits on its target and not merely near it.
    EXPECT_EQ(object.Position(), Vec3(4, 0, 0));
    EXPECT_FALSE(tween.Playing());
}

}  // namespace
}  // namespace atlas::engine
