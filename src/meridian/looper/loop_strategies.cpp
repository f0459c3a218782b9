/*
 * Turns the events of a group's members into the group's own behaviour. The base passes each event
 * on under a combined name, and the derived strategies decide on a member's stop or completion
 * whether to seek again, go on to the next member or report that the group has stopped. They act
 * only on names without "/", since the others come from deeper groups. Two flags tell stops that a
 * strategy causes itself from those it must react to.
 */
#include "meridian/looper/loop_strategies.h"

namespace atlas {

void JinLuoMultiLooper::LoopStrategy::OnSubLoopStart(engine::SceneObject&,
                                                     const std::string& name) {
    // The group's object replaces the member's, and each level adds its name: "wei1" leaves the
    // group "wei" as "wei/wei1" and a group "all" above it as "all/wei/wei1".
    m_Looper.TriggerStart(m_Looper.Object(), combineSubName(name));
}

void JinLuoMultiLooper::LoopStrategy::OnSubLoopRestart(engine::SceneObject&,
                                                       const std::string& name) {
    m_Looper.TriggerRestart(m_Looper.Object(), combineSubName(name));
}

void JinLuoMultiLooper::LoopStrategy::OnSubLoopComplete(engine::SceneObject&,
                                                        const std::string& name) {
    m_Looper.TriggerComplete(m_Looper.Object(), combineSubName(name));
}

void JinLuoMultiLooper::LoopStrategy::OnSubLoopStop(engine::SceneObject&, const std::string& name) {
    m_Looper.TriggerStop(m_Looper.Object(), combineSubName(name));
}

void FixedOnceLoopStrategy::Dettach() {
    if (m_lastJingluo) m_lastJingluo->StopLoop();
}

void FixedOnceLoopStrategy::StartLoop() {
    if (const auto first = m_Looper.nextSub({})) SeekLoop(*first);
}

void FixedOnceLoopStrategy::SeekLoop(const std::string& name) {
    engine::LogInfo("{}SeekLoop {}{}", TypeName(), name, kLogRule);
    const engine::Ref<ACJinLuoLooper> looper = m_Looper.GetJinLuoLooper(name);
    if (m_lastJingluo && m_lastJingluo != looper) {
        // Without the flag, the stop of the old member would be taken for the end of the play:
        // this class would report the group's stop, and the sequence would start another member.
        // It covers only stops that arrive during the call.
        cancelListener = true;
        m_lastJingluo->StopLoop();
        cancelListener = false;
    }
    // By now the previous member has been stopped, even though the name leads to nothing.
    if (!looper) return engine::LogError("SeekLoop error looper =null");
    // Noted first: a start handler may seek another member or replace the strategy.
    m_lastJingluo = looper;
    looper->StartLoop();
}

void FixedOnceLoopStrategy::OnSubLoopStop(engine::SceneObject& obj, const std::string& name) {
    if (cancelListener) return;
    LoopStrategy::OnSubLoopStop(obj, name);
    if (!isFromSuber(name)) ReportOwnStop();
}

void FixedLoopStrategy::StopLoop() {
    // Otherwise each member's stop would seek that member again, and the loop could not be ended.
    cancelListener = true;
    LoopStrategy::StopLoop();
    cancelListener = false;
}

void FixedLoopStrategy::OnSubLoopComplete(engine::SceneObject&, const std::string& name) {
    // The member is the one last sought, so it is started again without being stopped first. The
    // base is not called, so the completion is not passed on.
    if (!isFromSuber(name)) SeekLoop(name);
}

void FixedLoopStrategy::OnSubLoopStop(engine::SceneObject&, const std::string& name) {
    if (!cancelListener && !isFromSuber(name)) SeekLoop(name);
}

void SequenceOnceLoopStrategy::SeekLoop(const std::string& name) {
    engine::LogInfo("ShiChenStaticLoopStrategy.SeekLoop {}", name);
    FixedOnceLoopStrategy::SeekLoop(name);
}

void SequenceOnceLoopStrategy::StopLoop() {
    // Unlike cancelListener, this lets the members' stops through to the listeners and only keeps
    // the next member from starting.
    m_stopping = true;
    LoopStrategy::StopLoop();
    m_stopping = false;
}

void SequenceOnceLoopStrategy::OnSubLoopStop(engine::SceneObject& obj, const std::string& name) {
    if (cancelListener) return;
    // Not the fixed strategy's own, which would report a stop after every line.
    LoopStrategy::OnSubLoopStop(obj, name);  // NOLINT(bugprone-parent-virtual-call)
    if (isFromSuber(name)) return;
    // With the members "wei1|wei2", the stop of wei1 seeks wei2; after wei2 there is no next, and
    // the group reports its stop.
    if (const auto next = m_Looper.nextSub(name); next && !m_stopping) {
        SeekLoop(*next);
    } else {
        ReportOwnStop();
    }
}

void ParallelLoopStrategy::Attach() {
    oldHideManual = m_Looper.isHideOnStopManual();
    m_Looper.setHideOnStopManual(true);
}

void ParallelLoopStrategy::Dettach() {
    engine::LogInfo("ParallelLoopStrategyDettach {}{}", m_Looper.MyName(), kLogRule);
    m_Looper.StopAllLoop();
    m_Looper.setHideOnStopManual(oldHideManual);
}

void ParallelLoopStrategy::StartLoop() {
    engine::LogInfo("ParallelLoopStrategyStartLoop {}{}", m_Looper.MyName(), kLogRule);
    // Cleared before the start, so that stops from an earlier run do not count.
    count = 0;
    m_Looper.StartAllLoop();
}

void ParallelLoopStrategy::OnSubLoopStop(engine::SceneObject& obj, const std::string& name) {
    LoopStrategy::OnSubLoopStop(obj, name);
    // The increment must stay behind the name test, or events from deeper groups would be counted
    // as members. With two members, the first stop gives 1 and returns, the second gives 2 and
    // goes on.
    if (isFromSuber(name) || ++count != m_Looper.subCount()) return;
    // Finished flags were kept in view by the setting made in Attach, so they are hidden together
    // here.
    m_Looper.Hide();
    m_Looper.TriggerStop(obj, m_Looper.MyName());
}

}  // namespace atlas
