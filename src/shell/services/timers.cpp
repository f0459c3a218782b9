/*
 * Runs a callback once after a delay, or again and again. `TimerFunc` loops by starting a new
 * single wait after each call. `TimerFuncInvoke` leaves the repeating to a component of its own,
 * until it is cancelled.
 */
#include "shell/services/timers.h"

namespace atlas {

void TimerFunc::OnceFunc(float time, engine::Action callback) {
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
    // The function may destroy this timer, so `self` is tested before any member is touched.
    const engine::Ref<TimerFunc> self = this;
    // Going on replaces any wait that the function itself has started on this timer.
    if (func && func() && self && m_task) LoopFunc(time, std::move(func));
}

TimerFuncInvoke::TimerFuncInvoke(engine::Component& owner)
    : m_task(owner.Object().AddComponent<TimerFuncInvokeInner>()) {}

void TimerFuncInvoke::OnceFunc(float time, engine::Action callback) {
    // The argument is evaluated first, so the old wait is stopped before the new one starts.
    m_task->After(time, Prepare(std::move(callback)));
}

void TimerFuncInvoke::LoopFunc(float time, engine::Action callback) {
    m_task->Every(time, time, Prepare(std::move(callback)));
}

void TimerFuncInvoke::CancelWait() {
    if (!m_task) return;
    m_task->StopRoutines();
    m_task->m_func = nullptr;
}

engine::Action TimerFuncInvoke::Prepare(engine::Action callback) {
    CancelWait();
    m_task->m_func = std::move(callback);
    return {m_task, &TimerFuncInvokeInner::RepeatCall};
}

void TimerFuncInvoke::TimerFuncInvokeInner::RepeatCall() {
    engine::LogInfo("RepeatCall");
    if (m_func) m_func();
}

}  // namespace atlas
