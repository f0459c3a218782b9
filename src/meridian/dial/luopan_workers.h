#pragma once

#include "engine/ui/canvas/image.h"
#include "meridian/dial/luopan_switcher.h"

/// The dial's moving parts. A hand points to the right while it is not turned.
namespace atlas {

/// On the second hand, which turns by the frame and not by the clock.
class SecondRun : public engine::Component {
public:
    void StartRotate(float speed);
    /// Also puts the hand back to rest.
    void StopRotate();

private:
    void Update() override;

    float m_Speed = 1;
    bool m_bRotating = true;
};

/// On the dial's body: sets the hand, and turns the body during the whole cycle.
class LuopanWorker : public engine::Component {
public:
    using ShiChen = LuopanSwitcher::ShiChen;

    static constexpr int SPEED_MAX = 8;
    static constexpr float kPeriodDegrees = 360.0f / LuopanSwitcher::kPeriods;

    /// The second hand carries a `SecondRun`.
    engine::Ref<engine::SceneObject> m_shiChenHand, m_shiChenSecond;

    /// By the local time.
    static ShiChen CurrentShichen();
    virtual void SetShiChenHand(ShiChen shichen);
    void SetCurrentShiChenHand() { SetShiChenHand(CurrentShichen()); }
    /// Rests both hands and the speed; the body stays as it is turned.
    void ResetLuopan();

    void StartRotate() { m_bWholeRotating = true; }
    void StopRotate() { m_bWholeRotating = false; }
    int LuoPanSpeed() const { return m_luopanSpeed; }
    /// Goes through 2, 4, 8, 1 and returns the new speed; 0 while the body does not turn.
    int SpeedUp();

private:
    void OnEnable() override;
    void Update() override;

    int m_luopanSpeed = 1;
    bool m_bWholeRotating = false;
};

/// Also lights the hand's period on the inner ring, and points it out to a new user.
class LuopanWorkerHilight : public LuopanWorker {
public:
    engine::Ref<engine::SceneObject> m_luopanInner;
    /// The inner ring with each period lit.
    std::array<engine::Sprite, LuopanSwitcher::kPeriods> m_Images;

    void SetShiChenHand(ShiChen shichen) override;
};

/// On the outer ring, which turns the faster the higher its grade.
class LuopanOutterWorker : public engine::Component {
public:
    static constexpr int MAX_GRADE = 8;

    /// The next grade, from 1 to `MAX_GRADE` and round again.
    int SpeedUp() { return m_speedGrade = m_speedGrade % MAX_GRADE + 1; }
    void Reset();
    void DoClick() { engine::LogInfo("LuopanOutterClick"); }

private:
    void Update() override;

    int m_speedGrade = 0;
};

}  // namespace atlas
