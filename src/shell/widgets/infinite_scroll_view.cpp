/*
 * Scrolls through `totalCount` entries with `fixedCount` objects. `Init` sizes the content for the
 * whole list and fills `dataList`; after that, a scroll event takes items from one end of the
 * deque, gives them the next index at the other and moves them there. `headIndex` and `tailIndex`
 * change together, so they stay `fixedCount - 1` apart. The total has to be set before `Init`,
 * which computes the content's size from it.
 */
#include "shell/widgets/infinite_scroll_view.h"

#include "engine/ui/layout/scroll_view.h"
#include "engine/ui/text/text.h"

namespace atlas {

void InfiniteScrollView::Start() {
    SetTotalCount(100);
    Init();
}

void InfiniteScrollView::Init() {
    const engine::Ref<engine::ScrollView> scrollRect = GetComponent<engine::ScrollView>();
    content = scrollRect->Content();
    layout = content->GetComponent<engine::GridLayout>();
    scrollRect->moved.Add(this, &InfiniteScrollView::OnScroll);
    SetLayout();
    headIndex = 0;
    tailIndex = fixedCount - 1;
    SetContentSize();
    InitItem();
    // Half a cell in from the padding at the top left, with y counting upwards: cells of 50 and
    // padding of 5 give (30, -30).
    const engine::Vec2 half = layout->cell_size * 0.5f;
    firstItemAnchoredPos = {layout->padding.left + half.x, -layout->padding.top - half.y};
}

void InfiniteScrollView::SetLayout() {
    const bool vertical = scrollType == ScrollType::Vertical;
    const engine::Ref<engine::ScrollView> scrollRect = GetComponent<engine::ScrollView>();
    scrollRect->horizontal = !vertical;
    scrollRect->vertical = vertical;
    layout->align = engine::Align::TopLeft;
    layout->constraint =
        vertical ? engine::GridLayout::Constraint::Columns : engine::GridLayout::Constraint::Rows;
    layout->count = 1;
}

void InfiniteScrollView::SetContentSize() {
    // The content stands for the whole list, so it must not shrink to the few items.
    if (const auto item = content->GetComponent<engine::LayoutItem>())
        item->fit_width = item->fit_height = false;
    const engine::Vec2 step = layout->cell_size + layout->spacing;
    // A step includes a gap, but none follows the last item: 100 cells of 50 with gaps of 10 and
    // padding of 5 at both ends need 6000 + 10 - 10 = 6000.
    content->SetSize(step * float(totalCount) + layout->padding.Total() - layout->spacing);
}

void InfiniteScrollView::InitItem() {
    for (int index = 0; index < fixedCount; ++index) {
        dataList.emplace_back(
            engine::UiRect::Of(engine::Instantiate(*itemTemplate, content->Object())));
        SetShow(*dataList.back(), index);
    }
}

void InfiniteScrollView::DestoryAll() {
    for (; !dataList.empty(); dataList.pop_back()) engine::DestroyNow(dataList.back()->Object());
}

void InfiniteScrollView::OnScroll(engine::Vec2) {
    if (dataList.empty()) {
        engine::LogWarning("先调用SetTotalCount方法设置数据总数量再调用Init方法进行初始化");
        return;
    }
    const bool vertical = scrollType == ScrollType::Vertical;
    const engine::Vec2 position = content->AnchoredPosition();
    // The content moves up or left as the list advances, so x is negated to make both directions
    // grow forwards.
    const float scrolled = vertical ? position.y : -position.x;
    const float padding = vertical ? layout->padding.top : layout->padding.left;
    const float step = (layout->cell_size + layout->spacing)[vertical ? 1 : 0];
    const auto reuse = [this](engine::UiRect& item, int index) {
        SetPos(item, index);
        SetShow(item, index);
    };

    // With a step of 60 and padding of 5, the first item is moved once 65 is reached. A jump to
    // 130 moves two items in one call and leaves `headIndex` at 2. The loop ends when the last
    // entry is shown.
    for (; scrolled >= step * (headIndex + 1) + padding && tailIndex < totalCount - 1;
         ++headIndex) {
        dataList.push_back(dataList.front());
        dataList.pop_front();
        reuse(*dataList.back(), ++tailIndex);
    }
    // The way back, by the same measure: with `headIndex` at 2, an item returns to the front at
    // 125 or less.
    for (; headIndex > 0 && scrolled <= step * headIndex + padding; --tailIndex) {
        dataList.push_front(dataList.back());
        dataList.pop_back();
        reuse(*dataList.front(), --headIndex);
    }
}

void InfiniteScrollView::SetPos(engine::UiRect& rect, int index) const {
    const engine::Vec2 way = (layout->cell_size + layout->spacing) * float(index);
    rect.SetAnchoredPosition(firstItemAnchoredPos + (scrollType == ScrollType::Vertical
                                                         ? engine::Vec2(0, -way.y)
                                                         : engine::Vec2(way.x, 0)));
}

void InfiniteScrollView::SetShow(engine::UiRect& rect, int index) const {
    const std::string number = std::to_string(index);
    rect.Object().GetComponentInChildren<engine::Text>()->SetText(number);
    rect.Object().SetName(number);
}

}  // namespace atlas
