/*
 * Runs the dial as a set of strategy objects, one class for each state. A click enters through
 * `LuopanSwitcher::OnChildClick` and goes to the current strategy, which either acts in place or
 * calls `GoTo`; `SetStrategy` then detaches the old state and attaches the new one. The strategies
 * move the hand and rings through the worker and tell listeners through the switcher's `Trigger`
 * methods. `Worker()` is usable only after `Start`, so no state that needs it may be entered
 * earlier.
 */
#include "meridian/dial/luopan_switcher.h"

#include "engine/ui/canvas/image.h"
#include "meridian/dial/luopan_workers.h"
#include "meridian/looper/looper.h"
#include "shell/services/settings.h"

namespace atlas {
namespace {

using ShiChen = LuopanSwitcher::ShiChen;

/// Clicks pass through those pixels of a ring that are less opaque than this.
constexpr float kHitAlpha = 0.1f;

class DialState : public LuopanSwitcher::LuopanStrategy {
public:
    using LuopanStrategy::LuopanStrategy;

protected:
    template <class State, class... Args>
    void GoTo(Args... args) {
        // Each entry makes a new object, so flags and selections do not carry over from an earlier
        // visit. The switcher lets go of the calling state here; that state survives until its
        // handler returns because `LuopanSwitcher::OnChildClick` holds its own pointer to it.
        m_switcher.SetStrategy(std::make_shared<State>(m_switcher, args...));
    }
    /// None unless it is one of the period buttons.
    std::optional<ShiChen> PeriodOf(const engine::SceneObject& clicked) const {
        const int index = LuopanSwitcher::getNameIndex(clicked.Name());
        // The name alone is not enough: an object elsewhere could bear a period's name.
        if (index < 0 || clicked.Parent() != m_switcher.m_inner) return std::nullopt;
        return ShiChen(index);
    }
    void ShowPeriod(ShiChen period) {
        // The hand moves first, so that listeners find the dial already showing the period they
        // are told of.
        m_switcher.Worker().SetShiChenHand(period);
        m_switcher.TriggerShichen(period);
    }
};

class CloseLuopanStrategy : public DialState {
public:
    using DialState::DialState;

    void Attach() override {
        m_switcher.SetIsBreivaActive(true);
        m_switcher.TriggerLuopanState(LuopanSwitcher::Close);
    }
    void Detach() override { m_switcher.SetIsBreivaActive(false); }
    void OnChildClick(engine::SceneObject& from) override;
};

class PhysicAlarmLuopanStrategy : public DialState, public engine::Tracked {
public:
    using DialState::DialState;

    void Attach() override {
        m_switcher.m_big->SetActive(true);
        // Activating the body lets the worker set the hand, but on the way back from another open
        // state the body is already active. This call covers that case.
        m_switcher.Worker().SetCurrentShiChenHand();
        m_switcher.TriggerLuopanState(LuopanSwitcher::PhysicsAlarm);
        // The starting point for `ReadClock`, which would otherwise report the period just
        // announced a second time.
        m_shiChenTriggered = LuopanWorker::CurrentShichen();
        m_switcher.TriggerShichen(m_shiChenTriggered);
        m_timerCorutine = m_switcher.Every(ALARM_INTERVAL, ALARM_INTERVAL,
                                           {this, &PhysicAlarmLuopanStrategy::ReadClock});
    }
    void Detach() override {
        // The body is hidden only on the way to the closed state; the other two states go on using
        // it.
        if (m_bCloseOnDettach) m_switcher.m_big->SetActive(false);
        m_timerCorutine.Stop();
    }
    void OnChildClick(engine::SceneObject& from) override;

private:
    /// Seconds between looks at the clock.
    static constexpr float ALARM_INTERVAL = 60;

    void ReadClock() {
        const ShiChen now = LuopanWorker::CurrentShichen();
        // Stores the new period and compares the old one in a single step, so a period is reported
        // once. From 12:59 to 13:00 it goes from WU to WEI, and listeners hear of it at the next
        // look, up to a minute later.
        if (std::exchange(m_shiChenTriggered, now) != now) ShowPeriod(now);
    }

    ShiChen m_shiChenTriggered = LuopanSwitcher::ZI;
    engine::RoutineHandle m_timerCorutine;
    bool m_bCloseOnDettach = false;
};

class ShichenStaticLuopanStrategy : public DialState {
public:
    ShichenStaticLuopanStrategy(LuopanSwitcher& switcher, ShiChen period)
        : DialState(switcher), m_selectedShichen(period) {}

    void Attach() override {
        m_outter = m_switcher.m_outter->GetComponent<LuopanOutterWorker>();
        m_outter->Reset();
        m_switcher.Worker().SetShiChenHand(m_selectedShichen);
        m_switcher.TriggerLuopanState(LuopanSwitcher::ShichenSeeked);
        m_switcher.TriggerShichen(m_selectedShichen);
    }
    void Detach() override { m_outter->Reset(); }
    void OnChildClick(engine::SceneObject& from) override;
    void NextSelectShichen() override {
        // Wraps round: after HAI, 11, comes (11 + 1) % 12 = 0, which is ZI.
        m_selectedShichen = ShiChen((m_selectedShichen + 1) % LuopanSwitcher::kPeriods);
        ShowPeriod(m_selectedShichen);
    }

private:
    ShiChen m_selectedShichen;
    engine::Ref<LuopanOutterWorker> m_outter;
};

class WholeRotationLuopanStrategy : public DialState {
public:
    using DialState::DialState;

    void Attach() override {
        // Puts the speed back to 1 before the turning starts, as the worker keeps its speed from
        // the last cycle.
        m_switcher.Worker().ResetLuopan();
        m_switcher.Worker().StartRotate();
        m_switcher.TriggerLuopanState(LuopanSwitcher::WholeRotation);
    }
    // The body keeps the angle it has reached. Hand and sectors are its children and turn with it,
    // so the hand still points at the right sector.
    void Detach() override { m_switcher.Worker().StopRotate(); }
    void OnChildClick(engine::SceneObject& from) override;
};

void CloseLuopanStrategy::OnChildClick(engine::SceneObject& from) {
    if (&from == m_switcher.m_breiva.Get()) GoTo<PhysicAlarmLuopanStrategy>();
}

void PhysicAlarmLuopanStrategy::OnChildClick(engine::SceneObject& from) {
    // Any click reported in this state ends the tip, even one on the outer ring, which does
    // nothing else here. It comes before `GoTo`, so that the next state's setting of the hand no
    // longer shows it.
    Settings::SetIsNeedShowTipLuoPan(false);
    if (&from == m_switcher.m_center.Get()) {
        // Has to be set before `GoTo`, which calls `Detach` at once.
        m_bCloseOnDettach = true;
        GoTo<CloseLuopanStrategy>();
    } else if (&from == m_switcher.m_inner.Get()) {
        GoTo<WholeRotationLuopanStrategy>();
    } else if (const auto period = PeriodOf(from)) {
        GoTo<ShichenStaticLuopanStrategy>(*period);
    }
}

void ShichenStaticLuopanStrategy::OnChildClick(engine::SceneObject& from) {
    if (&from == m_switcher.m_center.Get()) {
        GoTo<PhysicAlarmLuopanStrategy>();
    } else if (&from == m_switcher.m_inner.Get()) {
        GoTo<WholeRotationLuopanStrategy>();
    } else if (&from == m_switcher.m_outter.Get()) {
        m_switcher.TriggerLuopanSpeed(m_outter->SpeedUp());
    } else if (const auto period = PeriodOf(from)) {
        // Stays in the same state, so no state event is sent and the outer ring keeps its speed.
        m_selectedShichen = *period;
        ShowPeriod(*period);
    }
}

void WholeRotationLuopanStrategy::OnChildClick(engine::SceneObject& from) {
    if (&from == m_switcher.m_center.Get()) {
        GoTo<PhysicAlarmLuopanStrategy>();
    } else if (&from == m_switcher.m_inner.Get()) {
        m_switcher.TriggerLuopanSpeed(m_switcher.Worker().SpeedUp());
    } else if (const auto period = PeriodOf(from)) {
        GoTo<ShichenStaticLuopanStrategy>(*period);
    }
}

}  // namespace

int LuopanSwitcher::getNameIndex(std::string_view name) {
    // Compares the characters, case included: "ZI" gives 0, "HAI" gives 11 and "DialInner" gives
    // -1.
    const auto found = std::ranges::find(m_shichenNames, name);
    return found == m_shichenNames.end() ? -1 : static_cast<int>(found - m_shichenNames.begin());
}

void LuopanSwitcher::Awake() {
    // The three parts and their images must be in place before this runs.
    for (const engine::Ref<engine::SceneObject>& part : {m_outter, m_inner, m_center}) {
        part->GetComponent<engine::Image>()->SetAlphaHitThreshold(kHitAlpha);
    }
    // Not attached: nothing has been open, so there is no closing to report.
    m_luopanStrategy = std::make_shared<CloseLuopanStrategy>(*this);
}

void LuopanSwitcher::Start() {
    m_luopanWorker = m_big->GetComponent<LuopanWorker>();
}

LuopanWorker& LuopanSwitcher::Worker() const {
    return *m_luopanWorker;
}

void LuopanSwitcher::SetIsBreivaActive(bool active) {
    // Kept apart from the object's own active flag, which other code can change without passing
    // through here.
    m_isBreivaActive = active;
    m_breiva->SetActive(active);
}

void LuopanSwitcher::OnChildClick(engine::SceneObject& from) {
    engine::LogInfo("{}", from.Name());
    // The local copy keeps the strategy alive when its handler replaces it.
    if (const auto strategy = m_luopanStrategy) strategy->OnChildClick(from);
}

void LuopanSwitcher::NextSelectShichen() {
    if (const auto strategy = m_luopanStrategy) strategy->NextSelectShichen();
}

void LuopanSwitcher::SetStrategy(const std::shared_ptr<LuopanStrategy>& strategy) {
    // The old state cleans up first, since both may touch the same parts: `Detach` stops the
    // rotation or resets the outer ring before `Attach` sets up anew. The new state is stored
    // before `Attach`, so a click arriving during it already reaches the new state.
    if (const auto old = m_luopanStrategy) old->Detach();
    m_luopanStrategy = strategy;
    strategy->Attach();
}

void LuopanSwitcher::TriggerShichen(ShiChen shiChen) {
    if (OnShiChenHandlers.Empty()) return;
    engine::LogInfo("LuopanSwitcherTriggerShichen {}{}", m_shichenNames[shiChen], kLogRule);
    OnShiChenHandlers.Fire(shiChen);
}

}  // namespace atlas
