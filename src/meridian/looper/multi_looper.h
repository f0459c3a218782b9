#pragma once

#include <optional>

#include "meridian/looper/looper.h"

namespace atlas {

/// A group of loopers, played as its strategy says. Members are made when first needed, each on
/// the child "jingxue_<name>" if there is one.
class JinLuoMultiLooper : public ACJinLuoLooper {
public:
    enum LooperState { NoLoop, FixedLoop, SequnceLoop, ParallelLoop };
    class LoopStrategy;

    /// With `FixedLoop`: one pass, and then the group reports its own stop.
    static constexpr char kLoopOnce[] = "looponce";

    /// `data` is the members' names joined by "|". They play together until told otherwise.
    void Init(const std::string& name, const std::string& data) override;
    /// What the old strategy played stops, unreported.
    void SetLoopStrategy(LooperState state, std::string_view param = {});
    bool IsNoLoop() const;

    const std::string& MyName() const { return m_myName; }
    int subCount() const { return static_cast<int>(m_subNames.size()); }
    bool isSub(const std::string& name) const { return subIndex(name) >= 0; }
    /// -1 for a stranger.
    int subIndex(const std::string& name) const;
    /// None after the last member, and the first for a stranger.
    std::optional<std::string> nextSub(const std::string& name) const;
    /// Empty for a stranger, and for a member that the name table lacks.
    engine::Ref<ACJinLuoLooper> GetJinLuoLooper(const std::string& name);

    void StartAllLoop();
    void StopAllLoop();
    void SpeedUpAllLoop(int speedGrade);

    void StartLoop() override;
    void SeekLoop(const std::string& name) override;
    void StopLoop() override;
    void SpeedUpLoop(int speedGrade) override;
    void OnSubLoopStart(engine::SceneObject& obj, const std::string& name) override;
    void OnSubLoopRestart(engine::SceneObject& obj, const std::string& name) override;
    void OnSubLoopComplete(engine::SceneObject& obj, const std::string& name) override;
    void OnSubLoopStop(engine::SceneObject& obj, const std::string& name) override;
    void setHideOnStopManual(bool v) override;
    void Hide() override;

private:
    struct Member {
        std::string name;
        engine::Ref<ACJinLuoLooper> looper;
    };

    void Awake() override;
    /// A copy, since a member's events can have further members made.
    std::vector<Member> MadeSoFar() const { return m_SubLoopers; }

    std::vector<std::string> m_subNames;
    std::string m_myName;
    /// Tells groups apart in the log.
    int DDDdebug = 0;
    /// In the order in which they were made.
    std::vector<Member> m_SubLoopers;
    /// Always called through a copy: it may be replaced from within its own call.
    std::shared_ptr<LoopStrategy> m_loopStrategy;
};

}  // namespace atlas
