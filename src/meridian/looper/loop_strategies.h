#pragma once

#include "meridian/looper/multi_looper.h"

namespace atlas {

/// What starting, seeking and stopping mean to a group. Each serves one attachment. As it stands
/// it plays nothing, and passes its members' events on under the group's name.
class JinLuoMultiLooper::LoopStrategy {
public:
    explicit LoopStrategy(JinLuoMultiLooper& looper) : m_Looper(looper) {}
    virtual ~LoopStrategy() = default;

    virtual void Attach() {}
    virtual void Dettach() {}
    virtual void StartLoop() {}
    virtual void SeekLoop(const std::string& /*name*/) {}
    virtual void StopLoop() { m_Looper.StopAllLoop(); }
    virtual void OnNewStrategy(LooperState state, std::string_view param) {
        m_Looper.SetLoopStrategy(state, param);
    }
    virtual void SpeedUpLoop(int speedGrade) { m_Looper.SpeedUpAllLoop(speedGrade); }
    virtual void OnSubLoopStart(engine::SceneObject& obj, const std::string& name);
    virtual void OnSubLoopRestart(engine::SceneObject& obj, const std::string& name);
    virtual void OnSubLoopComplete(engine::SceneObject& obj, const std::string& name);
    virtual void OnSubLoopStop(engine::SceneObject& obj, const std::string& name);
    virtual bool subHideOnManual() const { return false; }

    /// Whether an event was only passed on by a member, and is not that member's own.
    static bool isFromSuber(const std::string& name) { return name.find('/') != name.npos; }
    std::string combineSubName(const std::string& name) const {
        return m_Looper.MyName() + "/" + name;
    }

protected:
    void ReportOwnStop() { m_Looper.TriggerStop(m_Looper.Object(), m_Looper.MyName()); }

    JinLuoMultiLooper& m_Looper;
};

class NoLoopStrategy : public JinLuoMultiLooper::LoopStrategy {
public:
    using LoopStrategy::LoopStrategy;

    void Attach() override { m_Looper.StopAllLoop(); }
};

/// Plays the member that is sought, once; the group then reports its own stop.
class FixedOnceLoopStrategy : public JinLuoMultiLooper::LoopStrategy {
public:
    using LoopStrategy::LoopStrategy;

    void Dettach() override;
    void StartLoop() override;
    void SeekLoop(const std::string& name) override;
    void OnSubLoopStop(engine::SceneObject& obj, const std::string& name) override;

protected:
    virtual const char* TypeName() const { return "FixedOnceLoopStrategy"; }

    /// Set while a stop is the strategy's own doing, and no news.
    bool cancelListener = false;

private:
    engine::Ref<ACJinLuoLooper> m_lastJingluo;
};

/// Plays the member that is sought again and again, and reports no ends.
class FixedLoopStrategy : public FixedOnceLoopStrategy {
public:
    using FixedOnceLoopStrategy::FixedOnceLoopStrategy;

    void StopLoop() override;
    void OnSubLoopComplete(engine::SceneObject& obj, const std::string& name) override;
    void OnSubLoopStop(engine::SceneObject& obj, const std::string& name) override;

private:
    const char* TypeName() const override { return "FixedLoopStrategy"; }
};

/// Plays the members in turn. The group reports its own stop after the last, or when it is stopped.
class SequenceOnceLoopStrategy : public FixedOnceLoopStrategy {
public:
    using FixedOnceLoopStrategy::FixedOnceLoopStrategy;

    void SeekLoop(const std::string& name) override;
    void StopLoop() override;
    void OnSubLoopStop(engine::SceneObject& obj, const std::string& name) override;

private:
    const char* TypeName() const override { return "SequenceOnceLoopStrategy"; }

    bool m_stopping = false;
};

/// Plays all the members together; the group reports its own stop when the last has stopped.
class ParallelLoopStrategy : public JinLuoMultiLooper::LoopStrategy {
public:
    using LoopStrategy::LoopStrategy;

    void Attach() override;
    void Dettach() override;
    void StartLoop() override;
    void OnSubLoopStop(engine::SceneObject& obj, const std::string& name) override;

private:
    /// Members that have stopped since the start.
    int count = 0;
    bool oldHideManual = false;
};

}  // namespace atlas
