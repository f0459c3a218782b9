#pragma once

#include <string>
#include <vector>

#include "engine/core/lifetime/statics.h"
#include "engine/core/maths.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine.h"

namespace atlas::engine {

class SceneObject;

namespace detail {
class Stage;
}

/// A behaviour or property of a scene object, which owns it. Everyone else holds a `Ref`.
///
/// Instantiating copies a component with its copy constructor: fields keep their values, `Ref`s
/// into the tree are re-aimed, and events, delegates and routine handles come out empty. So hold no
/// raw pointers, and subscribe in `Awake` or `Start`, not in the function that builds a template.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

    /// Not yet there in the constructor.
    SceneObject& Object() const { return *m_object; }

    bool Enabled() const { return m_enabled; }
    /// Routines run on while a component is disabled; only deactivating its object ends them.
    void SetEnabled(bool enabled);
    /// Awake, enabled and on an active object: between `OnEnable` and `OnDisable`.
    bool Live() const { return m_live; }
    /// Rises with the order in which components were added.
    std::uint64_t Serial() const { return m_serial; }

    /// The first `T` on the same object, or empty.
    template <class T>
    Ref<T> GetComponent() const;

    /// Runs the routine up to its first wait. It ends when the object is deactivated or this
    /// component is destroyed. On an inactive object it logs an error and runs nothing.
    RoutineHandle StartRoutine(Routine routine);
    /// Delayed calls, in game time. They are routines, and end as those do.
    RoutineHandle After(float seconds, Action action);
    RoutineHandle Every(float first_seconds, float period_seconds, Action action);
    void StopRoutines();

protected:
    /// Once, when the object is first active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, when live, before the first update. Starts run in order of addition.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after `Awake`. The object and its other components are still whole.
    virtual void OnDestroy() {}

    /// For components that depend on their place in the tree; dormant ones hear these too.
    /// `AddComponent` has put it on its object; a copy does not hear this.
    virtual void OnAdded() {}
    /// The object has been given another parent; the objects below it are not told.
    virtual void OnParentChanged() {}
    /// A direct child came, went, moved among its siblings or had its own active flag changed.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class detail::Stage;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    /// Every frame while live and started. Not overriding them costs nothing.
    virtual void Update() { m_updates = false; }
    /// After all updates, routines and tweens.
    virtual void LateUpdate() { m_lateUpdates = false; }

    SceneObject* m_object = nullptr;
    Cloner m_clone = nullptr;
    std::uint64_t m_serial = 0;
    bool m_enabled = true;
    bool m_awake = false, m_live = false, m_started = false, m_ending = false;
    bool m_updates = true, m_lateUpdates = true, m_hasRoutines = false;
};

/// Whether a search also looks at objects whose own active flag, or that of one between, is off.
enum class Inactive { Skip, Include };

/// Which pose survives a change of parent.
enum class Keep { World, Local };

/// A named node of the scene with a pose, components and children, all of which it owns.
/// A pose that is not finite is ignored.
class SceneObject final : public Tracked {
public:
    /// An active object at the top of the scene.
    static SceneObject& Create(std::string name);
    /// The root of a tree outside the scene: nothing in it wakes or can be found, whatever its
    /// active flags. It lasts across scenes. Templates are such trees.
    static SceneObject& CreateDormant(std::string name);
    /// A new last child, on this object's layer.
    SceneObject& AddChild(std::string name);

    /// The first active object of that name or path ("Canvas/Panel") in the scene, depth first.
    static Ref<SceneObject> Find(std::string_view path, Inactive inactive = Inactive::Skip);
    /// The components of one type in the scene.
    template <class T>
    static std::vector<Ref<T>> FindAllOfType(Inactive inactive = Inactive::Skip);
    template <class T>
    static Ref<T> FindOfType(Inactive inactive = Inactive::Skip);
    static std::vector<Ref<SceneObject>> Roots();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string FullPath() const;
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);

    /// The object's own flag.
    bool ActiveSelf() const { return m_activeSelf; }
    /// In the scene, with its own flag and those of all above it on.
    bool Active() const { return m_active; }
    /// Components wake, and are enabled or disabled, inside the call.
    void SetActive(bool active);
    /// Whether `Destroy` has been asked for it or for an object above it.
    bool Doomed() const;
    /// Lets this root object live on when another scene is loaded.
    void KeepAcrossScenes() { m_persistent = true; }

    /// Empty at a root.
    Ref<SceneObject> Parent() const { return m_parent; }
    SceneObject& Root();
    /// Becomes the last child; an empty parent makes it a root of the scene.
    void SetParent(const Ref<SceneObject>& handle, Keep keep = Keep::World);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Throws when there is none.
    SceneObject& Child(int index) const { return *m_children.at(index); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// The child, active or not, at that name or path of names.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object of that name anywhere below, active or not.
    Ref<SceneObject> FindBelow(std::string_view name) const;
    int SiblingIndex() const;
    /// Clamped; later siblings are drawn over earlier ones in the UI.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// Calls `visit(SceneObject&)` for this object and all below, parents first. It must not
    /// remove or move objects. If it returns a bool, false leaves out that object's children.
    template <class F>
    void Visit(F&& visit);

    Vec3 LocalPosition() const { return m_position; }
    Quat LocalRotation() const { return m_rotation; }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    /// The product of the local scales from the root down.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Turns about its own axes.
    void Rotate(Quat by) { SetLocalRotation(m_rotation * by); }
    /// Points +Z at the target; nothing happens if it stands on it.
    void LookAt(Vec3 target, Vec3 up = kUp);

    const Mat4& LocalToWorld() const;
    /// An axis scaled to nothing maps everything to 0.
    Mat4 WorldToLocal() const;
    Vec3 ToWorld(Vec3 local_point) const { return TransformPoint(LocalToWorld(), local_point); }
    Vec3 ToLocal(Vec3 world_point) const { return TransformPoint(WorldToLocal(), world_point); }

    /// On an active object the component wakes and is enabled inside the call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T& GetOrAddComponent();
    /// `T` may be a base class or an interface. Empty when there is none.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    /// These begin with the object itself, whatever its flag.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip);
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip);
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// Lets only the stage construct objects.
    class Key {
        friend class detail::Stage;
        Key() = default;
    };
    SceneObject(Key, std::string name) : m_name(std::move(name)) {}
    /// Copies neither components nor children.
    SceneObject(Key, const SceneObject& source);

private:
    friend class detail::Stage;

    void Adopt(std::unique_ptr<Component> owned, Component::Cloner clone);
    void PoseChanged();

    std::string m_name;
    int m_layer = Layers::kDefault;
    bool m_activeSelf = true, m_active = false, m_dormantRoot = false, m_persistent = false;
    bool m_doomed = false, m_ending = false;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_position;
    Quat m_rotation;
    Vec3 m_scale{1};
    mutable Mat4 m_toWorld{1};
    mutable bool m_poseStale = true;
};

/// A deep copy of any tree, dormant or live, with the source's name, local pose and active flag.
/// It wakes inside the call if that makes it active. Throws if a component cannot be copied.
///
/// The components' handles, as they are copied:
/// - a `Ref` into the tree names the target's copy; one to anything outside, the same target;
/// - a `Delegate`, and an `Event`'s handlers, come out empty;
/// - a `RoutineHandle` or `TweenHandle` names nothing: the copy runs none of the source's.
/// So components subscribe in Awake or Start, which run on the copy. A dormant tree (a template)
/// that holds a live handler would hand its copies none: copying it throws.
SceneObject& Instantiate(const SceneObject& source, const Ref<SceneObject>& parent = nullptr);

/// Destroys before this frame is drawn, or at its end if it has been. Harmless twice, and on an
/// empty handle.
void Destroy(const Ref<SceneObject>& object);
void Destroy(const Ref<Component>& component);
/// Callbacks run and handles go empty inside the call; the memory lasts until the frame's end.
void DestroyNow(const Ref<SceneObject>& object);
void DestroyNow(const Ref<Component>& component);

template <class T>
Ref<T> Component::GetComponent() const {
    return m_object->GetComponent<T>();
}

template <class F>
void SceneObject::Visit(F&& visit) {
    if constexpr (std::is_void_v<decltype(visit(*this))>) {
        visit(*this);
    } else if (!visit(*this)) {
        return;
    }
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->Visit(visit);
}

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Component::Cloner clone = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        clone = [](const Component& source) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(source));
        };
    }
    Adopt(std::move(component), clone);
    return added;
}

template <class T>
T& SceneObject::GetOrAddComponent() {
    const Ref<T> present = GetComponent<T>();
    return present ? *present : AddComponent<T>();
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const auto& component : m_components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> all;
    for (const auto& component : m_components) {
        if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
    }
    return all;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Inactive inactive) {
    Ref<T> found;
    Visit([&](SceneObject& o) {
        if (found || (&o != this && !o.m_activeSelf && inactive == Inactive::Skip)) return false;
        found = o.GetComponent<T>();
        return !found;
    });
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Inactive inactive) {
    std::vector<Ref<T>> all;
    Visit([&](SceneObject& o) {
        if (&o != this && !o.m_activeSelf && inactive == Inactive::Skip) return false;
        for (Ref<T>& found : o.GetComponents<T>()) all.push_back(std::move(found));
        return true;
    });
    return all;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->m_parent) {
        if (Ref<T> found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::FindAllOfType(Inactive inactive) {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : Roots()) {
        if (!root->m_activeSelf && inactive == Inactive::Skip) continue;
        for (Ref<T>& found : root->GetComponentsInChildren<T>(inactive)) {
            all.push_back(std::move(found));
        }
    }
    return all;
}

template <class T>
Ref<T> SceneObject::FindOfType(Inactive inactive) {
    const std::vector<Ref<T>> all = FindAllOfType<T>(inactive);
    return all.empty() ? Ref<T>() : all.front();
}

}  // namespace atlas::engine
