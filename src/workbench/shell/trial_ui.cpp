/*
 * Tries out UI behaviour in small components that do not depend on one another. The largest is a
 * pair: followUI places a label over its target each frame, while the WakeMe it adds to that
 * target decides whether the label is shown. The rest hook a callback or a click in Start, or act
 * on a timer.
 */
#include "workbench/shell/trial_ui.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "shell/ui/ui_tips.h"

namespace atlas::workbench {
namespace {

constexpr float kSmallestOnScreen = 50, kLogEvery = 2;

}  // namespace

void followUI::Start() {
    // The watcher sits on the target and not on the label, so that hiding the label does not
    // switch off the component that has to show it again.
    if (target) target->AddComponent<WakeMe>().This(engine::Ref<followUI>(this));
}

void followUI::Update() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!target || !camera) return;
    const engine::Vec3 screen = camera->WorldToScreen(target->Position() + offset);
    engine::UiRect& parent = engine::UiRect::Of(*Object().Parent());
    engine::UiRect& rect = engine::UiRect::Of(Object());
    rect.SetAnchor({0, 0});
    // With the anchor at the parent's lowest corner, the position counts from there: if the
    // parent's rectangle starts at (-400, -300), the local point (0, 0) becomes (400, 300).
    rect.SetAnchoredPosition(parent.ScreenToLocal(engine::Vec2(screen)) - parent.LocalRect().Min());
}

void followUI::WakeMe::Start() {
    _render = GetComponent<engine::Renderer>();
    if (_render) bound = _render->WorldBounds();
}

void followUI::WakeMe::Update() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!mThis || !camera) return;
    const engine::Vec3 low = camera->WorldToScreen(bound.min),
                       high = camera->WorldToScreen(bound.max);
    // Measures the diagonal between the two projected corners: (100, 100) and (130, 140) are 50
    // apart, which is just enough to show the label.
    const float across = glm::length(engine::Vec2(high) - engine::Vec2(low));
    ShowLabel(across >= kSmallestOnScreen && mThis->ThisActive);
}

void followUI::WakeMe::OnEnable() {
    if (mThis) ShowLabel(mThis->ThisActive);
}

void followUI::WakeMe::OnDisable() {
    ShowLabel(false);
}

void followUI::WakeMe::ShowLabel(bool shown) const {
    if (mThis) mThis->Object().SetActive(shown);
}

void switchButton::Start() {
    pane->FoldedFunc = [this](Buttonfly::AniState, engine::SceneObject&) {
        Object().Rotate(engine::Euler(0, 0, 180));
    };
}

void TestRoutine::Start() {
    if (button) button->clicked.Add(this, &TestRoutine::Click);
}

void TestRoutine::Update() {
    // Counts from the last log and not from a fixed grid, so a log at 2.3 seconds puts the next
    // one after 4.3.
    if (engine::Clock::Now() <= last_time + kLogEvery) return;
    StartRoutine(print(engine::Clock::Now()));
    last_time = engine::Clock::Now();
}

engine::Routine TestRoutine::print(float t) {
    // The time came in as an argument before this wait, so the log shows when the routine was
    // started, not when it prints.
    co_await engine::NextFrame{};
    engine::LogError("{}", t);
}

void TestRoutine::Click() {
    engine::LogError("Click{}", engine::Clock::Now());
}

void TestUITip::Start() {
    struct Tip {
        int corner;
        float seconds;
        bool align_to_org;
    };
    constexpr Tip kTips[] = {{0, 2, true},  {1, 2, true},  {2, 3, true},  {3, 2, true},
                             {0, 2, false}, {1, 4, false}, {2, 3, false}, {3, 2, false}};
    int n = 0;
    for (const Tip& tip : kTips) {
        Utility::ShowUITipSeq(fmt::format("{}TestUITipTestUITip", ++n),
                              engine::Ref<engine::SceneObject>(Object()), tip.corner, tip.seconds,
                              1, tip.align_to_org);
    }
}

void AnimalCellView::SetData(const ScrollerData2& data) {
    animalNameText->SetText(data.animalName);
}

void CenterClick::DoClick() {
    engine::LogInfo("CenterClick.DoClick");
}

}  // namespace atlas::workbench
