/*
 * Translates the dial's events into calls on one multi looper, and the end of a loop back into a
 * step of the dial. Start subscribes to the dial and makes that looper. A new state picks the
 * strategy, the speed mode and the follow mode, and a new period seeks its meridian. When the
 * group reports its own stop, m_Sate decides whether the dial moves on or the whole cycle starts
 * again.
 */
#include "meridian/luopan_looper.h"

#include "meridian/looper/loop_strategies.h"
#include "meridian/looper/looper_factory.h"

namespace atlas {
namespace {

constexpr char kType[] = "JingLuoLuopanLooper";

void ChooseStrategy(JinLuoMultiLooper& looper, LuopanSwitcher::LuopanState state) {
    switch (state) {
        case LuopanSwitcher::Close: return looper.SetLoopStrategy(JinLuoMultiLooper::NoLoop);
        case LuopanSwitcher::PhysicsAlarm:
            return looper.SetLoopStrategy(JinLuoMultiLooper::FixedLoop);
        case LuopanSwitcher::ShichenSeeked:
            return looper.SetLoopStrategy(JinLuoMultiLooper::FixedLoop,
                                          JinLuoMultiLooper::kLoopOnce);
        case LuopanSwitcher::WholeRotation:
            return looper.SetLoopStrategy(JinLuoMultiLooper::ParallelLoop);
    }
}

}  // namespace

void JingLuoLuopanLooper::Start() {
    m_luopanSwitcher->OnShiChenHandlers.Add(this, &JingLuoLuopanLooper::OnShiChenChange);
    m_luopanSwitcher->OnLuopanStateHandlers.Add(this, &JingLuoLuopanLooper::OnLuopanState);
    m_luopanSwitcher->OnLuopanSpeedHandlers.Add(this, &JingLuoLuopanLooper::OnLuopanSpeed);

    m_Looper =
        JinLuoLooperFactory::GIntance().createLooper(Object(), "all").As<JinLuoMultiLooper>();
    // In step with m_Sate, which begins as Close; it also makes the first opening count as coming
    // from closed in OnLuopanState.
    m_Looper->SetLoopStrategy(JinLuoMultiLooper::NoLoop);
    m_Looper->SendLoopStopdHandler.Clear();
    m_Looper->SendLoopStopdHandler.Add(this, &JingLuoLuopanLooper::OnLoopOnceStop);
}

void JingLuoLuopanLooper::LoopDown() {
    if (isDownable()) m_luopanSwitcher->OnChildClick(*m_luopanSwitcher->m_center);
}

void JingLuoLuopanLooper::OnLuopanState(LuopanSwitcher::LuopanState s) {
    // Asked before ChooseStrategy replaces the strategy on which the answer rests.
    const bool was_closed = m_Looper->IsNoLoop();
    ChooseStrategy(*m_Looper, s);
    m_Sate = s;

    const bool whole_cycle = s == LuopanSwitcher::WholeRotation;
    JinLuoLooperFactory& factory = JinLuoLooperFactory::GIntance();
    factory.setSameSpeed(!whole_cycle);
    factory.GetFollowObserver()->SetState(whole_cycle ? FollowObserver::PROACTIVE
                                                      : FollowObserver::PASSIVE);
    // Comes after the speed and follow settings, because a JinLuoSingleLooper fetches its speed
    // rate and follower in StartLoop. m_Sate is set by then too, as OnLoopOnceStop reads it if a
    // stop is reported during the call.
    if (whole_cycle) m_Looper->StartLoop();

    // From Close to PhysicsAlarm both start events fire; from there to WholeRotation just the
    // first does.
    if (s == LuopanSwitcher::Close) return TriggerEnd();
    TriggerStart();
    if (was_closed) TriggerWholeStart();
}

void JingLuoLuopanLooper::OnShiChenChange(LuopanSwitcher::ShiChen shiChen) {
    engine::LogInfo("{}OnShiChenChange {}{}", kType, LuopanSwitcher::m_shichenNames[shiChen],
                    kLogRule);
    // The period serves as an index, so m_names must keep the order of ShiChen: 8 gives
    // "pangguang".
    m_Looper->SeekLoop(m_names[shiChen]);
}

void JingLuoLuopanLooper::OnLuopanSpeed(int speed) {
    engine::LogInfo("JinLuoLooper . OnLuopanSpeed");
    m_Looper->SpeedUpLoop(speed);
}

void JingLuoLuopanLooper::OnLoopOnceStop(engine::SceneObject&, const std::string& name) {
    if (JinLuoMultiLooper::LoopStrategy::isFromSuber(name)) return;
    if (m_Sate == LuopanSwitcher::ShichenSeeked) {
        engine::LogInfo("{}OnLoopOnceStop {}{}", kType, name, kLogRule);
        m_luopanSwitcher->NextSelectShichen();
    } else if (m_Sate == LuopanSwitcher::WholeRotation) {
        engine::LogInfo("{}OnLoopOnceStop {}{},restart", kType, name, kLogRule);
        m_Looper->StartLoop();
    }
}

}  // namespace atlas
