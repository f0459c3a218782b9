/*
 * Steps the runtime frame by frame and plays a person's part by feeding pointer and key events
 * into it. Feeding alone passes no time, so gestures alternate events with frames. Names are
 * turned into screen points by searching the active objects for one that a press would reach,
 * through the UI or by casting rays into the scene. The remaining methods read the state back as
 * text, a picture or JSON.
 */
#include "engine/runtime/driver.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/async/workers.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/ui/ui_system.h"

namespace atlas::engine {
namespace {

using Kind = PointerInput::Kind;

constexpr int kHeldFrames = 3;
constexpr std::chrono::minutes kLongestWorkerWait{2};

// Rounds to the nearest frame: 0.6 s gives 36, while 0.005 s or a negative time gives 0. The upper
// clamp keeps the count, at most 60 million, within an int.
int FrameCount(float seconds) {
    return static_cast<int>(std::lround(std::clamp(seconds, 0.0f, 1e6f) / Driver::kFrameSeconds));
}

template <class F>
void VisitActive(F visit) {
    for (const Ref<SceneObject>& root : SceneObject::Roots()) {
        root->Visit([&](SceneObject& object) {
            if (object.Active()) visit(object);
            return object.Active();
        });
    }
}

/// Places in the world to aim at, the most natural first.
std::vector<Vec3> AimingPoints(const SceneObject& object) {
    const Ref<MeshCollider> shape = object.GetComponent<MeshCollider>();
    if (!shape || !shape->GetMesh()) return {object.Position()};
    const Vec3 center = shape->WorldBounds().Center();
    const MeshData& mesh = shape->GetMesh()->Data();
    std::vector<Vec3> points{center};
    // Samples fewer than 500 triangles however large the mesh is: 1200 triangles give a step of
    // three triangles, hence 400 points.
    const std::size_t stride = 3 * (1 + mesh.TriangleCount() / 500);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += stride) {
        Vec3 sum;
        for (int corner = 0; corner < 3; ++corner) sum += mesh.positions[mesh.indices[i + corner]];
        points.push_back(object.ToWorld(sum / 3.0f));
    }
    // The centre of the bounds has distance 0 and so comes first. The triangle midpoints help
    // where it misses the surface, as with a ring.
    std::ranges::sort(points, {}, [&](Vec3 p) { return Distance(p, center); });
    return points;
}

std::optional<Vec2> ReachableInScene(const SceneObject& object) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Ref<Collider> collider = object.GetComponent<Collider>();
    const Rect screen = Rect::FromCorners({}, Screen::Size());
    // Best is a point where nothing else of its layer stands in front.
    std::optional<Vec2> behind_others;
    for (const Vec3& aim : AimingPoints(object)) {
        const Vec3 seen = camera->WorldToScreen(aim);
        if (seen.z <= 0 || !screen.Contains(seen) || UiSystem::IsOverUi(seen)) continue;
        // Without a collider there is nothing to cast against, so being on screen and clear of the
        // UI is enough.
        if (!collider) return Vec2(seen);
        const Ray ray = camera->ScreenRay(seen);
        // The aim may lie in a hollow or beside the shape, in which case the ray misses and the
        // next point is tried.
        if (!collider->Raycast(ray)) continue;
        const auto first = Physics::Raycast(ray, Layers::Bit(object.Layer()));
        if (!first || first->object.Get() == &object) return Vec2(seen);
        // Keeps the first point that another object of the layer blocks, to be used if no aim
        // turns out clear.
        if (!behind_others) behind_others = Vec2(seen);
    }
    return behind_others;
}

}  // namespace

Driver::Driver(const DriverOptions& options) : m_mouse(Vec2(options.size) / 2.0f) {
    // The folder is a member declared before the runtime, so it is destroyed after it and outlasts
    // everything that the runtime does there.
    const Path data = options.data_dir.empty() ? m_freshFolder.emplace().Get() : options.data_dir;
    m_runtime.emplace(RuntimeOptions{.size = options.size,
                                     .display = Display::Offscreen,
                                     .folders = Folders::Under(data),
                                     .verbose = options.verbose,
                                     .first_pictures = options.first_pictures});
    Clock::SimulateRealTime();
    if (options.clock) Clock::SetTimeOfDay(*options.clock);
}

Driver::~Driver() = default;

void Driver::Frames(int count, Drawing drawing) {
    for (int i = 0; i < count; ++i) {
        // Taken before the step, so the time that the step itself uses counts towards the frame's
        // 1/60 s.
        const auto due =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(kFrameSeconds);
        m_runtime->Step(kFrameSeconds, drawing);
        if (drawing == Drawing::IfObserved && Workers::Busy()) std::this_thread::sleep_until(due);
    }
}

void Driver::Wait(float seconds) {
    Frames(FrameCount(seconds));
}

// The condition is tested before each frame and once more after the last, so 0 seconds still tests
// it once. While workers are busy, the frames that pass use up none of the count. That grace ends
// two minutes of real time after the call began, however often the workers paused in between.
bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    const auto patience = std::chrono::steady_clock::now() + kLongestWorkerWait;
    for (int left = FrameCount(seconds); !condition(); Frames()) {
        const bool excused = Workers::Busy() && std::chrono::steady_clock::now() < patience;
        if (!excused && left-- == 0) return false;
    }
    return true;
}

SceneObject& Driver::Find(std::string_view name) const {
    const Ref<SceneObject> object = SceneObject::Find(name);
    if (!object) throw std::runtime_error(fmt::format("there is no active object {}", name));
    return *object;
}

Vec2 Driver::Locate(std::string_view name) const {
    const SceneObject& first = Find(name);
    // Of several objects of one name, a person would take the one that can be reached.
    std::optional<Vec2> point;
    VisitActive([&](const SceneObject& object) {
        // The path is compared without a leading slash, so "/Menu/Play" matches a path that ends
        // in "Menu/Play". Once a point is found, the remaining objects are skipped.
        if (point || object.Name() != first.Name() ||
            !object.FullPath().ends_with(name.substr(name.starts_with('/')))) {
            return;
        }
        point = UiSystem::ScreenRectOf(object) ? UiSystem::ReachablePoint(object)
                                               : ReachableInScene(object);
    });
    if (point) return *point;
    // Only the error is left to word. It names the cover if the first match has a place in the UI
    // and something lies at its centre.
    const std::optional<Rect> rect = UiSystem::ScreenRectOf(first);
    const Ref<SceneObject> cover = rect ? UiSystem::TopAt(rect->Center()) : nullptr;
    throw std::runtime_error(cover ? fmt::format("{} is covered by {}", name, cover->FullPath())
                                   : fmt::format("{} is covered or out of view", name));
}

std::string Driver::TextOf(std::string_view name) const {
    std::optional<std::string> text;
    // Starts with the object itself, and the first text found stays.
    Find(name).Visit([&](const SceneObject& object) {
        if (!text && object.Active()) text = UiSystem::TextOf(object);
    });
    if (!text) throw std::runtime_error(fmt::format("{} shows no text", name));
    return *text;
}

void Driver::Feed(Kind kind, Vec2 point, std::int64_t id) {
    // Fingers leave the mouse where it was, and with it the place where the wheel turns.
    if (id == Pointer::kMouse) m_mouse = point;
    Pointers::Feed({kind, point, id, Clock::Real()});
}

void Driver::Press(Vec2 point, std::int64_t id) {
    Feed(Kind::Down, point, id);
}

void Driver::MoveTo(Vec2 point, std::int64_t id) {
    Feed(Kind::Move, point, id);
}

void Driver::Release(Vec2 point, std::int64_t id) {
    Feed(Kind::Up, point, id);
}

// No frame follows the release, so the caller must let some pass before the next press.
void Driver::Click(Vec2 point) {
    Press(point);
    Frames(kHeldFrames);
    Release(point);
}

void Driver::Tap(Vec2 point) {
    Click(point);
    Wait(kSettleSeconds);
}

void Driver::DoubleTap(Vec2 point) {
    Click(point);
    // Six frames, or 0.1 s, lie between the two clicks, well short of the 0.6 s after which a tap
    // counts as a new one.
    Frames(2 * kHeldFrames);
    Tap(point);
}

void Driver::Glide(Kind down, Kind up, Vec2 from, Vec2 to, float seconds) {
    Feed(down, from);
    Frames();
    // At least one move is made even for 0 seconds. Half a second gives 30, and the last lands
    // exactly on the end point because its fraction is 1.
    const int steps = std::max(FrameCount(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        MoveTo(Lerp(from, to, static_cast<float>(step) / steps));
        Frames();
    }
    Feed(up, to);
    Frames(2);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Glide(Kind::Down, Kind::Up, from, to, seconds);
}

void Driver::Orbit(Vec2 from, Vec2 to, float seconds) {
    Glide(Kind::OrbitDown, Kind::OrbitUp, from, to, seconds);
}

void Driver::Wheel(float notches) {
    // A notch a frame, as a hand would roll it.
    for (notches = std::clamp(notches, -1e4f, 1e4f); notches != 0; Frames()) {
        const float step = std::clamp(notches, -1.0f, 1.0f);
        Pointers::Feed({Kind::Wheel, m_mouse, Pointer::kMouse, Clock::Real(), step});
        notches -= step;
    }
    Frames();
}

void Driver::Type(std::string_view text) {
    if (!Keyboard::TextField()) throw std::runtime_error("no field has the focus");
    const std::vector<std::string> lines = Split(text, "\n");
    for (const std::string& line : lines) {
        // Compares addresses, not contents, to tell the first line from the others: "a\nb" types
        // a, presses return and types b. An empty line sends no text of its own.
        if (&line != &lines.front()) PressKey(Key::Return);
        if (!line.empty()) Keyboard::Feed({.kind = KeyInput::Kind::Text, .text = line});
        Frames();
    }
}

void Driver::PressKey(Key key) {
    Keyboard::Feed({.key = key});
    Frames(2);
}

void Driver::Resize(IVec2 size) {
    Screen::RequestSize(size);
    Frames(2);
}

Picture Driver::Shot() {
    // Drawing is forced, as a frame may otherwise pass undrawn and leave no new picture to read.
    Frames(1, Drawing::Always);
    return ReadScreen();
}

std::string Driver::Dump() const {
    std::vector<std::string> entries;
    VisitActive([&](const SceneObject& object) {
        const Vec3 position = object.Position(), forward = object.Forward();
        nlohmann::ordered_json entry{{"path", object.FullPath()},
                                     {"name", object.Name()},
                                     {"layer", Layers::NameOf(object.Layer())},
                                     {"position", {position.x, position.y, position.z}},
                                     {"forward", {forward.x, forward.y, forward.z}}};
        if (const auto rect = UiSystem::ScreenRectOf(object)) {
            entry["rect"] = {rect->x, rect->y, rect->width, rect->height};
        }
        if (const auto text = UiSystem::TextOf(object)) entry["text"] = *text;
        // Each entry is compact and takes one line. Bytes that are not valid UTF-8 are replaced,
        // where the default would throw and lose the whole dump.
        entries.push_back(entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    });
    return "[\n" + Join(entries, ",\n") + "\n]\n";
}

}  // namespace atlas::engine
