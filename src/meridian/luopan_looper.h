#pragma once

#include "meridian/dial/luopan_switcher.h"
#include "meridian/looper/multi_looper.h"

namespace atlas {

/// On the body's root: plays what the dial says. The clock's meridian repeats, a chosen period's
/// runs once and moves the dial on, and the whole cycle runs them all in equal time.
class JingLuoLuopanLooper : public engine::Component {
public:
    using OnLoopStart = engine::Event<>;
    using OnWholeLoopStart = engine::Event<>;
    using OnLoopEnd = engine::Event<>;

    /// The meridian of each period.
    static constexpr std::array<const char*, LuopanSwitcher::kPeriods> m_names{
        "dan", "gan",       "fei",       "dachang", "wei",    "pi",
        "xin", "xiaochang", "pangguang", "shen",    "xinbao", "sanjiao"};

    /// To be set before the component starts.
    engine::Ref<LuopanSwitcher> m_luopanSwitcher;

    /// At every change of the dial's state but closing.
    OnLoopStart OnLoopStartHandlers;
    /// After that, when the dial was closed until now.
    OnWholeLoopStart OnWholeLoopStartHandlers;
    OnLoopEnd OnLoopEndHandlers;

    /// Steps the dial down, as its centre does.
    void LoopDown();
    bool isDownable() const { return !m_luopanSwitcher->isBreivaActive(); }

    void TriggerStart() { OnLoopStartHandlers.Fire(); }
    void TriggerWholeStart() { OnWholeLoopStartHandlers.Fire(); }
    void TriggerEnd() { OnLoopEndHandlers.Fire(); }

private:
    void Start() override;
    void OnLuopanState(LuopanSwitcher::LuopanState s);
    void OnShiChenChange(LuopanSwitcher::ShiChen shiChen);
    void OnLuopanSpeed(int speed);
    void OnLoopOnceStop(engine::SceneObject& obj, const std::string& name);

    engine::Ref<JinLuoMultiLooper> m_Looper;
    LuopanSwitcher::LuopanState m_Sate = LuopanSwitcher::Close;
};

}  // namespace atlas
