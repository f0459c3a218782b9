#pragma once

#include <span>
#include <vector>

#include "engine/pointer/pointers.h"
#include "shell/panels/grace_timer.h"
#include "shell/ui/ui_hi_tester.h"
#include "shell/ui/ui_tips.h"

namespace atlas {

/// Switches its panel off at a press outside it and, while `Show` is set, on again
/// `clear_interval` seconds after the last press anywhere.
class HitterAutoHide : public engine::Component {
public:
    static constexpr float clear_interval = 2;

    /// The press test alone, for a panel that only closes. It tests at the end of the frame.
    class HitterStub : public engine::Component {
    public:
        /// After it has switched its object off.
        engine::Event<> OnClear;

        /// The tester of an element, on the nearest canvas.
        static UIHiTester CreateTester(engine::SceneObject& t, bool brealtime);

        /// Counts only before it starts.
        void SetBeRealTime(bool realtime) { m_realtime = realtime; }
        /// The next press closes nothing. Ignored unless the panel is showing.
        void ExemptTestOnce();

    protected:
        /// Whether a point outside the panel counts as inside.
        virtual bool AdditionPreventTest(engine::Vec2 /*pos*/) { return false; }

    private:
        // A panel that closes at a press beside it opens over the controls and their tips.
        void Awake() override { Object().GetOrAddComponent<Utility::TipCover>(); }
        void Start() override { m_Hitter = CreateTester(Object(), m_realtime); }
        void OnEnable() override;
        void OnDisable() override;
        void MonitorPress(std::span<const engine::Pointer> pressed);
        engine::Routine TestAtEndOfFrame(engine::Vec2 pos);

        UIHiTester m_Hitter;
        bool m_realtime = true;
        bool m_exempt_once = false;
    };

    /// The same with further areas that count as inside, such as the button that opens the panel.
    class MultiHitterStub : public HitterStub {
    public:
        void AddAdditonTester(engine::SceneObject& t, bool brealtime);

    private:
        bool AdditionPreventTest(engine::Vec2 pos) override;

        std::vector<UIHiTester> m_additons;
    };

    bool Show() const { return should_show; }
    /// Also switches the panel on or off now.
    void SetShow(bool show);
    void ExemptTestOnce();

private:
    void Awake() override;
    void Monitor(std::span<const engine::Pointer> pressed);
    void OnCleared();
    void Restore();

    bool should_show = false;
    GraceTimer m_timer;
    engine::Ref<HitterStub> m_stub;
};

}  // namespace atlas
