#include "shell/panels/auto_hide.h"

#include "engine/core/clock.h"
#include "engine/ui/ui_system.h"

namespace atlas {

engine::Ref<AutoHideMediator> AutoHideMediator::Instance() {
    return *gInstance ? *gInstance : engine::SceneObject::FindOfType<AutoHideMediator>();
}

void AutoHideMediator::Start() {
    *gInstance = this;
    MonitorFigure();
}

void AutoHideMediator::MonitorFigure() {
    engine::Pointers::Pressed().Add(this, &AutoHideMediator::Monitor);
}

void AutoHideMediator::UnMonitorFigure() {
    engine::Pointers::Pressed().Remove(this, &AutoHideMediator::Monitor);
}

void AutoHideMediator::Monitor(std::span<const engine::Pointer>) {
    if (delegate_AutoHide.Empty() || engine::UiSystem::IsOverUi(engine::Pointers::Position()))
        return;
    delegate_AutoHide.Fire({});
    m_restore.Start(hide_interval, {this, [this] { delegate_AtuoHideRestore.Fire(); }});
}

void AutoHideMediator::Listen(engine::Listening how, Listener& listener) {
    engine::ForEachEvent(how, &listener, delegate_AutoHide, &Listener::OnAutoHide,
                         delegate_AtuoHideRestore, &Listener::OnAtuoHideRestore);
}

void AutoHider::Awake() {
    FollowMode();
    // A copy of a live panel has its slot already.
    if (group) return;
    group = Object().GetOrAddComponent<CanvasGroupOperator>();
    factor_index = group->AllocFactor();
    if (m_mode == AutoHideMode::ForceHide) SetFactor(0);
}

void AutoHider::OnDestroy() {
    if (group) group->FreeFactor(factor_index);
    if (mediator) mediator->RemoveListener(*this);
}

void AutoHider::OnAutoHide(const AutoHideMediator::Skip&) {
    if (m_skipped_frame == engine::Clock::Frame()) return;
    engine::LogError("OnAutoHide");
    SetFactor(0);
}

void AutoHider::SkipOnce() {
    m_skipped_frame = engine::Clock::Frame();
}

void AutoHider::SetAutoHideMode(AutoHideMode mode) {
    if (std::exchange(m_mode, mode) == mode) return;
    if (mode != AutoHideMode::Obey) SetFactor(mode == AutoHideMode::ForceShow ? 1 : 0);
    FollowMode();
}

void AutoHider::FollowMode() {
    if (!mediator) mediator = AutoHideMediator::Instance();
    if (!mediator) return;
    mediator->RemoveListener(*this);
    if (m_mode == AutoHideMode::Obey) mediator->AddListener(*this);
}

void AutoHider::SetFactor(float factor) {
    if (group) group->SetFactor(factor_index, factor);
}

}  // namespace atlas
