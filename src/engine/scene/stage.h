#pragma once

#include "engine/scene/scene_object.h"

namespace atlas::engine::detail {

/// Owns every object and runs the life cycle. For this folder's own use; see `World`.
class Stage {
public:
    static Stage& Get();

    SceneObject& Create(std::string name, SceneObject* parent, bool dormant);
    SceneObject& Copy(const SceneObject& source, SceneObject* parent);
    void Move(SceneObject& object, SceneObject* parent);
    void Reorder(SceneObject& object, int index);
    std::vector<std::unique_ptr<SceneObject>>& SiblingsOf(const SceneObject& object);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return m_roots; }

    void Enrol(Component& component, SceneObject& object, Component::Cloner clone);
    /// Brings the active flags of these trees, and then their components, up to date.
    void Refresh(const std::vector<Ref<SceneObject>>& trees);
    /// Wakes, enables or disables a component as its flags now ask.
    void Reconcile(Component& component);
    static void TellParentChanged(SceneObject& object);
    static void TellChildrenChanged(SceneObject* parent);

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void End(const std::vector<Ref<SceneObject>>& trees);
    void End(Component& component);

    /// Ends the roots that are not kept across scenes.
    void UnloadScene();
    /// Makes the children of a dormant holder roots of the scene, and wakes them together.
    void Present(SceneObject& holder);
    void EndEverything();

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void EndDoomed();
    void FreeEnded();

private:
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    SceneObject& Attach(std::unique_ptr<SceneObject> owned, SceneObject* parent);
    std::unique_ptr<SceneObject> CopyTree(const SceneObject& source);
    void SayLastWords(Component& component);

    std::vector<std::unique_ptr<SceneObject>> m_roots, m_dormant;
    std::vector<Ref<Component>> m_unstarted, m_updating, m_lateUpdating;
    std::vector<Ref<Tracked>> m_doomed;
    std::vector<std::unique_ptr<Tracked>> m_ended;
    std::uint64_t m_lastSerial = 0;
};

}  // namespace atlas::engine::detail
