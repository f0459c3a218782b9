#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "meridian/walker/beisizer_line.h"
#include "meridian/walker/series_point_walker.h"

namespace atlas::engine {
class LineRenderer;
class TrailRenderer;
}  // namespace atlas::engine

namespace atlas {

/// Walks an object along a smooth curve through its stops, halting on each for the rest of that
/// frame. Always held by a shared_ptr; while it is attached, the walking object holds it too.
class BeisizerWalkerOneLine : public ISeriesPointWalker,
                              public std::enable_shared_from_this<BeisizerWalkerOneLine> {
public:
    /// The stops' positions are read once, here. With fewer than two, a walk ends in its first
    /// frame and moves nothing. `type` chooses the material of the line.
    BeisizerWalkerOneLine(std::vector<KeyPointPtr> tranforms, std::string type);

    /// `walker_obj` walks and gets the trail; `line_attacher` gets the line, and may be empty
    /// when there is to be none.
    void Attach(engine::SceneObject& walker_obj,
                const engine::Ref<engine::SceneObject>& line_attacher);
    void Detach();
    /// Empty unless attached.
    engine::Ref<engine::SceneObject> WalkerObject() const;

    bool HasLine() const { return m_has_line; }
    void SetHasLine(bool has_line);
    bool HasTrail() const { return m_has_trail; }
    void SetHasTrail(bool has_trail);
    bool ClearTrailOnStart() const { return m_b_start_clear_trail; }
    void SetClearTrailOnStart(bool clear) { m_b_start_clear_trail = clear; }
    /// `OnPoint` is sent for every so many points. Less than one is ignored.
    void SetUpdateEventInterval(int interval);
    /// World units a second.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    void StartWalk() override;
    void StopWalk() override;
    void PauseWalk() override { m_walking = false; }
    void ResumeWalk() override { m_walking = true; }
    void RestartWalk();
    bool IsWalking() const override { return m_walking; }
    /// Puts the object on that stop, which the next frame of walking reports afresh. Throws
    /// `std::out_of_range` when there is no such stop or no curve.
    void MoveBeforeKePoint(int index);

    void AddListener(Listener* listener) override { m_listeners.AddListener(listener); }
    void RemoveListener(Listener* listener) override { m_listeners.RemoveListener(listener); }

    /// Throws `std::out_of_range`.
    const KeyPointPtr& GetKeyPoint(int index) const { return m_transforms.at(index); }
    /// Shows the curve as debug lines.
    void Draw() const;

private:
    class Attacher;
    /// The last stop reached, if any, and the one after it.
    struct KeyPair {
        KeyPointPtr from, to;
    };

    int PointCount() const { return static_cast<int>(m_beisizer_points.size()); }
    void Rewind(int next_point, int key_point_triggered);
    void JumpTo(engine::Vec3 point);
    void Step();
    /// Walks this frame's distance. False if a listener took over on the way.
    bool Advance(std::optional<KeyPair>& pair);
    KeyPair CurrentPair() const;

    std::vector<KeyPointPtr> m_transforms;
    engine::Ref<engine::Component> m_walk_attacher;
    engine::Ref<engine::SceneObject> m_line_attacher;
    engine::Ref<engine::LineRenderer> m_line_render;
    BeisizerLine::KeyIndex m_key_index;
    std::vector<int> m_point_index_of_key;
    std::vector<engine::Vec3> m_beisizer_points;
    engine::Ref<engine::TrailRenderer> m_trail_render;
    std::string m_type;
    bool m_has_line = true, m_has_trail = true;
    Listeners m_listeners;
    bool m_b_start_clear_trail = false;
    int m_update_event_interval = 1;
    float m_speed = 1;
    bool m_walking = false;
    // Indices into the polyline: the point headed for, and the last two that were announced.
    int m_i_next_point = 0;
    int m_key_point_triggered = -1;
    int m_point_triggered = -1;
    engine::Vec3 m_last_point;
    /// Set by whatever puts the walk somewhere else, so that a step can tell that a listener did.
    bool m_redirected = false;
};

}  // namespace atlas
