#include "shell/services/timers.h"

namespace atlas {

void TimerFunc::OnceFunc(float time, Action callback) {
    CancelWait();
    const auto call = [callback = std::move(callback)] {
        if (callback) callback();
    };
    m_waiting = m_task->After(time, {this, call});
}

void TimerFunc::LoopFunc(float time, LooperFunction func) {
    OnceFunc(time, [this, func = std::move(func), time] { RepeatCall(func, time); });
}

void TimerFunc::RepeatCall(LooperFunction func, float time) {
    const Ref<TimerFunc> self = this;
    if (func && func() && self && m_task) LoopFunc(time, std::move(func));
}

TimerFuncInvoke::TimerFuncInvoke(Component& owner)
    : m_task(owner.Object().AddComponent<TimerFuncInvokeInner>()) {}

void TimerFuncInvoke::OnceFunc(float time, Action callback) {
    m_task->After(time, Prepare(std::move(callback)));
}

void TimerFuncInvoke::LoopFunc(float time, Action callback) {
    m_task->Every(time, time, Prepare(std::move(callback)));
}

void TimerFuncInvoke::CancelWait() {
    if (!m_task) return;
    m_task->StopRoutines();
    m_task->m_func = nullptr;
}

Action TimerFuncInvoke::Prepare(Action callback) {
    CancelWait();
    m_task->m_func = std::move(callback);
    return {m_task, &TimerFuncInvokeInner::RepeatCall};
}

void TimerFuncInvoke::TimerFuncInvokeInner::RepeatCall() {
    LogInfo("RepeatCall");
    if (m_func) m_func();
}

}  // namespace atlas
