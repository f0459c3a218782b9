/*
 * Owns the object trees through two root lists, normal and dormant, and drives components from
 * Awake to OnDestroy. Changes to a tree go through Detach and Attach, then Refresh works out the
 * active flags and Reconcile turns them into callbacks. Newly live components queue for RunStarts,
 * which also enters them in the update lists. Ended objects and components are expired and parked
 * in m_ended, and their memory goes only in FreeEnded. Callbacks may change the trees at any
 * point, so the loops work on handles, indexes or swapped-out lists.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "engine/core/redraw.h"

namespace atlas::engine::detail {
namespace {

Static<Stage> g_stage;

/// While it lives, copies of handles into the tree are aimed at the copies still to be made.
class CopyScope {
public:
    // Every life gets an empty twin before the first copy is made, so a handle can be aimed at an
    // object that comes later in the tree. The destructor clears the twins and the flag even when
    // a component cannot be copied.
    explicit CopyScope(std::vector<std::shared_ptr<Life>> lives) : m_lives(std::move(lives)) {
        for (const auto& life : m_lives) life->twin = std::make_shared<Life>();
        g_copyingTree = true;
    }
    ~CopyScope() {
        g_copyingTree = false;
        for (const auto& life : m_lives) life->twin.reset();
    }

private:
    std::vector<std::shared_ptr<Life>> m_lives;
};

template <class T>
auto Locate(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
    return std::ranges::find(owners, &wanted, &std::unique_ptr<T>::get);
}

// The object must be in the list, because the search result is used without a test. The pointer is
// moved out first, so the erase removes an empty slot and destroys nothing.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
    const auto at = Locate(owners, wanted);
    std::unique_ptr<T> taken = std::move(*at);
    owners.erase(at);
    return taken;
}

}  // namespace

Stage& Stage::Get() {
    return *g_stage;
}

// The answer depends on m_parent and m_dormantRoot. Detach must therefore look here before it
// clears them, and Attach only after it has set the parent.
std::vector<std::unique_ptr<SceneObject>>& Stage::SiblingsOf(const SceneObject& object) {
    if (object.m_parent) return object.m_parent->m_children;
    return object.m_dormantRoot ? m_dormant : m_roots;
}

std::unique_ptr<SceneObject> Stage::Detach(SceneObject& object) {
    auto owned = TakeOut(SiblingsOf(object), object);
    object.m_parent = nullptr;
    object.m_dormantRoot = false;
    return owned;
}

SceneObject& Stage::Attach(std::unique_ptr<SceneObject> owned, SceneObject* parent) {
    SceneObject& object = *owned;
    object.m_parent = parent;
    object.PoseChanged();
    SiblingsOf(object).push_back(std::move(owned));
    return object;
}

SceneObject& Stage::Create(std::string name, SceneObject* parent, bool dormant) {
    auto owned = std::make_unique<SceneObject>(SceneObject::Key(), std::move(name));
    // Must be set before Attach, which picks the root list by it.
    owned->m_dormantRoot = dormant;
    owned->m_active = parent ? parent->m_active : !dormant;
    if (parent) owned->m_layer = parent->m_layer;
    SceneObject& object = Attach(std::move(owned), parent);
    TellChildrenChanged(parent);
    return object;
}

// Copies components before children, at each level, so the new serials follow the tree from the
// top down. It needs a CopyScope around it. A throw frees the half-made copy, which no list holds
// yet.
std::unique_ptr<SceneObject> Stage::CopyTree(const SceneObject& source) {
    auto copy = std::make_unique<SceneObject>(SceneObject::Key(), source);
    for (const auto& component : source.m_components) {
        if (!component->m_clone) {
            throw std::logic_error("a component of " + source.FullPath() + " cannot be copied");
        }
        copy->m_components.push_back(component->m_clone(*component));
        Enrol(*copy->m_components.back(), *copy, component->m_clone);
    }
    for (const auto& child : source.m_children) Attach(CopyTree(*child), copy.get());
    return copy;
}

SceneObject& Stage::Copy(const SceneObject& source, SceneObject* parent) {
    std::vector<std::shared_ptr<Life>> lives;
    const_cast<SceneObject&>(source).Visit([&](SceneObject& object) {
        lives.push_back(object.Life());
        for (const auto& component : object.m_components) lives.push_back(component->Life());
    });
    std::unique_ptr<SceneObject> owned;
    // The counter is compared after the copying: a rise means that some handler was dropped on the
    // way. This is an error only for a source under a dormant root, and it throws before the copy
    // joins a tree.
    const int dropped = g_droppedHandlers;
    {
        const CopyScope scope(std::move(lives));
        owned = CopyTree(source);
    }
    const SceneObject* root = &source;
    while (root->m_parent) root = root->m_parent;
    if (root->m_dormantRoot && g_droppedHandlers != dropped) {
        throw std::logic_error(source.FullPath() +
                               " holds handlers that its copies would lose: subscribe in Awake or "
                               "Start");
    }
    SceneObject& copy = Attach(std::move(owned), parent);
    // The copy hears of its parent before Refresh, so OnParentChanged comes ahead of any Awake
    // that Refresh causes.
    TellParentChanged(copy);
    TellChildrenChanged(parent);
    Refresh({copy});
    return copy;
}

void Stage::Move(SceneObject& object, SceneObject* parent) {
    // Kept here because Detach clears m_parent. When the old and new parent are the same, its
    // components are told twice.
    SceneObject* const former = object.m_parent;
    Attach(Detach(object), parent);
    Redraw::Request();
    TellParentChanged(object);
    TellChildrenChanged(former);
    TellChildrenChanged(parent);
    Refresh({object});
}

void Stage::Reorder(SceneObject& object, int index) {
    auto& siblings = SiblingsOf(object);
    // With three siblings, 7 becomes 2 and -1 becomes 0. The index is the final place: moving A to
    // 2 in A, B, C leaves B, C, and the insert gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index].get() == &object) return;
    auto owned = TakeOut(siblings, object);
    siblings.insert(siblings.begin() + index, std::move(owned));
    Redraw::Request();
    TellChildrenChanged(object.m_parent);
}

void Stage::Enrol(Component& component, SceneObject& object, Component::Cloner clone) {
    component.m_object = &object;
    component.m_clone = clone;
    // Serials rise and are never reused; RunStarts sorts by them, so components start in the order
    // they were enrolled.
    component.m_serial = ++m_lastSerial;
}

void Stage::TellParentChanged(SceneObject& object) {
    // Goes by index and reads the size each time, since a callback may add components and move the
    // list's storage.
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Guarded([&] { object.m_components[i]->OnParentChanged(); });
    }
}

void Stage::TellChildrenChanged(SceneObject* parent) {
    // Roots have no parent to tell, and a parent that is ending gets no more news of its children.
    if (!parent || parent->m_ending) return;
    for (std::size_t i = 0; i < parent->m_components.size(); ++i) {
        Guarded([&] { parent->m_components[i]->OnChildrenChanged(); });
    }
}

void Stage::Refresh(const std::vector<Ref<SceneObject>>& trees) {
    // Flags first, so that the first component to wake already finds all the others.
    std::vector<Ref<Component>> affected;
    for (const Ref<SceneObject>& tree : trees) {
        if (!tree) continue;
        tree->Visit([&](SceneObject& object) {
            // Reads the parent's flag, so a parent has to be brought up to date before its
            // children. A switched-on object below an inactive parent stays inactive.
            const bool above = object.m_parent ? object.m_parent->m_active : !object.m_dormantRoot;
            const bool active = above && object.m_activeSelf;
            if (active == object.m_active) return false;
            object.m_active = active;
            for (const auto& component : object.m_components) affected.emplace_back(*component);
            return true;
        });
    }
    // Routines of everything now inactive stop before the first callback below runs. Handles are
    // tested each time, because a callback may end components further on.
    for (const Ref<Component>& component : affected) {
        if (component && !component->Object().m_active) component->StopRoutines();
    }
    for (const Ref<Component>& component : affected) {
        if (component) Reconcile(*component);
    }
}

void Stage::Reconcile(Component& c) {
    // Asked again after Awake, which may itself have deactivated or ended the object.
    const auto present = [&] {
        return c.m_object->m_active && !c.m_ending && !c.m_object->m_ending;
    };
    if (!c.m_awake && present()) {
        c.m_awake = true;
        Guarded([&] { c.Awake(); });
    }
    // A disabled component on an active object wakes but does not go live: Awake runs, OnEnable
    // waits until it is enabled.
    const bool live = c.m_awake && c.m_enabled && present();
    if (live == c.m_live) return;
    // Stored before the callback, so a nested Reconcile compares with the new state and does not
    // repeat the call.
    c.m_live = live;
    Redraw::Request();
    if (live && !c.m_started) m_unstarted.emplace_back(c);
    Guarded([&] { live ? c.OnEnable() : c.OnDisable(); });
}

void Stage::Doom(SceneObject& object) {
    // The flag keeps an object from being queued twice. The ending itself waits for EndDoomed.
    if (!std::exchange(object.m_doomed, true)) m_doomed.emplace_back(object);
}

void Stage::Doom(Component& component) {
    m_doomed.emplace_back(component);
}

// Setting m_ending first makes Reconcile see the component as gone, so a live one gets OnDisable
// before OnDestroy. One that never woke gets neither, and a second call does nothing.
void Stage::SayLastWords(Component& component) {
    if (std::exchange(component.m_ending, true)) return;
    Reconcile(component);
    if (component.m_awake) Guarded([&] { component.OnDestroy(); });
    component.StopRoutines();
}

void Stage::End(Component& component) {
    if (component.m_ending) return;
    SayLastWords(component);
    // Its last words may have ended the whole object.
    if (!component.Alive()) return;
    component.Expire();
    Redraw::Request();
    // Moved to m_ended instead of being destroyed, since the component's own method may still be
    // running further up the call stack.
    m_ended.push_back(TakeOut(component.m_object->m_components, component));
}

void Stage::End(const std::vector<Ref<SceneObject>>& trees) {
    std::vector<Ref<SceneObject>> ending;
    for (const Ref<SceneObject>& tree : trees) {
        if (tree && !tree->m_ending) ending.push_back(tree);
    }
    // Callbacks may add to the trees, so this goes round until nobody is left to tell.
    for (;;) {
        std::vector<Ref<Component>> untold;
        for (const Ref<SceneObject>& tree : ending) {
            if (!tree) continue;
            tree->Visit([&](SceneObject& object) {
                // Marking objects as doomed too keeps a later Doom from queueing them again.
                object.m_ending = object.m_doomed = true;
                for (const auto& component : object.m_components) {
                    if (!component->m_ending) untold.emplace_back(*component);
                }
            });
        }
        if (untold.empty()) break;
        // The whole round is disabled before the first OnDestroy, so no component is destroyed
        // while another of the same round is still live.
        for (const Ref<Component>& component : untold) {
            if (component) Reconcile(*component);
        }
        for (const Ref<Component>& component : untold) {
            if (component) SayLastWords(*component);
        }
    }
    for (const Ref<SceneObject>& tree : ending) {
        SceneObject* const root = tree.Get();
        if (!root) continue;
        // The whole tree expires before it leaves its list, so handles to any part of it are empty
        // by the time the parent's components are told.
        root->Visit([](SceneObject& object) {
            object.m_active = false;
            object.Expire();
            for (const auto& component : object.m_components) component->Expire();
        });
        SceneObject* const parent = root->m_parent;
        m_ended.push_back(Detach(*root));
        TellChildrenChanged(parent);
    }
}

void Stage::UnloadScene() {
    // A destroy callback may make new objects, which belong to the old scene all the same.
    for (;;) {
        // Collected as handles first, because End takes objects out of m_roots. Persistent and
        // dormant roots stay.
        std::vector<Ref<SceneObject>> roots;
        for (const auto& root : m_roots) {
            if (!root->m_persistent) roots.emplace_back(*root);
        }
        if (roots.empty()) return;
        End(roots);
    }
}

void Stage::Present(SceneObject& holder) {
    const std::vector<Ref<SceneObject>> roots = holder.Children();
    // The children leave the holder before it ends, or they would end with it. They stay inactive
    // until Refresh, which wakes them together.
    for (const Ref<SceneObject>& root : roots) TellParentChanged(Attach(Detach(*root), nullptr));
    End({holder});
    Refresh(roots);
}

void Stage::EndEverything() {
    while (!m_roots.empty() || !m_dormant.empty()) {
        std::vector<Ref<SceneObject>> roots;
        // Takes the normal roots first, persistent ones included, and dormant ones only when no
        // others are left. The outer loop catches roots made by destroy callbacks.
        for (const auto& root : m_roots.empty() ? m_dormant : m_roots) roots.emplace_back(*root);
        End(roots);
    }
    FreeEnded();
}

void Stage::RunStarts() {
    while (!m_unstarted.empty()) {
        // Components that go live during a Start land in the emptied queue and get their own round
        // within this same call.
        auto round = std::exchange(m_unstarted, {});
        // Lost handles must go before the sort, which reads a serial through each one.
        std::erase(round, nullptr);
        std::ranges::sort(round, {}, [](const Ref<Component>& c) { return c->m_serial; });
        for (const Ref<Component>& component : round) {
            // An earlier Start may have ended or disabled this one. If disabled, it is queued
            // again on its next enabling, as m_started is still false. Duplicates stop here as
            // well.
            if (!component || !component->m_live || component->m_started) continue;
            component->m_started = true;
            Redraw::Request();
            m_updating.push_back(component);
            m_lateUpdating.push_back(component);
            Guarded([&] { component->Start(); });
        }
    }
}

void Stage::RunUpdates() {
    for (const Ref<Component>& component : m_updating) {
        if (component && component->m_live) Guarded([&] { component->Update(); });
    }
    // Leaving is final, since RunStarts enters a component just once. One that is merely not live
    // keeps its place.
    std::erase_if(m_updating, [](const Ref<Component>& c) { return !c || !c->m_updates; });
}

void Stage::RunLateUpdates() {
    for (const Ref<Component>& component : m_lateUpdating) {
        if (component && component->m_live) Guarded([&] { component->LateUpdate(); });
    }
    std::erase_if(m_lateUpdating, [](const Ref<Component>& c) { return !c || !c->m_lateUpdates; });
}

void Stage::EndDoomed() {
    while (!m_doomed.empty()) {
        // The queue is swapped out, so what callbacks doom meanwhile is handled in the next pass.
        for (const Ref<Tracked>& doomed : std::exchange(m_doomed, {})) {
            if (const auto object = doomed.As<SceneObject>()) End({object});
            if (const auto component = doomed.As<Component>()) End(*component);
        }
    }
}

void Stage::FreeEnded() {
    while (!m_ended.empty()) std::exchange(m_ended, {});
}

}  // namespace atlas::engine::detail
