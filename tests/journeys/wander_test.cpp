/*
 * Plays a random user against the app and checks that no callback fails and that the way home
 * still works afterwards. For each seed the test makes a new app and lets a Wanderer act until
 * enough frames have passed or something has failed. Then BackToNormal presses whatever leads back
 * until the toolbar is usable. Each action is noted before it runs, so a failure message ends with
 * the action that led to it.
 */
#include <cstdlib>
#include <deque>
#include <map>
#include <random>

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/core/system/viewer.h"
#include "engine/core/text.h"
#include "engine/media/microphone.h"
#include "engine/pointer/keyboard.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui_system.h"
#include "shell/host/switch_screen.h"
#include "shell/services/singleton.h"
#include "shell/ui/ui_manager.h"
#include "support/journey.h"

namespace atlas {
namespace {

/// How long and with which seeds: ATLAS_WANDER_FRAMES frames for each of the comma-separated
/// ATLAS_WANDER_SEEDS. The defaults make a short run for every build.
struct WanderPlan {
    // One seed and 2000 frames stand when the environment says nothing. Each variable replaces its
    // own default independently of the other.
    std::vector<unsigned> seeds{1};
    std::int64_t frames = 2000;

    static WanderPlan FromEnvironment() {
        WanderPlan plan;
        if (const char* seeds = std::getenv("ATLAS_WANDER_SEEDS")) {
            // The default seed goes first, so "3,7" runs exactly the seeds 3 and 7.
            plan.seeds.clear();
            for (const std::string& seed : engine::Split(seeds, ",")) {
                plan.seeds.push_back(static_cast<unsigned>(engine::ParseInt64(seed).value()));
            }
        }
        if (const char* frames = std::getenv("ATLAS_WANDER_FRAMES")) {
            // Calling value() makes text that is no number stop the test, where it might otherwise
            // run unnoticed with the default length.
            plan.frames = engine::ParseInt64(frames).value();
        }
        return plan;
    }
};

/// What the main toolbar offers in the scene point "Normal".
constexpr const char* kToolbar[] = {"SearchField", "VoiceButton",    "BookList",    "MenuBtn",
                                    "SkinToggle",  "OrgansButton",   "DialButton",  "NoteButton",
                                    "HelpButton",  "SettingsButton", "AvatarButton"};

/// Quits the app, which would end the run rather than test it.
constexpr const char* kQuit = "CloseScence";

// Chosen for their edges: text with and without a closing newline, a newline alone, nothing at
// all, only spaces, newlines in the middle, characters that take four bytes in UTF-8, and a line
// of thirty characters.
const char* const kTexts[] = {
    "合谷",     "少海",
    "足三里",   "太渊\n",
    "列缺\n",   "xin_shaohai\n",
    "无此穴\n", "三间",
    "\n",       "",
    "客主人\n", "𠀀𠀁",
    "💧",        "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十",
    "a\nb\nc",  "  ",
    "神门\n"};

// Upright and wide windows, down to one of 160 by 120 in which the controls have hardly any room.
const engine::IVec2 kSizes[] = {{810, 1080}, {720, 1280}, {1280, 800},
                                {300, 400},  {1080, 810}, {160, 120}};

/// Whether a press can reach the named control now: a dialog may lie over it.
bool CanPress(const AppDriver& app, std::string_view name) {
    // Being shown is not enough, as the control may be covered. Locate throws when it finds no
    // point to press, and here that exception is simply the answer no.
    if (!app.Shows(name)) return false;
    try {
        app.Locate(name);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// A person who does whatever comes to mind, as fast as the app lets them, and writes it down.
class Wanderer {
public:
    // The seed decides the draws, but many choices are made among the controls that are reachable
    // at that moment. A run therefore repeats only as long as the app answers in the same way.
    Wanderer(AppDriver& app, unsigned seed) : m_app(app), m_random(seed) {}

    void Act() {
        // The bounds are cumulative, so each action's share is the gap to the bound before it: 30
        // in 100 for tapping a control, 12 for tapping anywhere, and the remaining 13 for waiting.
        // A new action needs all later bounds moved. Typing and returning fall back to tapping a
        // control when they are impossible, which raises that share in practice.
        const int roll = Below(100);
        if (roll < 30) return TapControl();
        if (roll < 42) return TapAnywhere();
        if (roll < 50) return DragSomewhere();
        if (roll < 53) return Note("orbit", [&] { m_app.Orbit(Point(), Point(), Seconds(1)); });
        if (roll < 56) return Note("wheel", [&] { m_app.Wheel(float(Below(11)) - 5); });
        if (roll < 58) return Note("double-tap", [&] { m_app.DoubleTap(Point()); });
        if (roll < 60) return LongPress();
        if (roll < 62) return Pinch();
        if (roll < 70) return TypeSomething();
        if (roll < 74) return PressAKey();
        if (roll < 83) return Return();
        if (roll < 85) return ResizeTo(kSizes[Below(std::size(kSizes))]);
        if (roll < 87) return Turn();
        // One wait in ten may last up to 20 seconds, long enough for slow things to happen; the
        // others stay within two.
        Note("wait", [&] { m_app.Wait(Below(10) == 0 ? Seconds(20) : Seconds(2)); });
    }

    /// The latest actions, oldest first.
    std::string Log() const { return engine::Join({m_log.begin(), m_log.end()}, "\n"); }

    template <class F>
    void Note(std::string what, F act) {
        // Written before the action runs, with the frame at which it starts. If the action throws
        // or makes a callback fail, it is already the last entry of the log.
        m_log.push_back(fmt::format("{:>7} {}", engine::Clock::Frame(), what));
        // Adding comes first, so the 41st entry pushes out the oldest and 40 remain.
        if (m_log.size() > kLogLength) m_log.pop_front();
        act();
    }

    // Public, since the way back to "Normal" also resizes and wants that in the same log.
    void ResizeTo(engine::IVec2 size) {
        Note(fmt::format("resize {}x{}", size.x, size.y), [&] { m_app.Resize(size); });
    }

private:
    static constexpr std::size_t kLogLength = 40;

    // Gives 0 to bound - 1. The bound must not be zero, so callers make sure that there is
    // something to choose from.
    int Below(std::size_t bound) { return static_cast<int>(m_random() % bound); }
    float Seconds(float longest) {
        return std::uniform_real_distribution<float>(0, longest)(m_random);
    }
    engine::Vec2 Point() {
        // A braced list is evaluated from left to right, so x is always drawn before y and a seed
        // gives the same points.
        return {
            std::uniform_real_distribution<float>(0, float(engine::Screen::Width()))(m_random),
            std::uniform_real_distribution<float>(0, float(engine::Screen::Height()))(m_random)};
    }

    using Reachable = std::map<std::string, engine::Vec2>;

    /// Every control, list row and panel that a press can reach now, by path.
    static Reachable ReachableControls() {
        // A map sorts by path, so a draw picks by name and not by the order in which the scene
        // holds its objects.
        Reachable reachable;
        for (const engine::Ref<engine::SceneObject>& root : engine::SceneObject::Roots()) {
            root->Visit([&](engine::SceneObject& object) {
                if (!object.Active()) return false;
                const auto handles = [](const engine::Ref<engine::Component>& c) {
                    // The handlers are interfaces that a component may implement beside its own
                    // base, hence the cast across to them. One such component is enough to make
                    // the object worth a tap.
                    return dynamic_cast<const engine::PressHandler*>(c.Get()) ||
                           dynamic_cast<const engine::DragHandler*>(c.Get());
                };
                // The quit button is left out here, so TapControl can't choose it.
                if (object.Name() != kQuit &&
                    std::ranges::any_of(object.GetComponents<engine::Component>(), handles)) {
                    // There is no point when the object is wholly covered. If two objects share a
                    // path, the first one found keeps the entry.
                    if (const auto point = engine::UiSystem::ReachablePoint(object)) {
                        reachable.emplace(object.FullPath(), *point);
                    }
                }
                return true;
            });
        }
        return reachable;
    }

    /// Often follows through what the tap brought up, such as a list's rows or a dialog.
    void TapControl() {
        // The first tap chooses among everything reachable, and each later one only among what the
        // tap before it added. With A and B reachable, a tap on A that opens a list with the rows
        // C and D leaves C and D as the next choices. The chain ends after four taps, when nothing
        // new appears, or by chance.
        Reachable before = ReachableControls();
        Reachable choices = before;
        for (int depth = 0; depth < 4 && !choices.empty(); ++depth) {
            // Both names refer into the map, so they may be used only until it is cleared below.
            const auto& [path, point] = *std::next(choices.begin(), Below(choices.size()));
            Note("tap " + path, [&, point = point] { m_app.Tap(point); });
            // Stops after one tap in three, which leaves dialogs and lists open for whatever
            // action comes next.
            if (Below(3) == 0) return;
            Reachable after = ReachableControls();
            choices.clear();
            for (const auto& entry : after) {
                if (!before.contains(entry.first)) choices.insert(entry);
            }
            // Becomes the new basis for comparison, so controls that were already there are not
            // offered again in the next round.
            before = std::move(after);
        }
        // With nothing to press, a tap at a random point still makes time pass and may bring
        // something back.
        if (before.empty()) TapAnywhere();
    }

    void TapAnywhere() {
        const engine::Vec2 point = Point();
        Note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y), [&] { m_app.Tap(point); });
    }

    void DragSomewhere() {
        const engine::Vec2 from = Point(), to = Point();
        // Drawn before the note, so the log holds the very numbers that the drag uses.
        const float seconds = Seconds(1.5f);
        Note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", from.x, from.y, to.x, to.y,
                         seconds),
             [&] { m_app.Drag(from, to, seconds); });
    }

    void LongPress() {
        const engine::Vec2 point = Point();
        Note(fmt::format("long press {:.0f} {:.0f}", point.x, point.y), [&] {
            // Holds the finger still for 1.2 seconds, then gives the app time to settle after the
            // release.
            m_app.Press(point);
            m_app.Wait(1.2f);
            m_app.Release(point);
            m_app.Wait(engine::Driver::kSettleSeconds);
        });
    }

    /// Two fingers that come down, spread or close, and lift in either order.
    void Pinch() {
        // Finger 0 goes from a to c and finger 1 from b to d. The points are independent, so the
        // fingers may spread, close or cross.
        const engine::Vec2 a = Point(), b = Point(), c = Point(), d = Point();
        Note("two fingers", [&] {
            m_app.Press(a, 0);
            m_app.Frames();
            m_app.Press(b, 1);
            // The frame is advanced in the loop's step, after both fingers have moved, so they
            // move within the same frame. At step 20 the fraction is 1, which puts them exactly on
            // c and d.
            for (int step = 1; step <= 20; ++step, m_app.Frames()) {
                m_app.MoveTo(engine::Lerp(a, c, step / 20.0f), 0);
                m_app.MoveTo(engine::Lerp(b, d, step / 20.0f), 1);
            }
            // Point and finger number are chosen by the same flag, so each finger lifts where it
            // stopped. The second one follows up to nine frames later.
            const bool first_up = Below(2) == 0;
            m_app.Release(first_up ? c : d, first_up ? 0 : 1);
            m_app.Frames(Below(10));
            m_app.Release(first_up ? d : c, first_up ? 1 : 0);
            m_app.Wait(engine::Driver::kSettleSeconds);
        });
    }

    void TypeSomething() {
        // Text needs a field that has the keyboard; without one the turn goes to a tap, which may
        // well open one.
        if (!engine::Keyboard::TextField()) return TapControl();
        const std::string text = kTexts[Below(std::size(kTexts))];
        // Newlines are written out as \n, so that every action stays on one line of the log.
        Note("type " + engine::ReplaceAll(text, "\n", "\\n"), [&] { m_app.Type(text); });
    }

    void PressAKey() {
        const std::pair<engine::Key, const char*> keys[] = {{engine::Key::Return, "Return"},
                                                            {engine::Key::Escape, "Escape"},
                                                            {engine::Key::Backspace, "Backspace"}};
        const auto& [key, name] = keys[Below(std::size(keys))];
        Note(std::string("key ") + name, [&, key = key] { m_app.PressKey(key); });
    }

    void Return() {
        if (!CanPress(m_app, "retBtn")) return TapControl();
        Note("return", [&] { m_app.Tap("retBtn"); });
    }

    void Turn() {
        const engine::Ref<SwitchScreen> screen = engine::SceneObject::FindOfType<SwitchScreen>();
        // Without a SwitchScreen in the scene nothing happens, and nothing is noted either.
        if (!screen) return;
        const bool landscape = Below(2) == 0;
        Note(landscape ? "landscape" : "portrait",
             [&] { landscape ? screen->Landscape() : screen->Portrait(); });
    }

    AppDriver& m_app;
    std::mt19937 m_random;
    std::deque<std::string> m_log;
};

class Wander : public CountsFailures {
protected:
    /// Free of controls and, from the first view, of the figure.
    static constexpr engine::Vec2 kBackdrop{200, 130};

    Wander() {
        engine::Microphone::UseStandIn(microphone);
        engine::Viewer::UseProgram("");
    }

    static std::optional<std::string> ScenePoint() {
        return Singleton<IUIManager>::Instance()->CurrentScenePoint();
    }

    /// What is wrong with the toolbar, or nothing when every part of it can be pressed and the
    /// help opens and closes by it.
    static std::string Unusable(AppDriver& app) {
        // An empty scene point also differs from "Normal" and is reported as "none".
        if (ScenePoint() != "Normal") return "the scene point is " + ScenePoint().value_or("none");
        if (app.Shows("retBtn")) return "the return button still shows";
        // Locate throws for a control that can't be pressed, and its message becomes the result.
        // The whole bar is examined before the first tap, because the help itself could cover
        // something.
        for (const char* name : kToolbar) {
            try {
                app.Locate(name);
            } catch (const std::exception& e) {
                return e.what();
            }
        }
        // This check acts on the app: it opens the help and closes it again, so on success the
        // screen is as it was before.
        app.Tap("HelpButton");
        if (!app.Shows("HelpPane")) return "the help does not open";
        app.Tap("HelpClose");
        if (app.Shows("HelpPane")) return "the help does not close";
        return "";
    }

    /// The cross or the cancel button of a dialog or a panel, where one can be pressed.
    static std::optional<std::pair<std::string, engine::Vec2>> ACloser() {
        std::optional<std::pair<std::string, engine::Vec2>> found;
        for (const engine::Ref<engine::SceneObject>& root : engine::SceneObject::Roots()) {
            root->Visit([&](engine::SceneObject& object) {
                const std::string& name = object.Name();
                // Names ending in "Close" count as well as three exact ones, so "HelpClose" and
                // "SettingsClose" both match.
                const bool closes = (name.ends_with("Close") || name == "close" || name == "no" ||
                                     name == "ButtonCancel");
                // Only the first match is kept; the rest of the walk changes nothing.
                if (!found && closes && object.Active()) {
                    if (const auto point = engine::UiSystem::ReachablePoint(object)) {
                        found.emplace(object.FullPath(), *point);
                    }
                }
                return object.Active();
            });
        }
        return found;
    }

    /// A stuck screen is one from which, at the first size, neither the return button, nor a
    /// dialog's cross or cancel button, nor Escape, nor a press on the backdrop leads back to
    /// "Normal" with a usable toolbar within so many tries.
    static std::string BackToNormal(AppDriver& app, Wanderer& wanderer) {
        constexpr int kTries = 30;
        wanderer.ResizeTo({810, 1080});
        // First-use tips stand over the toolbar for a while.
        app.Wait(8);
        for (int tries = 0; tries < kTries; ++tries) {
            // The order matters: the first two conditions only look, while Unusable taps the help
            // button and so runs only when the screen already seems to be home.
            if (ScenePoint() == "Normal" && !app.Shows("retBtn") && Unusable(app).empty()) {
                return "";
            }
            // The surest way comes first: the return button, then a dialog's own closer. Only when
            // neither can be pressed do Escape and the backdrop take turns, with Escape on even
            // tries and the backdrop on odd ones.
            if (CanPress(app, "retBtn")) {
                wanderer.Note("return", [&] { app.Tap("retBtn"); });
            } else if (const auto closer = ACloser()) {
                wanderer.Note("tap " + closer->first, [&] { app.Tap(closer->second); });
            } else if (tries % 2 == 0) {
                wanderer.Note("key Escape", [&] { app.PressKey(engine::Key::Escape); });
            } else {
                wanderer.Note("tap the backdrop", [&] { app.Tap(kBackdrop); });
            }
        }
        // The last action has not been judged yet, so the final word comes from one more check. It
        // is empty if that action did lead home.
        return Unusable(app);
    }

    std::shared_ptr<engine::Microphone> microphone = std::make_shared<engine::Microphone>();
};

TEST_F(Wander, RandomTapsDragsTextAndTurnsThrowNothingAndEndWhereReturnLeadsHome) {
    const WanderPlan plan = WanderPlan::FromEnvironment();
    for (const unsigned seed : plan.seeds) {
        // Each seed starts with an empty folder and a new app, so no state passes from one to the
        // next. The folder is declared first and therefore outlives the app that writes to it.
        const engine::TemporaryFolder data;
        AppDriver app({.data_dir = data.Get()});
        app.Ready();
        Wanderer wanderer(app, seed);
        // Counted from the moment the app is ready, so the start doesn't use up any of the planned
        // frames.
        const std::int64_t end = engine::Clock::Frame() + plan.frames;
        while (engine::Clock::Frame() < end && engine::CallbackFailures() == 0) wanderer.Act();
        // The loop has stopped at the first failure, so the log still ends with its cause. This
        // ends the whole test, later seeds included.
        ASSERT_EQ(engine::CallbackFailures(), 0) << "seed " << seed << ", lately:\n"
                                                 << wanderer.Log();

        const std::string stuck = BackToNormal(app, wanderer);
        // A stuck screen is only an EXPECT, so the remaining seeds still run.
        EXPECT_EQ(stuck, "") << "seed " << seed << ", lately:\n" << wanderer.Log();
        // Asked again, because the presses on the way back can make callbacks fail too.
        ASSERT_EQ(engine::CallbackFailures(), 0) << "seed " << seed << ", lately:\n"
                                                 << wanderer.Log();
        fmt::print("seed {}: {} frames\n", seed, engine::Clock::Frame());
    }
}

}  // namespace
}  // namespace atlas
