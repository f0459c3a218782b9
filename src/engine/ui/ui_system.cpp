/*
 * Carries pointer and key input to the controls, lays out the canvases, and answers what lies at a
 * point of the screen. A hit test collects graphics from the foremost back; from the top one the
 * search climbs through the parents to the nearest object with a handler for the event. Between a
 * press and its release the dispatcher keeps a hold for each pointer, which decides who gets the
 * drag, the release and the click. Keys are dealt out in step with the presses, because a press
 * can move the focus. Handlers may change the scene, so state is updated before they are called.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/pointer/pointers.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/layout/layout.h"

namespace atlas::engine {
namespace {

/// How far a pointer moves before it drags, in canvas units.
constexpr float kDragThreshold = 8;
/// A resting mouse looks for what has come or gone beneath it once in this many frames, and in the
/// first frame after a picture was drawn: that may be the last frame before the app rests.
constexpr int kHoverPeriod = 8;

// Finds handlers by casting each live component to the interface, so one component can answer
// several kinds of event. No object gives an empty list, which is why Send may be handed an empty
// Ref.
template <class Handler>
std::vector<Ref<Component>> LiveHandlers(const Ref<SceneObject>& object) {
    std::vector<Ref<Component>> handlers;
    if (object) handlers = object->GetComponents<Component>();
    std::erase_if(handlers, [](const Ref<Component>& c) {
        return !c->Live() || !dynamic_cast<Handler*>(c.Get());
    });
    return handlers;
}

/// The first object, from this one up, that handles such events.
template <class Handler>
Ref<SceneObject> Receiver(Ref<SceneObject> object) {
    while (object && LiveHandlers<Handler>(object).empty()) object = object->Parent();
    return object;
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const UiPointerEvent&),
          const UiPointerEvent& event) {
    for (const Ref<Component>& component : LiveHandlers<Handler>(object)) {
        // The list was made before the first handler ran, and that handler may have put an end to
        // a later one.
        if (!component || !component->Live()) continue;
        Guarded([&] { (dynamic_cast<Handler&>(*component).*method)(event); });
    }
}

/// Follows each pointer from its press to its release, and the mouse while it hovers.
class Dispatcher {
public:
    /// `before_press` hears of each press before it is handled.
    void Run(const std::function<void(const Pointer&)>& before_press) {
        for (const PointerChange& change : std::vector(Pointers::Changes())) {
            switch (change.phase) {
                case PointerChange::Phase::Pressed:
                    before_press(change.pointer);
                    Press(change.pointer);
                    break;
                case PointerChange::Phase::Moved: Move(change.pointer); break;
                case PointerChange::Phase::Released: Release(change.pointer); break;
            }
        }
        // Comes after the presses and releases, since what may light up depends on the mouse's
        // hold.
        Hover();
        if (Pointers::Wheel() != 0) {
            const UiPointerEvent event = MouseEvent();
            Send(Receiver<WheelHandler>(event.hit), &WheelHandler::OnWheel, event);
        }
    }

private:
    // What a pointer went down on, kept until its release. Events built from it go on naming
    // `hit`, the topmost object at the press, wherever the pointer has moved since.
    struct Hold {
        Ref<SceneObject> hit, pressed, draggable;
        bool dragging = false;
    };

    static UiPointerEvent EventOf(const Pointer& pointer, const Hold& hold) {
        return {pointer.position, pointer.delta, pointer.press_position, 0, hold.hit};
    }

    static UiPointerEvent MouseEvent() {
        const Vec2 at = Pointers::Position();
        return {at, {}, at, Pointers::Wheel(), UiSystem::TopAt(at)};
    }

    void Press(const Pointer& pointer) {
        Hold hold{UiSystem::TopAt(pointer.position)};
        hold.pressed = Receiver<PressHandler>(hold.hit);
        hold.draggable = Receiver<DragHandler>(hold.hit);
        // An object is dragged by one pointer at a time. A second finger on it can still press and
        // click, but its moves are ignored.
        for (const auto& [id, other] : m_holds) {
            if (other.draggable == hold.draggable) hold.draggable = nullptr;
        }
        m_holds[pointer.id] = hold;
        const Ref<InputField> field = InputField::Focused();
        // A press on the focused field itself keeps the focus. Any other, even on nothing, takes
        // it away before the new control hears of the press and can claim it.
        if (field && hold.pressed.Get() != &field->Object()) Guarded([&] { field->Unfocus(); });
        Send(hold.pressed, &PressHandler::OnPointerDown, EventOf(pointer, hold));
    }

    void Move(const Pointer& pointer) {
        const auto found = m_holds.find(pointer.id);
        if (found == m_holds.end() || !found->second.draggable) return;
        Hold& hold = found->second;
        const UiPointerEvent event = EventOf(pointer, hold);
        if (!hold.dragging) {
            // Pixels per canvas unit. With a short side of 720 units, a 1920 by 1080 window gives
            // 1.5, so a drag starts 12 pixels from the press.
            const float unit = std::min(Screen::Width(), Screen::Height()) / Canvas::kShortSide;
            if (Distance(pointer.position, pointer.press_position) < kDragThreshold * unit) return;
            hold.dragging = true;
            // A button inside a scrolling list is let go once the list starts to move: it gets its
            // OnPointerUp now, and the emptied `pressed` spares it a second one and a click at the
            // release. An object that is both pressed and dragged stays pressed until the release.
            if (hold.pressed != hold.draggable) {
                Send(std::exchange(hold.pressed, nullptr), &PressHandler::OnPointerUp, event);
            }
            Send(hold.draggable, &DragHandler::OnBeginDrag, event);
        }
        Send(hold.draggable, &DragHandler::OnDrag, event);
    }

    void Release(const Pointer& pointer) {
        // Takes the hold out of the map before any handler runs; the node keeps it alive to the
        // end of this method.
        const auto node = m_holds.extract(pointer.id);
        if (!node) return;
        const Hold& hold = node.mapped();
        const UiPointerEvent event = EventOf(pointer, hold);
        // The hit test for the click runs after this call, so it sees whatever OnPointerUp
        // changed. A click needs the same control under the pointer as at the press, and no drag
        // in between.
        Send(hold.pressed, &PressHandler::OnPointerUp, event);
        if (hold.dragging) {
            Send(hold.draggable, &DragHandler::OnEndDrag, event);
        } else if (hold.pressed &&
                   hold.pressed == Receiver<PressHandler>(UiSystem::TopAt(pointer.position))) {
            Send(hold.pressed, &PressHandler::OnPointerClick, event);
        }
    }

    void Hover() {
        const bool moved = std::exchange(m_mouse, Pointers::Position()) != Pointers::Position();
        m_mouseSeen |= moved;
        const std::int64_t drawn = FramesDrawn();
        const bool due = Clock::Frame() % kHoverPeriod == 0 || drawn != m_lookedAtDrawn;
        // Spares the hit test while the mouse rests. Before its position has first changed,
        // nothing is lit at all.
        if (!m_mouseSeen || (!moved && !due)) return;
        m_lookedAtDrawn = drawn;
        const UiPointerEvent event = MouseEvent();
        Ref<SceneObject> now = Pointers::IsMouse() ? Receiver<HoverHandler>(event.hit) : nullptr;
        // While the button is down, only what it went down on lights up.
        const auto held = m_holds.find(Pointer::kMouse);
        if (held != m_holds.end() && held->second.pressed != now) now = nullptr;
        if (now == m_hovered) return;
        // `m_hovered` already names the new object when the handlers run, and the old one is left
        // before the new one is entered.
        Send(std::exchange(m_hovered, now), &HoverHandler::OnPointerExit, event);
        Send(now, &HoverHandler::OnPointerEnter, event);
    }

    std::map<std::int64_t, Hold> m_holds;
    Ref<SceneObject> m_hovered;
    Vec2 m_mouse;
    bool m_mouseSeen = false;
    /// How many pictures had been drawn when the mouse last looked.
    std::int64_t m_lookedAtDrawn = 0;
};

Static<Dispatcher> g_dispatcher;

/// Undoes the flat part of a pose; none if that is scaled to nothing.
std::optional<Vec2> FromCanvas(const Mat4& to_canvas, Vec2 point) {
    const glm::mat2 axes(to_canvas);
    if (std::abs(glm::determinant(axes)) < std::numeric_limits<float>::min()) return std::nullopt;
    // With a scale of 2 and an offset of (100, 50), the point (140, 70) becomes (20, 10).
    return glm::inverse(axes) * (point - Vec2(to_canvas[3]));
}

void CastAt(const Canvas& canvas, Vec2 point, std::vector<Ref<SceneObject>>& hits) {
    const Ref<Camera> camera = canvas.WorldCamera();
    SceneObject& root = canvas.Root().Object();
    const bool in_world = canvas.Mode() == CanvasMode::World;
    // A canvas with a camera can be hit only while the camera is live and sees the root's layer.
    // Without one, a world canvas cannot be hit, but others can.
    if (camera ? !camera->Live() || !camera->Sees(root.Layer()) : in_world) return;
    const Vec2 on_canvas = in_world ? UiRect::Of(root).ScreenToLocal(point) : point;
    const std::vector<PlacedGraphic> graphics = GraphicsOf(canvas);
    // Goes from the last graphic to the first, so that the hits come foremost first; Raycast walks
    // the canvases backwards for the same reason.
    for (auto at = graphics.rbegin(); at != graphics.rend(); ++at) {
        const auto& [graphic, placement] = *at;
        if (!graphic->RaycastTarget() || !placement.blocks_rays) continue;
        if (placement.clip && !placement.clip->Contains(on_canvas)) continue;
        const std::optional<Vec2> local = in_world ? graphic->Frame().ScreenToLocal(point)
                                                   : FromCanvas(placement.to_canvas, point);
        if (local && graphic->Covers(*local)) hits.emplace_back(graphic->Object());
    }
}

bool IsInView(const SceneObject& object, Vec2 point) {
    // Climbs to the nearest canvas, checking the masks above the object but not one on the object
    // itself. There must be a canvas to stop at, which ReachablePoint checks first through
    // ScreenRectOf.
    for (const SceneObject* o = &object; !o->GetComponent<Canvas>();) {
        o = o->Parent().Get();
        const auto mask = o->GetComponent<Mask>();
        if (mask && mask->Enabled() && !UiRect::Of(mask->Object()).ScreenRect().Contains(point)) {
            return false;
        }
    }
    return Rect::FromCorners({}, Screen::Size()).Contains(point);
}

/// Fractions of a rectangle, from its centre outwards.
std::vector<Vec2> ProbePoints() {
    constexpr int kSide = 21;
    std::vector<Vec2> points;
    points.reserve(kSide * kSide);
    for (int i = 0; i < kSide * kSide; ++i) {
        // Centres of a 21 by 21 grid. The odd side puts one of them in the very middle: i = 220 is
        // column 10, row 10, and 10.5 / 21 = 0.5. The stable sort keeps equally distant points in
        // row order.
        points.push_back((Vec2(i % kSide, i / kSide) + 0.5f) / float(kSide));
    }
    std::ranges::stable_sort(points, {}, [](Vec2 p) { return Distance(p, Vec2(0.5f)); });
    return points;
}

}  // namespace

void UiSystem::DispatchEvents() {
    // Keys belong to the field that had the focus when they were typed, though a press in the same
    // frame moves it.
    const std::vector<KeyInput> keys = Keyboard::Inputs();
    std::span<const KeyInput> unread = keys;
    // Gives the focused field the unread keys that came no later than a given count of pointer
    // inputs. If three keys have 0, 2 and 3 pointer inputs before them and a press has order 2,
    // the first two go to the field focused before that press, and the third waits. Keys read
    // while no field has the focus are dropped.
    const auto read_until = [&](std::uint64_t pointer_inputs) {
        const auto later = std::ranges::find_if(unread, [&](const KeyInput& input) {
            return input.pointer_inputs_before > pointer_inputs;
        });
        const std::span<const KeyInput> now(unread.begin(), later);
        unread = {later, unread.end()};
        const Ref<InputField> field = InputField::Focused();
        if (field) Guarded([&] { field->ReadKeys(now); });
    };
    g_dispatcher->Run([&](const Pointer& pressed) { read_until(pressed.press_order); });
    read_until(std::numeric_limits<std::uint64_t>::max());
}

void UiSystem::UpdateLayout() {
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        // Nested canvases are skipped, since their root is another canvas that takes its own turn.
        if (&canvas->Root() != canvas.Get()) continue;
        canvas->Fit();
        Guarded([&] { ArrangeNow(canvas->Object()); });
    }
    if (const Ref<InputField> field = InputField::Focused()) Guarded([&] { field->Show(); });
}

std::vector<Ref<SceneObject>> UiSystem::Raycast(Vec2 point) {
    std::vector<Ref<SceneObject>> hits;
    const std::vector<Ref<Canvas>> canvases = Canvas::All();
    for (auto at = canvases.rbegin(); at != canvases.rend(); ++at) CastAt(**at, point, hits);
    return hits;
}

Ref<SceneObject> UiSystem::TopAt(Vec2 point) {
    const std::vector<Ref<SceneObject>> hits = Raycast(point);
    return hits.empty() ? nullptr : hits.front();
}

std::optional<Rect> UiSystem::ScreenRectOf(const SceneObject& object) {
    const Ref<UiRect> rect = object.GetComponent<UiRect>();
    if (!rect || !Canvas::Of(object)) return std::nullopt;
    return rect->ScreenRect();
}

std::optional<std::string> UiSystem::TextOf(const SceneObject& object) {
    if (const auto text = object.GetComponent<Text>(); text && text->Enabled())
        return text->GetText();
    if (const auto field = object.GetComponent<InputField>()) return field->ShownText();
    if (const auto dropdown = object.GetComponent<Dropdown>()) {
        // Without options there is nothing for the value to index.
        return dropdown->Options().empty() ? "" : dropdown->Options()[dropdown->Value()].text;
    }
    return std::nullopt;
}

std::optional<Vec2> UiSystem::ReachablePoint(const SceneObject& object) {
    if (!object.Active() || !ScreenRectOf(object)) return std::nullopt;
    const UiRect& rect = *object.GetComponent<UiRect>();
    // This may be an ancestor: for the label on a button it is the button, and a press anywhere on
    // the label that reaches the button counts.
    const Ref<SceneObject> control = Receiver<PressHandler>(rect.Object());
    // Failing all else, a control inside it will do: the button that fills a list's cell, say.
    std::optional<Vec2> on_inner_control;
    for (const Vec2 fraction : ProbePoints()) {
        const Vec2 point = rect.LocalToScreen(rect.LocalRect().Min() + rect.Size() * fraction);
        if (!IsInView(object, point)) continue;
        const Ref<SceneObject> top = TopAt(point);
        const bool inside = top && top->IsWithin(object);
        const bool behind = !top || object.IsWithin(*top);
        // With a control, a press here must end at that same control. Without one, it is enough
        // that nothing foreign lies on top: the hit is the object or something in it, something
        // that contains it, or nothing. The first point that reaches a different control inside
        // the object is only noted, as a later probe may still do better.
        if (control ? Receiver<PressHandler>(top) == control : inside || behind) return point;
        if (inside && !on_inner_control) on_inner_control = point;
    }
    return on_inner_control;
}

}  // namespace atlas::engine
