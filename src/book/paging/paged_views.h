#pragma once

#include "engine/scene/tween.h"
#include "engine/ui/canvas/ui_rect.h"
#include "engine/ui/handlers.h"

namespace atlas {

/// On a scroll view whose content is a grid of one row, in which each child is a page.
class PagedView : public engine::Component {
public:
    /// With 0, the pages are made to fill the child "Viewport" when the view starts.
    float SingleItemWidth = 0;
    engine::Ref<engine::UiRect> content;

    int Current() const { return CurIndex; }
    int PageCount() const { return MaxIndex + 1; }
    /// Takes the number of pages, and places any that are new.
    void SetMaxIndex(int max);
    void ResetPosition() { content->Object().SetLocalPosition(originalPos); }

protected:
    void Start() override;
    void TakeStock();
    /// Where the content stands when it shows the current page.
    engine::Vec3 RestingPlace() const {
        return {-SingleItemWidth * CurIndex, originalPos.y, originalPos.z};
    }

    int CurIndex = 0, MaxIndex = 0;

private:
    engine::Vec3 originalPos;
};

/// A view that only code moves.
class ScrollViewController : public PagedView {
public:
    int GetCurIndex() const { return CurIndex; }
    /// Jumps there inside the call.
    void SetCurIndex(int index);

private:
    void Start() override;
};

/// A view that a flick, or a notch of the wheel, turns by one page.
class ScrollViewListener : public PagedView,
                           public engine::DragHandler,
                           public engine::WheelHandler {
public:
    enum class MoveDirection { None, Left, Right };

    /// A drag turns the page if it moves further than this many pixels in some one frame.
    float DragMinValue = 5;
    /// With the new page: when it begins to slide in, and when it has come to rest.
    engine::Event<int> OnPageTurning, OnPageChange;

    /// Ends any turn without an event. The content follows at the next update.
    void SetCurIndex(int index);

    void OnBeginDrag(const engine::UiPointerEvent& event) override;
    void OnDrag(const engine::UiPointerEvent& event) override;
    void OnEndDrag(const engine::UiPointerEvent& event) override;
    void OnWheel(const engine::UiPointerEvent& event) override;

private:
    void Awake() override { TakeStock(); }
    void Update() override;
    void MoveToNext();
    void OnComplete();

    MoveDirection direction = MoveDirection::None;
    bool canMove = true;
    float maxDeltaX = 0;
    /// The content may be off its page.
    bool draged = false;
    engine::TweenHandle m_turn;
};

}  // namespace atlas
