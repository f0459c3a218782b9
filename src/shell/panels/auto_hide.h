#pragma once

#include <span>

#include "engine/pointer/pointers.h"
#include "shell/panels/canvas_group_operator.h"
#include "shell/panels/grace_timer.h"

namespace atlas {

/// Hides its listeners at a press that lands on no UI, and brings them back `hide_interval`
/// seconds after the last such press.
class AutoHideMediator : public engine::Component {
public:
    /// The UI objects under the press.
    using Skip = std::vector<engine::Ref<engine::SceneObject>>;

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnAutoHide(const Skip& skip) = 0;
        virtual void OnAtuoHideRestore() = 0;
    };

    /// The scene's mediator, whether or not it has started; empty when there is none.
    static engine::Ref<AutoHideMediator> Instance();

    float hide_interval = 2;

    void MonitorFigure();
    void UnMonitorFigure();
    void AddListener(Listener& listener) { Listen(engine::Listening::Add, listener); }
    void RemoveListener(Listener& listener) { Listen(engine::Listening::Remove, listener); }

private:
    void Listen(engine::Listening how, Listener& listener);
    void Start() override;
    void Monitor(std::span<const engine::Pointer> pressed);

    static inline engine::Static<engine::Ref<AutoHideMediator>> gInstance;

    engine::Event<const Skip&> delegate_AutoHide;
    engine::Event<> delegate_AtuoHideRestore;
    GraceTimer m_restore;
};

/// Fades its object out and in at the mediator's word.
class AutoHider : public engine::Component, public AutoHideMediator::Listener {
public:
    enum class AutoHideMode { ForceHide, ForceShow, Obey };

    void OnAutoHide(const AutoHideMediator::Skip& skip) override;
    void OnAtuoHideRestore() override { SetFactor(1); }
    /// No press of this frame hides it.
    void SkipOnce();
    /// Going back to `Obey` leaves it as it is until the mediator's next word.
    void SetAutoHideMode(AutoHideMode mode);

private:
    void Awake() override;
    void Start() override { FollowMode(); }
    void OnDestroy() override;
    /// Is registered, once, exactly while it obeys.
    void FollowMode();
    void SetFactor(float factor);

    engine::Ref<CanvasGroupOperator> group;
    int factor_index = -1;
    engine::Ref<AutoHideMediator> mediator;
    AutoHideMode m_mode = AutoHideMode::Obey;
    std::int64_t m_skipped_frame = -1;
};

}  // namespace atlas
