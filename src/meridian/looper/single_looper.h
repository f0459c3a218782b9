#pragma once

#include "meridian/looper/looper.h"

namespace atlas::engine {
class Collider;
}

namespace atlas {

class FollowObserver;
class NormalProber;

/// Walks a flag along one line of a meridian. The main line leads the follow view and names the
/// points that it passes; a branch may wait at its start until another flag comes by. A line
/// without normals is probed for them before its first walk.
class JinLuoSingleLooper : public ACJinLuoLooper {
public:
    /// The fields of a spline's name, "jingxue_pangguang_2_n_473_y".
    static constexpr int ATTR_NAME = 1, ATTR_ID = 2, ATTR_MAIN = 3, ATTR_COUNT = 4;
    static constexpr int ATTR_TRRIGER = 5;

    /// `data` is the spline's resource path. If that cannot be read, the looper never walks.
    void Init(const std::string& name, const std::string& data) override;
    void StartLoop() override;
    void SeekLoop(const std::string& name) override;
    void StopLoop() override;
    /// The grades spin the dial's rings; the flow keeps a pace at which the captions can be read.
    void SpeedUpLoop(int /*speedGrade*/) override {}
    void Hide() override;

private:
    void Update() override;

    void SetUpLine(std::vector<engine::Vec3> points);
    void UseNormals(std::vector<engine::Vec3> normals);
    void MakeFlag();
    void MakeSublineCollider();
    void OnFlagTouches(engine::Collider& other);
    void OnSublineTouched(engine::Collider& other);

    void Rewind();
    void Walk();
    void EndWalk();
    void Halt();
    void ShowFlagAtStart();
    void HideFlag();
    std::string FlagName() const { return m_Name + "_trail"; }

    /// Only while the normals are not known.
    std::shared_ptr<NormalProber> m_NormalProber;
    std::vector<engine::Vec3> m_verticles, m_Normals;
    std::string m_Name;
    engine::Ref<engine::SceneObject> m_flag;
    /// The point at which the current segment begins; -1 until the first frame of a walk.
    int m_currentStart = -1;
    bool m_isStart = false;
    /// World units a second, before the grade and the rate.
    float m_speed = 0.2f;
    int m_speedGrade = 2;
    float m_speedRate = 1;
    /// How far into the current segment the flag is.
    float m_walked = 0;
    float m_length = 0;
    std::vector<float> m_subLength;
    bool m_isMain = false, m_isWantTrigger = false;
    engine::Ref<engine::SceneObject> m_sublineCollider;
    bool m_isTriggered = false;
    std::shared_ptr<FollowObserver> m_follower;
};

}  // namespace atlas
