/*
 * Carries out what components and scene objects do for themselves, and hands changes to the tree
 * or to life state to the single `Stage`. An object stores its pose relative to its parent. World
 * values are worked out by walking up the parents, and the world matrix is cached until a pose
 * setter marks the object and its subtree stale. Delayed calls on a component are small
 * coroutines, started through the same path as its other routines. Callbacks can run inside many
 * of these calls, so fields are written before the stage is told.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/redraw.h"
#include "engine/scene/stage.h"

namespace atlas::engine {
namespace {

using detail::Stage;

Routine CallAfter(float seconds, Action action) {
    co_await Seconds{seconds};
    action();
}

Routine CallEvery(float first_seconds, float period_seconds, Action action) {
    // Counted from the start, so that the calls do not drift by a part of a frame each.
    for (double due = Clock::PreciseNow() + first_seconds;; due += period_seconds) {
        // The wait is measured afresh from the fixed schedule. Started at 10 with a first delay of
        // 0.5 and a period of 1, the calls fall due at 10.5 and 11.5; if the first runs at 10.52,
        // the next wait is 0.98. After a long frame the wait can be negative, which still lasts
        // until the next frame, so missed calls are made up one per frame.
        co_await Seconds{due - Clock::PreciseNow()};
        // An exception that left the loop would finish the coroutine and with it every later call.
        Guarded(action);
    }
}

/// 0 where there is nothing to divide by.
Vec3 Reciprocal(Vec3 v) {
    for (int i = 0; i < 3; ++i) v[i] = std::abs(v[i]) > 1e-20f ? 1 / v[i] : 0;
    return v;
}

/// Whether the object's own path ends with `path`.
bool EndsPath(const SceneObject& object, std::string_view path) {
    // Matches from the last name backwards: for "Canvas/Panel", the object must be "Panel" and its
    // parent is then tested against "Canvas". The slash test stops "Panel" from matching
    // "MyPanel". A leading slash leaves an empty path at the top, so "/Canvas" fits a root.
    if (!path.ends_with(object.Name())) return false;
    path.remove_suffix(object.Name().size());
    if (path.empty()) return true;
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
    return object.Parent() ? EndsPath(*object.Parent(), path) : path.empty();
}

}  // namespace

// Owner, serial, cloner and life state keep their defaults, so a copy begins unattached and asleep
// whatever its source was doing.
Component::Component(const Component& other) : Tracked(other), m_enabled(other.m_enabled) {}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // Before `Awake` the flag is merely recorded.
    if (m_object && m_awake) Stage::Get().Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Alive() || !m_object->Active()) {
        LogError("A routine cannot start on the inactive object {}", m_object->Name());
        return {};
    }
    // Set before the start, because the routine runs to its first wait inside that call and may
    // itself call `StopRoutines`, which does nothing while the flag is off.
    m_hasRoutines = true;
    return detail::StartOwned(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, Action action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

RoutineHandle Component::Every(float first_seconds, float period_seconds, Action action) {
    return StartRoutine(CallEvery(first_seconds, period_seconds, std::move(action)));
}

void Component::StopRoutines() {
    // The flag means that routines may exist, as it stays on when they finish by themselves. It
    // spares components that started none a search through every fiber.
    if (std::exchange(m_hasRoutines, false)) detail::StopOwned(*this);
}

// Parent, active state and the dormant, persistent and doomed marks are not taken over. The world
// matrix starts stale, since the copy may get another parent.
SceneObject::SceneObject(Key, const SceneObject& source)
    : Tracked(source),
      m_name(source.m_name),
      m_layer(source.m_layer),
      m_activeSelf(source.m_activeSelf),
      m_position(source.m_position),
      m_rotation(source.m_rotation),
      m_scale(source.m_scale) {}

SceneObject& SceneObject::Create(std::string name) {
    return Stage::Get().Create(std::move(name), nullptr, false);
}

SceneObject& SceneObject::CreateDormant(std::string name) {
    return Stage::Get().Create(std::move(name), nullptr, true);
}

SceneObject& SceneObject::AddChild(std::string name) {
    // A plain reference can still reach an object that has ended, because its memory lasts until
    // the frame's end.
    if (!Alive()) detail::ThrowEmptyRef(typeid(SceneObject));
    return Stage::Get().Create(std::move(name), this, false);
}

Ref<SceneObject> SceneObject::Find(std::string_view path, Inactive inactive) {
    Ref<SceneObject> found;
    for (const auto& root : Stage::Get().Roots()) {
        root->Visit([&](SceneObject& object) {
            // Returning false prunes only this subtree; the walk goes on to siblings and other
            // roots, which `found` then turns away at once.
            if (found || (inactive == Inactive::Skip && !object.m_active)) return false;
            if (EndsPath(object, path)) found = object;
            return true;
        });
    }
    return found;
}

std::vector<Ref<SceneObject>> SceneObject::Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : Stage::Get().Roots()) roots.emplace_back(*root);
    return roots;
}

std::string SceneObject::FullPath() const {
    return m_parent ? m_parent->FullPath() + "/" + m_name : m_name;
}

void SceneObject::SetLayer(int layer) {
    if (std::exchange(m_layer, layer) != layer) Redraw::Request();
}

void SceneObject::SetLayerOfTree(int layer) {
    // Writes the field directly, so that the whole tree costs one redraw request.
    Visit([layer](SceneObject& object) { object.m_layer = layer; });
    Redraw::Request();
}

void SceneObject::SetActive(bool active) {
    if (active == m_activeSelf || !Alive()) return;
    m_activeSelf = active;
    Stage::TellChildrenChanged(m_parent);
    Stage::Get().Refresh({*this});
}

bool SceneObject::Doomed() const {
    return m_doomed || (m_parent && m_parent->Doomed());
}

SceneObject& SceneObject::Root() {
    return m_parent ? m_parent->Root() : *this;
}

void SceneObject::SetParent(const Ref<SceneObject>& handle, Keep keep) {
    SceneObject* const parent = handle.Get();
    // A dormant root has no parent either, so an empty handle must get past this test to bring it
    // into the scene.
    if (m_ending || (parent == m_parent && !m_dormantRoot)) return;
    // A cycle would make the walks up the parents, such as `Root`, endless.
    if (parent && parent->IsWithin(*this)) {
        throw std::logic_error(FullPath() + " cannot be put inside itself");
    }
    if (keep == Keep::World) {
        // All three are read before the first setter changes the local pose. For a world position
        // of (5,0,0) and an unrotated, unscaled parent at (2,0,0), the local position becomes
        // (3,0,0).
        const Vec3 position = Position(), scale = WorldScale();
        const Quat rotation = Rotation();
        SetLocalPosition(parent ? parent->ToLocal(position) : position);
        SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
        SetLocalScale(parent ? scale * Reciprocal(parent->WorldScale()) : scale);
    }
    Stage::Get().Move(*this, parent);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : m_children) children.emplace_back(*child);
    return children;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        // A failed branch does not end the search: with two children named "A", "A/B" is found
        // even if just the second has a "B".
        if (auto found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindBelow(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->m_name == name) return *child;
        // Depth first: a match under the first child wins over a second child of that name.
        if (auto found = child->FindBelow(name)) return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Stage::Get().SiblingsOf(*this);
    return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(int index) {
    if (Alive()) Stage::Get().Reorder(*this, index);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (position == m_position || !IsFinite(position)) return;
    m_position = position;
    PoseChanged();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == m_rotation || !IsFinite(rotation)) return;
    // Unit length matters because the conjugate is used as the inverse elsewhere here.
    rotation = glm::normalize(rotation);
    if (!IsFinite(rotation)) return;
    m_rotation = rotation;
    PoseChanged();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale == m_scale || !IsFinite(scale)) return;
    m_scale = scale;
    PoseChanged();
}

Quat SceneObject::Rotation() const {
    // Multiplies rotations rather than reading the matrix, so scale cannot distort the result.
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

Vec3 SceneObject::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
    const Vec3 towards = Normalized(target - Position());
    if (towards != Vec3()) SetRotation(LookRotation(towards, up));
}

const Mat4& SceneObject::LocalToWorld() const {
    if (m_poseStale) {
        m_toWorld = Compose(m_position, m_rotation, m_scale);
        // Refreshing the parent first keeps the rule that a fresh object has fresh ancestors, on
        // which `PoseChanged` relies to cut its walk short.
        if (m_parent) m_toWorld = m_parent->LocalToWorld() * m_toWorld;
        m_poseStale = false;
    }
    return m_toWorld;
}

Mat4 SceneObject::WorldToLocal() const {
    // Undoes position, then rotation, then scale, after the parent's own undoing. With position
    // (2,0,0), scale 2 and no parent, (6,0,0) becomes 4, then 2 on X. Built from parts, as a
    // matrix with a zero scale has no inverse.
    const Mat4 undo = Compose({}, {}, Reciprocal(m_scale)) *
                      glm::mat4_cast(glm::conjugate(m_rotation)) *
                      Compose(-m_position, {}, Vec3(1));
    return m_parent ? undo * m_parent->WorldToLocal() : undo;
}

void SceneObject::PoseChanged() {
    Redraw::Request();
    // Everything below a stale object is stale already.
    Visit([](SceneObject& object) { return !std::exchange(object.m_poseStale, true); });
}

void SceneObject::Adopt(std::unique_ptr<Component> owned, Component::Cloner clone) {
    if (!Alive()) detail::ThrowEmptyRef(typeid(SceneObject));
    // The reference stays good if `OnAdded` adds more components, since the list may move its
    // pointers but not what they own.
    Component& component = *m_components.emplace_back(std::move(owned));
    Stage::Get().Enrol(component, *this, clone);
    Guarded([&] { component.OnAdded(); });
    Stage::Get().Reconcile(component);
}

SceneObject& Instantiate(const SceneObject& source, const Ref<SceneObject>& parent) {
    return Stage::Get().Copy(source, parent.Get());
}

void Destroy(const Ref<SceneObject>& object) {
    if (object) Stage::Get().Doom(*object);
}

void Destroy(const Ref<Component>& component) {
    if (component) Stage::Get().Doom(*component);
}

void DestroyNow(const Ref<SceneObject>& object) {
    Stage::Get().End({object});
}

void DestroyNow(const Ref<Component>& component) {
    if (component) Stage::Get().End(*component);
}

}  // namespace atlas::engine
