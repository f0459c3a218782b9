#include "input/selection/multi_obj_turn.h"

namespace atlas {

void MultiObjTurn::TrySelect(const engine::Ref<engine::SceneObject>& obj, Selected callback) {
    // A pass ends unfinished when its host is switched off, and what it gathered goes with it.
    if (do_selecting && !m_pass.Running()) Forget();
    const bool begins = !do_selecting;
    if (obj && std::ranges::find(m_candidators, obj) == m_candidators.end()) {
        m_candidators.push_back(obj);
        m_funcs.push_back(std::move(callback));
    }
    if (begins) {
        // Refused on an inactive host: nothing would ever commit these.
        m_pass = This.StartRoutine(CommitAtEndOfFrame());
        if (m_pass.Running())
            do_selecting = true;
        else
            Forget();
    }
    if (obj) engine::LogError("{}{}", begins ? "TrySelectorMe" : "TrySelectorMe 2", obj->Name());
}

void MultiObjTurn::Forget() {
    do_selecting = false;
    m_candidators.clear();
    m_funcs.clear();
}

engine::Routine MultiObjTurn::CommitAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    do_selecting = false;
    Commit();
    engine::LogError("DoSelect");
}

void MultiObjTurn::Commit() {
    // Taken out first: a callback may offer candidates for the next pass.
    auto candidates = std::exchange(m_candidators, {});
    auto callbacks = std::exchange(m_funcs, {});
    const bool again = prev >= 0 && candidates == m_prev_candidators;
    const int first = again ? prev + 1 : 0;
    ClearPrev();

    const int count = static_cast<int>(candidates.size());
    for (int i = 0; i < count; ++i) {
        const int turn = (first + i) % count;
        if (!candidates[turn]) continue;
        prev = turn;
        prev_func = callbacks[turn];
        m_prev_candidators = candidates;
        callbacks[turn](*candidates[turn], true);
        return;
    }
}

void MultiObjTurn::ClearPrev() {
    if (prev < 0) return;
    engine::LogError("ClearPrev");
    const engine::Ref<engine::SceneObject> obj = Current();
    const Selected callback = std::exchange(prev_func, nullptr);
    m_prev_candidators.clear();
    prev = -1;
    if (obj) callback(*obj, false);
}

engine::Ref<engine::SceneObject> MultiObjTurn::Current() const {
    return prev < 0 ? nullptr : m_prev_candidators[prev];
}

}  // namespace atlas
