#pragma once

#include "engine/scene/tween.h"
#include "engine/ui/layout/scroll_view.h"

namespace atlas::engine {

class ScrollList;

/// The view of one row of a `ScrollList`, on the root of its template. It is reused for other rows.
class ListCell : public Component {
public:
    /// The row that it shows; already right when `TakeCell` returns it.
    int DataIndex() const { return m_index; }
    /// See `ScrollList::RefreshCells`.
    virtual void RefreshCellView() {}

private:
    friend class ScrollList;

    int m_index = -1;
    bool m_inUse = false;
    Ref<const ListCell> m_template;
};

/// The rows of a `ScrollList`. The list does not own its source, and forgets it when it ends.
class ListSource {
public:
    ListSource() = default;
    ListSource(const ListSource&) {}
    ListSource& operator=(const ListSource&) { return *this; }
    virtual ~ListSource() = default;

    virtual int GetNumberOfCells(ScrollList& list) = 0;
    /// Along the list; across it, cells are stretched.
    virtual float GetCellViewSize(ScrollList& list, int index) = 0;
    /// Fills in a cell from `list.TakeCell` and returns it. Empty leaves the row blank.
    virtual Ref<ListCell> GetCellView(ScrollList& list, int index) = 0;

private:
    friend class ScrollList;

    std::shared_ptr<ListSource*> m_self = std::make_shared<ListSource*>(this);
};

/// A list of any length, along either axis, that has cells only for the rows in view. Positions are
/// canvas units from its start: the top, or the left.
class ScrollList : public ScrollView {
public:
    /// Where a jump ends, and how it gets there.
    struct Jump {
        /// The point of the view (0 its start, 0.5 its centre) that this point of the cell goes to.
        float view_offset = 0, cell_offset = 0;
        /// 0 jumps inside the call.
        float seconds = 0;
        Ease ease = Ease::Out;
    };

    /// After the cells have followed a move or a reload, with the scroll position.
    Event<float> scrolled;
    /// A cell has been placed, or is about to go back to the pool.
    Event<ListCell&> cell_shown, cell_will_recycle;

    /// Both count from the next reload.
    float spacing = 0;
    Insets padding;

    Axis Direction() const { return horizontal ? Axis::Horizontal : Axis::Vertical; }

    /// The list reloads by itself at its next update, unless `Reload` comes first.
    void SetSource(ListSource* source);
    /// Recycles all cells, asks the source anew and builds the cells in view, all inside the call.
    /// `progress` is where it then stands: 0 at the start, 1 at the end.
    void Reload(float progress = 0);
    /// Leaves the list without rows until the next reload.
    void Clear();
    /// Calls `RefreshCellView` on the cells in view.
    void RefreshCells();

    /// For the source: an active cell from the pool, or a new copy of the template.
    ListCell& TakeCell(const ListCell& cell_template);
    template <class Cell>
    Cell& TakeCell(const Ref<Cell>& cell_template) {
        return static_cast<Cell&>(TakeCell(*cell_template));
    }

    int Count() const { return static_cast<int>(m_rows.size()); }
    /// The rows in view; the last is below the first when there are none.
    int FirstIndex() const { return m_first; }
    int LastIndex() const { return m_first + static_cast<int>(m_cells.size()) - 1; }
    /// Empty for a row out of view.
    Ref<ListCell> CellAt(int index) const;
    /// In row order.
    std::vector<Ref<ListCell>> Cells() const;
    /// The row at a position, or the nearest; 0 in an empty list.
    int IndexAt(float position) const;

    /// The viewport's length along the list.
    float ViewSize() const;
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    /// As near as the ends allow. Another jump, a drag or a reload ends a glide.
    void JumpTo(int index, const Jump& jump);
    void JumpTo(int index) { JumpTo(index, {}); }
    bool Gliding() const { return m_glide.Playing(); }

    void OnBeginDrag(const UiPointerEvent& event) override;
    void OnWheel(const UiPointerEvent& event) override;

protected:
    /// Overrides call these.
    void Update() override;
    void LateUpdate() override;

private:
    struct Row {
        float start = 0, length = 0;
    };

    ListSource* Source() const;
    void GoTo(float position);
    /// Brings the cells in line with the scroll position, and reports a move.
    void Follow();
    void Fill(int index);
    void Place(ListCell& cell, int index) const;
    void Recycle(const Ref<ListCell>& cell);

    std::weak_ptr<ListSource*> m_source;
    std::vector<Row> m_rows;
    std::vector<Ref<ListCell>> m_cells, m_pool;
    int m_first = 0, m_filling = -1;
    /// Rises whenever the cells are dealt anew, which a callback may cause in the middle of a deal.
    int m_deal = 0;
    bool m_needsReload = false;
    std::optional<float> m_reported;
    TweenHandle m_glide;
};

}  // namespace atlas::engine
