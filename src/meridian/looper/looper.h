#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

/// Shows qi flowing along one meridian or a group of them. Its events name the looper's object
/// and the looper; those that a group passes on are named "group/member". Handlers may call back
/// into the looper.
class ACJinLuoLooper : public engine::Component {
public:
    using FSendLoopStart = engine::Event<engine::SceneObject&, const std::string&>;
    using FSendLoopRestart = FSendLoopStart;
    using FSendLoopComplete = FSendLoopStart;
    using FSendLoopStop = FSendLoopStart;

    FSendLoopStart SendStartHandler;
    /// It was started while it ran.
    FSendLoopRestart SendLoopRestartHandler;
    /// It reached its end; a stop follows unless a handler starts it again.
    FSendLoopComplete SendLoopCompleteHandler;
    FSendLoopStop SendLoopStopdHandler;

    /// `data` is what the name table holds for `name`.
    virtual void Init(const std::string& name, const std::string& data) = 0;
    virtual void StartLoop() = 0;
    virtual void SeekLoop(const std::string& name) = 0;
    virtual void StopLoop() = 0;
    virtual void SpeedUpLoop(int speedGrade) = 0;

    virtual void OnSubLoopStart(engine::SceneObject& /*obj*/, const std::string& /*name*/) {}
    virtual void OnSubLoopRestart(engine::SceneObject& /*obj*/, const std::string& /*name*/) {}
    virtual void OnSubLoopComplete(engine::SceneObject& /*obj*/, const std::string& /*name*/) {}
    virtual void OnSubLoopStop(engine::SceneObject& /*obj*/, const std::string& /*name*/) {}

    /// While set, a flag that has reached its end stays in view until `StopLoop` or `Hide`.
    virtual void setHideOnStopManual(bool v) { m_isHideOnStopManual = v; }
    virtual bool isHideOnStopManual() const { return m_isHideOnStopManual; }
    virtual void Hide() = 0;

    void TriggerStart(engine::SceneObject& obj, const std::string& name) {
        SendStartHandler.Fire(obj, name);
    }
    void TriggerRestart(engine::SceneObject& obj, const std::string& name) {
        SendLoopRestartHandler.Fire(obj, name);
    }
    void TriggerComplete(engine::SceneObject& obj, const std::string& name) {
        SendLoopCompleteHandler.Fire(obj, name);
    }
    void TriggerStop(engine::SceneObject& obj, const std::string& name) {
        SendLoopStopdHandler.Fire(obj, name);
    }

    void ReceiveSubLoopStart(ACJinLuoLooper& sub) {
        sub.SendStartHandler.Add(this, &ACJinLuoLooper::OnSubLoopStart);
    }
    void ReceiveSubLoopRestart(ACJinLuoLooper& sub) {
        sub.SendLoopRestartHandler.Add(this, &ACJinLuoLooper::OnSubLoopRestart);
    }
    void ReceiveSubLoopComplete(ACJinLuoLooper& sub) {
        sub.SendLoopCompleteHandler.Add(this, &ACJinLuoLooper::OnSubLoopComplete);
    }
    void ReceiveSubLoopStop(ACJinLuoLooper& sub) {
        sub.SendLoopStopdHandler.Add(this, &ACJinLuoLooper::OnSubLoopStop);
    }
    void ReceiveSubLoopEvent(ACJinLuoLooper& sub) {
        ReceiveSubLoopStart(sub);
        ReceiveSubLoopRestart(sub);
        ReceiveSubLoopComplete(sub);
        ReceiveSubLoopStop(sub);
    }

private:
    bool m_isHideOnStopManual = false;
};

/// Ends the flow's log lines, so that they stand out.
inline constexpr char kLogRule[] = "---------------";

}  // namespace atlas
