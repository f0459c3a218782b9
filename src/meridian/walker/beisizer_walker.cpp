/*
 * Walks an object along a smooth curve through key points at a set speed, telling listeners about
 * points, key points and the end. The constructor samples the curve once; Attach adds a component
 * whose Update calls Step each frame, and Step lets Advance spend that frame's distance. Progress
 * is held in marks: the next point and the last point and key point announced. Listeners may stop,
 * rewind or detach the walk from inside an event, which m_redirected makes known to the running
 * step.
 */
#include "meridian/walker/beisizer_walker.h"

#include "body/skin/material_factory.h"
#include "engine/core/clock.h"
#include "engine/render/effects/debug_draw.h"
#include "engine/render/effects/ribbon_renderer.h"

namespace atlas {
namespace {

constexpr int kCurvePoints = 100;
// In world units.
constexpr float kLineWidth = 0.5f, kTrailWidth = 0.1f;
constexpr float kArrivalTolerance = 0.001f;

template <class Ribbon>
Ribbon& AddRibbon(engine::SceneObject& object, std::string_view material, float width) {
    Ribbon& ribbon = object.AddComponent<Ribbon>();
    ribbon.SetSharedMaterial(
        MaterialFactory::IMaterialFactory::Instance().GetLineMaterial(material));
    ribbon.SetWidth(width, width);
    return ribbon;
}

}  // namespace

class BeisizerWalkerOneLine::Attacher : public engine::Component {
public:
    explicit Attacher(std::shared_ptr<BeisizerWalkerOneLine> walker) : This(std::move(walker)) {}

private:
    void Update() override { This->Step(); }

    /// A component's memory outlasts its own update, so the walker outlasts its own step.
    std::shared_ptr<BeisizerWalkerOneLine> This;
};

BeisizerWalkerOneLine::BeisizerWalkerOneLine(std::vector<KeyPointPtr> tranforms, std::string type)
    : m_transforms(std::move(tranforms)),
      m_point_index_of_key(m_transforms.size()),
      m_type(std::move(type)) {
    std::vector<engine::Vec3> positions;
    for (const KeyPointPtr& key : m_transforms) positions.push_back(key->Position());
    // The positions are a snapshot, so key points that move later do not bend the curve.
    m_beisizer_points = BeisizerLine(std::move(positions)).GetLine(m_key_index, kCurvePoints);
    for (const auto& [point, key] : m_key_index) m_point_index_of_key[key] = point;
}

void BeisizerWalkerOneLine::Attach(engine::SceneObject& walker_obj,
                                   const engine::Ref<engine::SceneObject>& line_attacher) {
    Detach();
    // shared_from_this requires the walker to be held by a shared_ptr already. The component is
    // set before SetHasTrail, which takes its object from it.
    m_walk_attacher = walker_obj.AddComponent<Attacher>(shared_from_this());
    m_line_attacher = line_attacher;
    SetHasTrail(m_has_trail);
    SetHasLine(m_has_line);
}

void BeisizerWalkerOneLine::Detach() {
    // Ends an Advance that is still running when a listener detaches. The marks and m_walking are
    // kept, so a new Attach carries on from the same place.
    m_redirected = true;
    // Destruction waits for the end of the frame, and there must be no step before then.
    if (m_walk_attacher) m_walk_attacher->SetEnabled(false);
    engine::Destroy(std::exchange(m_walk_attacher, {}));
    engine::Destroy(std::exchange(m_line_render, {}));
    engine::Destroy(std::exchange(m_trail_render, {}));
    m_line_attacher = nullptr;
}

engine::Ref<engine::SceneObject> BeisizerWalkerOneLine::WalkerObject() const {
    return m_walk_attacher ? &m_walk_attacher->Object() : nullptr;
}

void BeisizerWalkerOneLine::SetHasLine(bool has_line) {
    // The wish is remembered even with nothing to draw on, and Attach applies it later.
    m_has_line = has_line;
    engine::Destroy(std::exchange(m_line_render, {}));
    if (!has_line || !m_line_attacher) return;
    m_line_render = AddRibbon<engine::LineRenderer>(*m_line_attacher, m_type, kLineWidth);
    m_line_render->SetColors(engine::colors::kWhite, engine::colors::kWhite);
    m_line_render->SetPositions(m_beisizer_points);
}

void BeisizerWalkerOneLine::SetHasTrail(bool has_trail) {
    m_has_trail = has_trail;
    engine::Destroy(std::exchange(m_trail_render, {}));
    if (!has_trail || !m_walk_attacher) return;
    m_trail_render = AddRibbon<engine::TrailRenderer>(*WalkerObject(), "Light", kTrailWidth);
}

void BeisizerWalkerOneLine::SetUpdateEventInterval(int interval) {
    // Advance takes a remainder by this value, so zero must not get in.
    if (interval > 0) m_update_event_interval = interval;
}

void BeisizerWalkerOneLine::StartWalk() {
    m_walking = true;
    Rewind(0, -1);
    if (PointCount() > 0) JumpTo(m_beisizer_points.front());
    // Cleared after the jump, so that no streak is left from the old place to the start.
    if (m_b_start_clear_trail && m_trail_render) m_trail_render->Clear();
}

void BeisizerWalkerOneLine::StopWalk() {
    m_walking = false;
    Rewind(0, -1);
}

void BeisizerWalkerOneLine::RestartWalk() {
    StopWalk();
    StartWalk();
}

void BeisizerWalkerOneLine::MoveBeforeKePoint(int index) {
    // at() throws on a bad index before anything has changed.
    const int point = m_point_index_of_key.at(index);
    JumpTo(m_beisizer_points.at(point));
    // The key before counts as the last one announced, so the walk reports the pair leading to
    // this key and then announces the key itself.
    Rewind(point, index > 0 ? m_point_index_of_key[index - 1] : -1);
}

void BeisizerWalkerOneLine::Draw() const {
    engine::DebugDraw::Polyline(m_beisizer_points);
}

void BeisizerWalkerOneLine::Rewind(int next_point, int key_point_triggered) {
    m_i_next_point = next_point;
    // One short of the next point, so that the next point's own event is still due.
    m_point_triggered = next_point - 1;
    m_key_point_triggered = key_point_triggered;
    m_redirected = true;
}

void BeisizerWalkerOneLine::JumpTo(engine::Vec3 point) {
    m_last_point = point;
    if (const engine::Ref<engine::SceneObject> object = WalkerObject()) object->SetPosition(point);
}

void BeisizerWalkerOneLine::Step() {
    if (!m_walking) return;
    m_redirected = false;

    if (PointCount() > 0) {
        std::optional<KeyPair> pair;
        // False means that a listener stopped or redirected the walk. The marks are then the
        // listener's, and this step must leave them alone.
        if (!Advance(pair)) return;
        JumpTo(m_last_point);
        // A pair is present only if a point event fired during this step.
        if (pair) m_listeners.TriggerOnPerUpdateWalkTo(pair->from, pair->to, m_last_point);
    }
    // Read again after the event above, as a listener may have rewound the walk. A curve without
    // points goes straight on to the end.
    if (m_i_next_point < PointCount()) return;
    m_walking = false;
    m_i_next_point = 0;
    engine::LogError("m_i_next_point {0}", m_i_next_point);
    // Comes last, so that a listener can call StartWalk and have it hold.
    m_listeners.TriggerOnEnd();
}

// With a budget of 0.5 and points 0.2 apart, it passes two points, has 0.1 left and stops halfway
// to the third, unless a key point ends the step sooner. Each event is followed by continue, so
// that the flags and marks are read afresh.
bool BeisizerWalkerOneLine::Advance(std::optional<KeyPair>& pair) {
    float budget = m_speed * engine::Clock::Delta();
    // Each mark is set before its event, so that what a listener does to the marks stands.
    while (m_walking && !m_redirected) {
        const int i = m_i_next_point;
        if (i >= PointCount()) return true;
        const engine::Vec3 target = m_beisizer_points[i];

        if (i > m_point_triggered && i % m_update_event_interval == 0) {
            m_point_triggered = i;
            pair = CurrentPair();
            m_listeners.TriggerOnPoint(pair->from, pair->to,
                                       pair->from ? target : m_beisizer_points.front());
            continue;
        }
        // The last stretch waits a frame, so that the walk's end follows its last position event.
        if (pair && i == PointCount() - 1) return true;

        const float distance = engine::Distance(m_last_point, target);
        const auto key = m_key_index.find(i);
        const bool is_key = key != m_key_index.end();
        // Fires in the step that will reach the key, or fall short by less than the tolerance. The
        // point event for the same index goes first, and the mark set below prevents a second
        // announcement.
        if (is_key && m_key_point_triggered < i && distance - budget < kArrivalTolerance &&
            m_point_triggered <= i && i - m_point_triggered < m_update_event_interval) {
            m_key_point_triggered = i;
            m_listeners.TriggerOnKeyPoint(m_transforms[key->second]);
            continue;
        }

        if (i > 0 && distance > budget) {
            m_last_point = engine::Lerp(m_last_point, target, budget / distance);
            return true;
        }
        // A fast frame may pass several points; adding each keeps the trail on the curve instead
        // of cutting the corner.
        if (m_trail_render) m_trail_render->AddPosition(target);
        m_last_point = target;
        m_i_next_point = i + 1;
        // A key point ends the step even with budget left, so the object is placed on it for that
        // frame.
        if (is_key) return true;
        budget -= distance;
    }
    return false;
}

BeisizerWalkerOneLine::KeyPair BeisizerWalkerOneLine::CurrentPair() const {
    // Before the first key is announced there is nothing to come from. With keys at points 0, 5
    // and 10, a mark of 5 gives keys 1 and 2, and a mark of 10 gives key 2 twice.
    if (m_key_point_triggered < 0) return {nullptr, m_transforms.front()};
    const std::size_t key = m_key_index.at(m_key_point_triggered);
    return {m_transforms[key], m_transforms[std::min(key + 1, m_transforms.size() - 1)]};
}

}  // namespace atlas
