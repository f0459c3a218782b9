/*
 * Queues raw pointer input and turns it, once a frame, into a list of pointers that are down, a
 * list of changes and events. Process clears the last frame's values, lets an Intake take inputs
 * from the front of the queue until one has to wait, and then has it announce the result. Taking
 * fires no events, so listeners see the frame's input complete. Mouse orbiting and the wheel
 * become transform steps on the side, which stand in for two fingers.
 */
#include "engine/pointer/pointers.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/core/lifetime/statics.h"
#include "engine/core/redraw.h"

namespace atlas::engine {
namespace {

/// About what two fingers spread in one frame.
constexpr float kPinchPerNotch = 1.03f;
constexpr float kTwistDegreesPerPixel = 0.3f;

using Phase = PointerChange::Phase;
using Kind = PointerInput::Kind;

struct State {
    std::deque<PointerInput> inbox;
    std::vector<Pointer> down;
    std::vector<PointerChange> changes;
    Vec2 last_seen, mouse;
    bool is_mouse = true, orbiting = false;
    double event_time = 0;
    float wheel = 0;
    std::uint64_t fed = 0;

    Event<std::span<const Pointer>> pressed, moved, released;
    Event<const TransformStep&> mouse_transformed;
    Event<> mouse_transform_ended;
};
Static<State> g_state;

/// What one frame takes from the inbox.
class Intake {
public:
    /// False if the input has to wait for the next frame.
    bool Take(const PointerInput& input) {
        const bool ends_or_begins = input.kind == Kind::Down || input.kind == Kind::OrbitDown;
        // Once something has ended in this frame, a new beginning waits, so that the announced
        // order, presses before releases, stays true to the input.
        if (m_released.size() + m_orbitEnded > 0 && ends_or_begins) return false;
        // A pointer pressed or released in this frame gets no further input in it. A Down and Up
        // fed together thus become a press in one frame and a release in the next.
        if (std::ranges::count(m_pressed, input.id) || std::ranges::count(m_released, input.id)) {
            return false;
        }
        // Comes before the switch, so travel up to an OrbitDown is not counted as orbiting, while
        // travel up to an OrbitUp is.
        Follow(input);
        const bool known = Find(input.id) != nullptr;
        switch (input.kind) {
            case Kind::Down:
                // A second Down for the same pointer is dropped. Otherwise the last field gets the
                // number of inputs fed before this one: with 10 fed and 3 still queued, this one
                // included, it is 7.
                if (known) break;
                // The input being taken is the inbox's first.
                m_state.down.push_back({input.id,
                                        input.position,
                                        {},
                                        input.position,
                                        input.time,
                                        input.time,
                                        m_state.fed - m_state.inbox.size()});
                m_pressed.push_back(input.id);
                break;
            case Kind::Up:
                if (known) m_released.push_back(input.id);
                break;
            case Kind::OrbitDown: m_state.orbiting = true; break;
            // An OrbitUp without an OrbitDown ends nothing.
            case Kind::OrbitUp: m_orbitEnded |= std::exchange(m_state.orbiting, false); break;
            case Kind::Wheel: m_state.wheel += input.wheel; break;
            case Kind::Move: break;
        }
        return true;
    }

    void Announce() {
        const auto among = [](const std::vector<std::int64_t>& ids) {
            return [&ids](const Pointer& p) { return std::ranges::count(ids, p.id) > 0; };
        };
        // All three lists are copied and noted before the first event fires, so listeners find the
        // frame's changes complete.
        const auto pressed = Note(Phase::Pressed, among(m_pressed));
        const auto moved = Note(Phase::Moved, [](const Pointer& p) { return p.delta != Vec2(); });
        const auto released = Note(Phase::Released, among(m_released));

        if (!pressed.empty()) Guarded([&] { m_state.pressed.Fire(pressed); });
        if (!moved.empty()) Guarded([&] { m_state.moved.Fire(moved); });
        // Removed before the event, so that release listeners see in Down only what remains; the
        // lifted pointers reach them as copies.
        std::erase_if(m_state.down, among(m_released));
        if (!released.empty()) Guarded([&] { m_state.released.Fire(released); });

        // Two notches give a scale of 1.06. The limit of 20 keeps it between 0.4 and 1.6, and so
        // above zero.
        m_step.position = m_state.mouse;
        // Linear in the notches, so that rolling back undoes rolling forward.
        m_step.scale = 1 + (kPinchPerNotch - 1) * std::clamp(m_state.wheel, -20.0f, 20.0f);
        if (m_step.delta != Vec2() || m_step.twist != 0 || m_state.wheel != 0) {
            Guarded([&] { m_state.mouse_transformed.Fire(m_step); });
        }
        // The wheel has no release of its own, so each frame of it counts as a whole gesture,
        // unless an orbit is under way whose end will close it.
        if (m_orbitEnded || (m_state.wheel != 0 && !m_state.orbiting)) {
            Guarded([&] { m_state.mouse_transform_ended.Fire(); });
        }
    }

private:
    // The result points into the vector, so it does not outlast a push or an erase.
    Pointer* Find(std::int64_t id) {
        const auto at = std::ranges::find(m_state.down, id, &Pointer::id);
        return at == m_state.down.end() ? nullptr : &*at;
    }

    void Follow(const PointerInput& input) {
        m_state.last_seen = input.position;
        m_state.is_mouse = input.id == Pointer::kMouse;
        m_state.event_time = input.time;
        if (Pointer* pointer = Find(input.id)) {
            // Adds up over the frame: moves of 2 and 3 pixels give 5. Process sets it back to
            // zero.
            pointer->delta += input.position - pointer->position;
            pointer->position = input.position;
            pointer->time = input.time;
        }
        if (!m_state.is_mouse) return;
        // The mouse's place is kept up to date outside an orbit too, or the first step would
        // include all the travel before it.
        const Vec2 travel = input.position - std::exchange(m_state.mouse, input.position);
        if (!m_state.orbiting) return;
        if (input.control_key) {
            // Moving 10 pixels to the right twists by -3 degrees, which is clockwise.
            m_step.twist -= travel.x * kTwistDegreesPerPixel;
        } else {
            m_step.delta += travel;
        }
    }

    template <class F>
    std::vector<Pointer> Note(Phase phase, F concerned) {
        std::vector<Pointer> pointers;
        std::ranges::copy_if(m_state.down, std::back_inserter(pointers), concerned);
        for (const Pointer& pointer : pointers) m_state.changes.push_back({phase, pointer});
        return pointers;
    }

    State& m_state = *g_state;
    std::vector<std::int64_t> m_pressed, m_released;
    TransformStep m_step;
    bool m_orbitEnded = false;
};

}  // namespace

const std::vector<Pointer>& Pointers::Down() {
    return g_state->down;
}

Vec2 Pointers::Position() {
    // The pointer that has been down longest leads; later ones do not take over while it stays.
    return Held() ? Down().front().position : g_state->last_seen;
}

bool Pointers::IsMouse() {
    return Held() ? Down().front().id == Pointer::kMouse : g_state->is_mouse;
}

double Pointers::EventTime() {
    return g_state->event_time;
}

const std::vector<PointerChange>& Pointers::Changes() {
    return g_state->changes;
}

float Pointers::Wheel() {
    return g_state->wheel;
}

Event<std::span<const Pointer>>& Pointers::Pressed() {
    return g_state->pressed;
}

Event<std::span<const Pointer>>& Pointers::Moved() {
    return g_state->moved;
}

Event<std::span<const Pointer>>& Pointers::Released() {
    return g_state->released;
}

Event<const TransformStep&>& Pointers::MouseTransformed() {
    return g_state->mouse_transformed;
}

Event<>& Pointers::MouseTransformEnded() {
    return g_state->mouse_transform_ended;
}

void Pointers::Feed(const PointerInput& input) {
    g_state->inbox.push_back(input);
    // Grows together with the inbox and is not reduced when inputs are taken, which the count made
    // in Take depends on.
    ++g_state->fed;
    Redraw::Request();
}

std::uint64_t Pointers::FedCount() {
    return g_state->fed;
}

void Pointers::Process() {
    State& state = *g_state;
    // Changes, wheel and deltas hold for one frame, so they stay readable until this next call.
    state.changes.clear();
    state.wheel = 0;
    for (Pointer& pointer : state.down) pointer.delta = {};

    Intake intake;
    while (!state.inbox.empty() && intake.Take(state.inbox.front())) state.inbox.pop_front();
    intake.Announce();
    // What waits its turn needs the next frame, and so does a pointer held still, which gestures
    // time.
    if (!state.inbox.empty() || !state.down.empty()) Redraw::Request();
}

}  // namespace atlas::engine
