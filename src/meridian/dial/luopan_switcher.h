#pragma once

#include <array>

#include "engine/scene/scene_object.h"

namespace atlas {

class LuopanWorker;

/// The time dial's state machine. Opened, it follows the clock; a period button chooses a period,
/// the inner ring starts the whole cycle, and the centre steps back to the clock and then closes.
/// On entering a state it reports the state first, and then the period if there is one.
class LuopanSwitcher : public engine::Component {
public:
    /// The two-hour periods of the day; the first begins at 23:00.
    enum ShiChen : int { ZI, CHOU, YIN, MAO, CHEN, SI, WU, WEI, SHEN, YOU, XU, HAI };
    enum LuopanState { Close, PhysicsAlarm, ShichenSeeked, WholeRotation };
    using OnShiChenHandler = engine::Event<ShiChen>;
    using OnLuopanStateHandler = engine::Event<LuopanState>;
    using OnLuopanSpeedHandler = engine::Event<int>;

    /// One state. It may replace itself from within any of its calls.
    class LuopanStrategy {
    public:
        explicit LuopanStrategy(LuopanSwitcher& switcher) : m_switcher(switcher) {}
        virtual ~LuopanStrategy() = default;

        virtual void Attach() {}
        virtual void Detach() {}
        virtual void OnChildClick(engine::SceneObject& /*from*/) {}
        virtual void NextSelectShichen() {}

    protected:
        LuopanSwitcher& m_switcher;
    };

    static constexpr int kPeriods = 12;
    static constexpr std::array<const char*, kPeriods> m_shichenNames{
        "ZI", "CHOU", "YIN", "MAO", "CHEN", "SI", "WU", "WEI", "SHEN", "YOU", "XU", "HAI"};
    /// -1 for a name that is no period's.
    static int getNameIndex(std::string_view name);

    OnShiChenHandler OnShiChenHandlers;
    OnLuopanStateHandler OnLuopanStateHandlers;
    OnLuopanSpeedHandler OnLuopanSpeedHandlers;

    /// The closed dial's button, and the body, which carries a `LuopanWorker`.
    engine::Ref<engine::SceneObject> m_breiva, m_big;
    /// Each has an image. The outer ring carries a `LuopanOutterWorker`; the inner ring's children
    /// are the period buttons, named after their periods.
    engine::Ref<engine::SceneObject> m_outter, m_inner, m_center;

    /// Whether the closed dial's button is meant to be shown.
    bool isBreivaActive() const { return m_isBreivaActive; }
    void SetIsBreivaActive(bool active);
    LuopanWorker& Worker() const;

    void OnChildClick(engine::SceneObject& from);
    /// Moves a chosen period on by one; does nothing in the other states.
    void NextSelectShichen();
    void SetStrategy(const std::shared_ptr<LuopanStrategy>& strategy);

    void TriggerShichen(ShiChen shiChen);
    void TriggerLuopanState(LuopanState e) { OnLuopanStateHandlers.Fire(e); }
    void TriggerLuopanSpeed(int speedGrade) { OnLuopanSpeedHandlers.Fire(speedGrade); }

private:
    void Awake() override;
    void Start() override;

    engine::Ref<LuopanWorker> m_luopanWorker;
    bool m_isBreivaActive = false;
    std::shared_ptr<LuopanStrategy> m_luopanStrategy;
};

}  // namespace atlas
