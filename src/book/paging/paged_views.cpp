/*
 * Moves a row of pages sideways by placing its content at minus the page width times the current
 * index. The controller jumps at once, while the listener turns drags and wheel notches into
 * one-page slides. In the listener, canMove is false during a slide, and draged asks Update to put
 * the content back in place once no slide is running.
 */
#include "book/paging/paged_views.h"

#include "engine/ui/layout/layout.h"

namespace atlas {
namespace {

using MoveDirection = ScrollViewListener::MoveDirection;

constexpr float kTurnSeconds = 1;

MoveDirection DirectionOf(float movement) {
    if (movement == 0) return MoveDirection::None;
    return movement > 0 ? MoveDirection::Right : MoveDirection::Left;
}

}  // namespace

void PagedView::SetMaxIndex(int max) {
    // Stores the last index, not the count: 3 pages give 2, and none give -1, so PageCount is 0.
    MaxIndex = max - 1;
    engine::ArrangeNow(Object());
}

void PagedView::TakeStock() {
    CurIndex = 0;
    originalPos = content->Object().LocalPosition();
    SetMaxIndex(content->Object().ChildCount());
}

void PagedView::Start() {
    if (SingleItemWidth != 0) return;
    const engine::Vec2 view = engine::UiRect::Of(*Object().FindChild("Viewport")).Size();
    SingleItemWidth = view.x;
    content->GetComponent<engine::GridLayout>()->cell_size = view;
}

void ScrollViewController::Start() {
    TakeStock();
    PagedView::Start();
}

void ScrollViewController::SetCurIndex(int index) {
    CurIndex = index;
    content->Object().SetLocalPosition(RestingPlace());
}

void ScrollViewListener::SetCurIndex(int index) {
    m_turn.Stop();
    CurIndex = index;
    // A stopped turn does not reach OnComplete, which would otherwise allow movement again.
    canMove = true;
    draged = true;
}

void ScrollViewListener::OnBeginDrag(const engine::UiPointerEvent& event) {
    direction = DirectionOf(event.delta.x);
    OnDrag(event);
}

void ScrollViewListener::OnDrag(const engine::UiPointerEvent& event) {
    maxDeltaX = std::max(maxDeltaX, std::abs(event.delta.x));
}

void ScrollViewListener::OnEndDrag(const engine::UiPointerEvent& event) {
    engine::LogInfo("OnEndDrag");
    OnDrag(event);
    // The exchange clears the peak for the next drag. At the default limit of 5, a peak of exactly
    // 5 does not turn the page.
    const bool flicked = std::exchange(maxDeltaX, 0) > DragMinValue;
    draged = true;
    if (flicked && canMove) MoveToNext();
}

void ScrollViewListener::OnWheel(const engine::UiPointerEvent& event) {
    direction = DirectionOf(event.wheel);
    draged = true;
    if (canMove) MoveToNext();
}

void ScrollViewListener::MoveToNext() {
    // Moving right brings back the previous page, moving left the next one; at either end the
    // index stays.
    if (direction == MoveDirection::Right && CurIndex > 0) {
        --CurIndex;
    } else if (direction == MoveDirection::Left && CurIndex < MaxIndex) {
        ++CurIndex;
    } else {
        return;
    }
    canMove = false;
    m_turn = engine::Tween()
                 .Append(engine::LocalMoveTo(content->Object(), RestingPlace(), kTurnSeconds))
                 .OnComplete({this, &ScrollViewListener::OnComplete})
                 .Play(this);
    OnPageTurning.Fire(CurIndex);
}

void ScrollViewListener::OnComplete() {
    engine::LogInfo("OnComplete");
    content->Object().SetLocalPosition(RestingPlace());
    // Set before the event, so a handler already finds the view ready to move.
    canMove = true;
    OnPageChange.Fire(CurIndex);
}

void ScrollViewListener::Update() {
    // The order of the test matters: while a slide runs, draged is not read and so not cleared.
    if (canMove && std::exchange(draged, false)) content->Object().SetLocalPosition(RestingPlace());
}

}  // namespace atlas
