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

inline ::testing::AssertionResult Near(const Rect& actual, const Rect& expected) {
    const auto min = Near(Vec3(actual.Min(), 0), Vec3(expected.Min(), 0), 0.02f);
    return min ? Near(Vec3(actual.Size(), 0), Vec3(expected.Size(), 0), 0.02f) << " in size" : min;
}

inline Rect OnScreen(const ui::Builder& built) {
    return built.Frame().ScreenRect();
}

/// Collects what an event reports.
template <class T>
class Heard : public Tracked {
public:
    template <class Arg>
    explicit Heard(Event<Arg>& event) {
        event.Add(this, [this](Arg value) { m_values.push_back(value); });
    }
    /// Since it was last asked.
    std::vector<T> Take() { return std::exchange(m_values, {}); }

private:
    std::vector<T> m_values;
};

/// An overlay on a screen of 720 by 960, where a unit is a pixel, with input but no GL context.
class UiTest : public WorldTest {
protected:
    UiTest() {
        steps.input = [] {
            Keyboard::Process();
            Pointers::Process();
            UiSystem::DispatchEvents();
        };
        steps.layout = &UiSystem::UpdateLayout;
        Screen::SetSize({720, 960});
        canvas.Canvas();
    }

    void Feed(PointerInput::Kind kind, Vec2 point, std::int64_t id = Pointer::kMouse) {
        Pointers::Feed({kind, point, id, Clock::Real()});
        Frames();
    }
    void Tap(Vec2 point) {
        Feed(PointerInput::Kind::Down, point);
        Feed(PointerInput::Kind::Up, point);
    }
    void Tap(const ui::Builder& built) { Tap(UiSystem::ReachablePoint(built.Object()).value()); }
    /// In ten frames, and then it rests for so many before it lets go.
    void Drag(Vec2 from, Vec2 by, int rest = 0) {
        Feed(PointerInput::Kind::Down, from);
        for (int i = 1; i <= 10; ++i) Feed(PointerInput::Kind::Move, from + by * (i / 10.0f));
        Frames(rest);
        Feed(PointerInput::Kind::Up, from + by);
    }
    void Type(std::string text, KeyInput::Kind kind = KeyInput::Kind::Text) {
        Keyboard::Feed({.kind = kind, .text = std::move(text)});
        Frames();
    }
    void Press(Key key, bool shift = false) {
        Keyboard::Feed({.key = key, .shift = shift});
        Frames();
    }

    ui::Builder canvas{SceneObject::Create("Canvas")};
};

}  // namespace atlas
