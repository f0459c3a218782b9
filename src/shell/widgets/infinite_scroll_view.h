#pragma once

#include <deque>

#include "engine/ui/canvas/ui_rect.h"
#include "engine/ui/layout/layout.h"

namespace atlas {

enum class ScrollType { Horizontal, Vertical };

/// Shows a long list of numbers with a few items, which it moves from one end to the other as they
/// scroll out of sight. Its object has a scroll view, whose content has a grid layout.
class InfiniteScrollView : public engine::Component {
public:
    ScrollType scrollType = ScrollType::Vertical;
    /// How many items there are.
    int fixedCount = 0;
    engine::Ref<engine::SceneObject> itemTemplate;

    void Init();
    /// Leaves the content's size as it is.
    void SetTotalCount(int count) { totalCount = count; }
    /// Destroys the items inside the call.
    void DestoryAll();
    void OnScroll(engine::Vec2 v);
    void SetPos(engine::UiRect& rect, int index) const;
    /// The index becomes the item's text and name.
    void SetShow(engine::UiRect& rect, int index) const;

private:
    void Start() override;
    void SetLayout();
    void SetContentSize();
    void InitItem();

    engine::Ref<engine::UiRect> content;
    engine::Ref<engine::GridLayout> layout;
    int totalCount = 0;
    /// In display order, from `headIndex` to `tailIndex`.
    std::deque<engine::Ref<engine::UiRect>> dataList;
    int headIndex = 0, tailIndex = 0;
    engine::Vec2 firstItemAnchoredPos;
};

}  // namespace atlas
