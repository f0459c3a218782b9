/*
 * Moves the hands and rings of the dial. The states in `LuopanSwitcher` set the hand, start and
 * stop the rotation and raise the speeds; the `Update` methods then turn the parts a little each
 * frame from those stored values. Positive angles run anticlockwise, so the second hand is given a
 * negative one.
 */
#include "meridian/dial/luopan_workers.h"

#include "engine/core/clock.h"
#include "shell/services/settings.h"
#include "shell/ui/ui_tips.h"

namespace atlas {
namespace {

/// At speed 1: degrees a second for the rings, and degrees a frame for the second hand.
constexpr float kTurn = 6;
constexpr float kTipSeconds = 2, kTipSize = 1.2f;

void Spin(engine::SceneObject& part, float degrees) {
    part.Rotate(engine::Euler(0, 0, degrees));
}

}  // namespace

void SecondRun::StartRotate(float speed) {
    m_Speed = speed;
    m_bRotating = true;
}

void SecondRun::StopRotate() {
    m_bRotating = false;
    Object().SetLocalRotation(engine::Quat());
}

void SecondRun::Update() {
    // No frame time enters here, so the hand's pace follows the frame rate.
    if (m_bRotating) Spin(Object(), -kTurn * m_Speed);
}

LuopanWorker::ShiChen LuopanWorker::CurrentShichen() {
    // Adding 1 moves the start of the day to 23:00. Hour 23 gives 24 / 2 % 12 = 0, as hour 0 does
    // with 1 / 2; hour 12 gives 13 / 2 = 6, WU.
    const auto period = ShiChen((engine::Clock::OfDay().hour + 1) / 2 % LuopanSwitcher::kPeriods);
    engine::LogInfo("LuopanWorker.RefreshShichen: {}", LuopanSwitcher::m_shichenNames[period]);
    return period;
}

void LuopanWorker::SetShiChenHand(ShiChen shichen) {
    // ZI gives 90, straight up; MAO gives 0, to the right; WU gives -90, straight down. This
    // matches the places of the sectors.
    m_shiChenHand->SetLocalRotation(engine::Euler(0, 0, 90 - kPeriodDegrees * int(shichen)));
}

void LuopanWorker::ResetLuopan() {
    m_luopanSpeed = 1;
    SetShiChenHand(LuopanSwitcher::MAO);
    m_shiChenSecond->GetComponent<SecondRun>()->StopRotate();
}

int LuopanWorker::SpeedUp() {
    if (!m_bWholeRotating) return 0;
    // Doubling 8 would give 16, above `SPEED_MAX`, so the speed returns to 1.
    m_luopanSpeed = m_luopanSpeed * 2 > SPEED_MAX ? 1 : m_luopanSpeed * 2;
    engine::LogInfo("LuopanWorker m_luopanSpeed :{}", m_luopanSpeed);
    return m_luopanSpeed;
}

void LuopanWorker::OnEnable() {
    engine::LogInfo("LuopanWorker.start");
    SetCurrentShiChenHand();
}

void LuopanWorker::Update() {
    // At speed 1 a full turn takes 60 seconds, at speed 8 it takes 7.5.
    if (m_bWholeRotating) Spin(Object(), engine::Clock::Delta() * kTurn * m_luopanSpeed);
}

void LuopanWorkerHilight::SetShiChenHand(ShiChen shichen) {
    LuopanWorker::SetShiChenHand(shichen);
    // The period is used as the index, so the pictures must be stored in the order of the enum.
    m_luopanInner->GetComponent<engine::Image>()->SetSprite(m_Images[shichen]);
    if (!Settings::IsNeedShowTipLuoPan()) return;
    Utility::ShowUITipTopFollow("点击时辰选中对应的经络",
                                m_luopanInner->FindChild(LuopanSwitcher::m_shichenNames[shichen]),
                                Utility::CORNER_CENTER, kTipSeconds, kTipSize, true);
}

void LuopanOutterWorker::Reset() {
    // Grade 0 stops `Update` from turning the ring, and the next `SpeedUp` gives 1.
    m_speedGrade = 0;
    Object().SetLocalRotation(engine::Quat());
}

void LuopanOutterWorker::Update() {
    if (m_speedGrade > 0) Spin(Object(), engine::Clock::Delta() * kTurn * m_speedGrade);
}

}  // namespace atlas
