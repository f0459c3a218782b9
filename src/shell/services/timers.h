#pragma once

#include "engine/scene/scene_object.h"

/// Timers in game time. Each holds at most one pending call: a start cancels the one before, and
/// destroying or deactivating the owner's object ends it.
namespace atlas {

/// Waits in a routine of its owner. Nothing is called once the timer itself has gone.
class TimerFunc : public engine::Tracked {
public:
    /// True to be called again.
    using LooperFunction = engine::Delegate<bool()>;

    explicit TimerFunc(engine::Ref<engine::Component> owner) : m_task(std::move(owner)) {}

    void OnceFunc(float time, engine::Action callback);
    /// Each period counts from the end of the call before.
    void LoopFunc(float time, LooperFunction func);
    /// Like `LoopFunc`, but the first call is now.
    void RepeatCall(LooperFunction func, float time);
    void CancelWait() { m_waiting.Stop(); }

private:
    engine::RoutineHandle m_waiting;
    engine::Ref<engine::Component> m_task;
};

/// Waits in a component that it adds to the owner's object, so the owner has to be on one.
class TimerFuncInvoke {
public:
    explicit TimerFuncInvoke(engine::Component& owner);

    void OnceFunc(float time, engine::Action callback);
    void LoopFunc(float time, engine::Action callback);
    void CancelWait();

private:
    class TimerFuncInvokeInner : public engine::Component {
    public:
        void RepeatCall();

        engine::Action m_func;
    };

    /// Cancels, stores the callback, and gives the call that runs it.
    engine::Action Prepare(engine::Action callback);

    engine::Ref<TimerFuncInvokeInner> m_task;
};

}  // namespace atlas
