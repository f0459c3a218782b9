#include "shell/panels/hitter_auto_hide.h"

#include <algorithm>

#include "engine/ui/canvas/canvas.h"

namespace atlas {

UIHiTester HitterAutoHide::HitterStub::CreateTester(engine::SceneObject& t, bool brealtime) {
    const engine::Ref<engine::Canvas> canvas = engine::Canvas::Of(t);
    return UIHiTester(canvas->WorldCamera(), canvas, brealtime).Init(t);
}

void HitterAutoHide::HitterStub::ExemptTestOnce() {
    if (Live()) m_exempt_once = true;
}

void HitterAutoHide::HitterStub::OnEnable() {
    engine::Pointers::Pressed().Add(this, &HitterStub::MonitorPress);
}

void HitterAutoHide::HitterStub::OnDisable() {
    engine::Pointers::Pressed().Remove(this, &HitterStub::MonitorPress);
}

void HitterAutoHide::HitterStub::MonitorPress(std::span<const engine::Pointer>) {
    engine::LogInfo("MonitorPress  ");
    if (Live()) StartRoutine(TestAtEndOfFrame(engine::Pointers::Position()));
}

engine::Routine HitterAutoHide::HitterStub::TestAtEndOfFrame(engine::Vec2 pos) {
    co_await engine::EndOfFrame{};
    if (std::exchange(m_exempt_once, false)) co_return;
    if (m_Hitter.IsHitted(pos) || AdditionPreventTest(pos)) co_return;
    Object().SetActive(false);
    OnClear.Fire();
}

void HitterAutoHide::MultiHitterStub::AddAdditonTester(engine::SceneObject& t, bool brealtime) {
    m_additons.push_back(CreateTester(t, brealtime));
}

bool HitterAutoHide::MultiHitterStub::AdditionPreventTest(engine::Vec2 pos) {
    return std::ranges::any_of(m_additons, [pos](UIHiTester& area) { return area.IsHitted(pos); });
}

void HitterAutoHide::Awake() {
    if (!m_stub) m_stub = Object().AddComponent<HitterStub>();
    m_stub->OnClear.Add(this, &HitterAutoHide::OnCleared);
    // For its whole life: the presses that matter come while the panel is off.
    engine::Pointers::Pressed().Add(this, &HitterAutoHide::Monitor);
}

void HitterAutoHide::SetShow(bool show) {
    should_show = show;
    Object().SetActive(show);
}

void HitterAutoHide::ExemptTestOnce() {
    if (m_stub) m_stub->ExemptTestOnce();
}

void HitterAutoHide::Monitor(std::span<const engine::Pointer>) {
    m_timer.Extend(clear_interval);
}

void HitterAutoHide::OnCleared() {
    m_timer.Start(clear_interval, {this, &HitterAutoHide::Restore});
}

void HitterAutoHide::Restore() {
    Object().SetActive(should_show);
}

}  // namespace atlas
