#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace atlas {

/// Collects the candidates offered during a frame and selects one at its end: the first, or the
/// next in turn when they are the same as last time. It is a member of `host`, which runs it.
class MultiObjTurn {
public:
    /// Tells an object that it now is, or no longer is, the selected one.
    using Selected = std::function<void(engine::SceneObject& obj, bool select)>;

    explicit MultiObjTurn(engine::Component& host) : This(host) {}
    MultiObjTurn(const MultiObjTurn&) = delete;

    /// An empty `obj` adds no candidate, and a frame without candidates ends the selection.
    void TrySelect(const engine::Ref<engine::SceneObject>& obj, Selected callback);
    /// Ends the selection now.
    void ClearPrev();
    engine::Ref<engine::SceneObject> Current() const;

private:
    /// Drops the pass under way.
    void Forget();
    engine::Routine CommitAtEndOfFrame();
    void Commit();

    std::vector<engine::Ref<engine::SceneObject>> m_candidators;
    std::vector<Selected> m_funcs;
    std::vector<engine::Ref<engine::SceneObject>> m_prev_candidators;
    int prev = -1;
    Selected prev_func;
    bool do_selecting = false;
    engine::RoutineHandle m_pass;
    engine::Component& This;
};

}  // namespace atlas
