/*
 * Lets tests drive the user interface with made-up input. UiTest hooks input and layout into the
 * frame steps of its world; its helpers feed an event and run frames, so a test can check the
 * outcome straight after the call. Heard gathers what events report, while OnScreen and Near serve
 * to compare where things stand.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/pointer/pointers.h"
#include "engine/ui/builder.h"
#include "engine/ui/ui_system.h"
#include "support/world_test.h"

namespace atlas {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compares the lower corners first and the sizes only if those agree, each within 0.02. The ending
// "in size" tells which of the two was off.
inline ::testing::AssertionResult Near(const engine::Rect& actual, const engine::Rect& expected) {
    const auto min = Near(engine::Vec3(actual.Min(), 0), engine::Vec3(expected.Min(), 0), 0.02f);
    return min ? Near(engine::Vec3(actual.Size(), 0), engine::Vec3(expected.Size(), 0), 0.02f)
                     << " in size"
               : min;
}

inline engine::Rect OnScreen(const engine::ui::Builder& built) {
    return built.Frame().ScreenRect();
}

/// Collects what an event reports.
template <class T>
class Heard : public engine::Tracked {
public:
    template <class Arg>
    explicit Heard(engine::Event<Arg>& event) {
        event.Add(this, [this](Arg value) { m_values.push_back(value); });
    }
    /// Since it was last asked.
    std::vector<T> Take() { return std::exchange(m_values, {}); }

private:
    // Take leaves this empty, so a second Take without new events returns nothing.
    std::vector<T> m_values;
};

/// An overlay on a screen of 720 by 960, where a unit is a pixel, with input but no GL context.
class UiTest : public WorldTest {
protected:
    UiTest() {
        // Keys and pointers are processed first, so the dispatch works with the input of the same
        // frame.
        steps.input = [] {
            engine::Keyboard::Process();
            engine::Pointers::Process();
            engine::UiSystem::DispatchEvents();
        };
        steps.layout = &engine::UiSystem::UpdateLayout;
        engine::Screen::SetSize({720, 960});
        canvas.Canvas();
    }

    // Runs a frame for each event, so the press and the release of a Tap fall into different
    // frames.
    void Feed(engine::PointerInput::Kind kind, engine::Vec2 point,
              std::int64_t id = engine::Pointer::kMouse) {
        engine::Pointers::Feed({kind, point, id, engine::Clock::Real()});
        Frames();
    }
    void Tap(engine::Vec2 point) {
        Feed(engine::PointerInput::Kind::Down, point);
        Feed(engine::PointerInput::Kind::Up, point);
    }
    void Tap(const engine::ui::Builder& built) {
        Tap(engine::UiSystem::ReachablePoint(built.Object()).value());
    }
    /// In ten frames, and then it rests for so many before it lets go.
    void Drag(engine::Vec2 from, engine::Vec2 by, int rest = 0) {
        Feed(engine::PointerInput::Kind::Down, from);
        for (int i = 1; i <= 10; ++i)
            Feed(engine::PointerInput::Kind::Move, from + by * (i / 10.0f));
        // The tenth step has already reached the end point, so neither the rest nor the release
        // adds movement.
        Frames(rest);
        Feed(engine::PointerInput::Kind::Up, from + by);
    }
    void Type(std::string text, engine::KeyInput::Kind kind = engine::KeyInput::Kind::Text) {
        engine::Keyboard::Feed({.kind = kind, .text = std::move(text)});
        Frames();
    }
    void Press(engine::Key key, bool shift = false) {
        engine::Keyboard::Feed({.key = key, .shift = shift});
        Frames();
    }

    engine::ui::Builder canvas{engine::SceneObject::Create("Canvas")};
};

}  // namespace atlas
