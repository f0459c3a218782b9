/*
 * Shows a list of rows through a small set of pooled cells. Reload asks the source for the row
 * count and lengths and lays the rows end to end; Follow compares the scroll position with them,
 * recycles the cells that have left the view and has Fill ask the source for the ones that came
 * in. m_cells holds one entry per row in view, the first for row m_first. The source and the
 * listeners may change the list while it calls them, so work that outlives a callback compares
 * m_deal with the value it began with.
 */
#include "engine/ui/layout/scroll_list.h"

namespace atlas::engine {

// The source owns the shared pointer and the list holds only a weak one, so this turns null once
// the source is destroyed.
ListSource* ScrollList::Source() const {
    const auto source = m_source.lock();
    return source ? *source : nullptr;
}

void ScrollList::SetSource(ListSource* source) {
    m_source = source ? source->m_self : nullptr;
    m_needsReload = true;
}

float ScrollList::ViewSize() const {
    return Viewport().Size()[Index(Direction())];
}

float ScrollList::ScrollPosition() const {
    return Offset()[Index(Direction())];
}

// Raising m_deal first makes a Follow or Fill that is still running give up. The cells are taken
// out of m_cells before they are recycled, so a listener that clears again finds none to recycle
// twice.
void ScrollList::Clear() {
    ++m_deal;
    m_glide.Stop();
    m_needsReload = false;
    m_rows.clear();
    m_first = 0;
    for (const Ref<ListCell>& cell : std::exchange(m_cells, {})) Recycle(cell);
    Content().SetSize(Direction(), 0);
    SetOffset({});
}

void ScrollList::Reload(float progress) {
    Clear();
    std::vector<Row> rows;
    float end = horizontal ? padding.left : padding.top;
    const int count = Source() ? Source()->GetNumberOfCells(*this) : 0;
    // The source is looked up anew at each step, since its own callback may end it. With padding
    // 10, spacing 5 and lengths 40 and 60, the rows start at 10 and 55 and the content is 125
    // long.
    for (int i = 0; i < count && Source(); ++i) {
        if (i > 0) end += spacing;
        rows.push_back({end, std::max(0.0f, Source()->GetCellViewSize(*this, i))});
        end += rows.back().length;
    }
    m_rows = std::move(rows);
    Content().SetSize(Direction(), end + (horizontal ? padding.right : padding.bottom));
    // With no reported position, Follow fires `scrolled` even if the list stands where it stood
    // before.
    m_reported.reset();
    GoTo(MaxOffset()[Index(Direction())] * progress);
}

void ScrollList::RefreshCells() {
    for (const Ref<ListCell>& cell : Cells()) {
        if (cell && cell->m_inUse) cell->RefreshCellView();
    }
}

ListCell& ScrollList::TakeCell(const ListCell& cell_template) {
    std::erase(m_pool, nullptr);
    const auto spare = std::ranges::find_if(
        m_pool, [&](const Ref<ListCell>& c) { return c->m_template.Get() == &cell_template; });
    Ref<ListCell> cell;
    if (spare != m_pool.end()) {
        cell = *spare;
        m_pool.erase(spare);
    } else {
        cell = Instantiate(cell_template.Object(), Content().Object()).GetComponent<ListCell>();
        cell->m_template = &cell_template;
    }
    cell->m_index = m_filling;
    cell->m_inUse = true;
    // Placed before the source fills it in, so that it can measure it.
    Place(*cell, m_filling);
    cell->Object().SetActive(true);
    return *cell;
}

// Rows count downwards while canvas y points up, hence the negated offsets: a row at 55 with
// length 60 spans -115 to -55 from the top.
void ScrollList::Place(ListCell& cell, int index) const {
    if (index < 0 || index >= Count()) return;
    const float start = m_rows[index].start, end = start + m_rows[index].length;
    UiRect& rect = UiRect::Of(cell.Object());
    if (horizontal) {
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetOffsets({start, padding.bottom}, {end, -padding.top});
    } else {
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetOffsets({padding.left, -end}, {-padding.right, -start});
    }
}

void ScrollList::Recycle(const Ref<ListCell>& cell) {
    if (!cell) return;
    Guarded([&] { cell_will_recycle.Fire(*cell); });
    // A listener may have destroyed the cell.
    if (!cell) return;
    cell->m_inUse = false;
    m_pool.push_back(cell);
    cell->Object().SetActive(false);
}

void ScrollList::Fill(int index) {
    if (!Source()) return;
    const int deal = m_deal;
    m_filling = index;
    Ref<ListCell> cell;
    Guarded([&] { cell = Source()->GetCellView(*this, index); });
    if (!cell || !Alive()) return;
    // A new deal may have moved m_first, so the index no longer fits m_cells and the cell goes to
    // the pool instead.
    if (deal != m_deal) return Recycle(cell);
    m_cells[index - m_first] = cell;
    cell_shown.Fire(*cell);
}

void ScrollList::Follow() {
    // A row that only touches the edge of the view is not in it.
    constexpr float kEdge = 0.01f;
    const float position = ScrollPosition();
    const int first = IndexAt(position + kEdge);
    const int last = m_rows.empty() ? -1 : std::max(first, IndexAt(position + ViewSize() - kEdge));
    if (first != m_first || last != LastIndex()) {
        const int deal = ++m_deal;
        std::vector<Ref<ListCell>> leaving = std::exchange(m_cells, {});
        m_cells.resize(last - first + 1);
        // Cells of rows that stay are carried over: going from rows 2–5 to 4–7 moves 4 and 5,
        // recycles 2 and 3 and fills 6 and 7. Recycling comes before filling, so that TakeCell can
        // reuse what has just left.
        for (int i = std::max(first, m_first); i <= last && i - m_first < std::ssize(leaving);
             ++i) {
            std::swap(m_cells[i - first], leaving[i - m_first]);
        }
        m_first = first;
        m_reported.reset();
        for (const Ref<ListCell>& cell : leaving) Recycle(cell);
        for (int i = first; i <= last && deal == m_deal && Alive(); ++i) {
            if (!CellAt(i)) Fill(i);
        }
        if (deal != m_deal || !Alive()) return;
    }
    if (std::exchange(m_reported, position) != position && !m_rows.empty()) scrolled.Fire(position);
}

Ref<ListCell> ScrollList::CellAt(int index) const {
    return index >= m_first && index <= LastIndex() ? m_cells[index - m_first] : nullptr;
}

std::vector<Ref<ListCell>> ScrollList::Cells() const {
    std::vector<Ref<ListCell>> cells = m_cells;
    std::erase(cells, nullptr);
    return cells;
}

int ScrollList::IndexAt(float position) const {
    // Half the spacing splits a gap between its neighbours. With rows of 40 at 0 and 50, position
    // 44 gives row 0 and 46 gives row 1.
    const auto after = std::ranges::upper_bound(m_rows, position + spacing / 2, {}, &Row::start);
    return std::max(0, static_cast<int>(after - m_rows.begin()) - 1);
}

void ScrollList::GoTo(float position) {
    SetOffset(Vec2(position));
    Follow();
}

void ScrollList::SetScrollPosition(float position) {
    m_glide.Stop();
    GoTo(position);
}

void ScrollList::JumpTo(int index, const Jump& jump) {
    if (m_rows.empty()) return;
    const Row& row = m_rows[std::clamp(index, 0, Count() - 1)];
    // A view of 300 and a row of 100 at 1000, with both offsets 0.5, give 1000 + 50 - 150 = 900,
    // which centres the row.
    const float wanted = row.start + row.length * jump.cell_offset - ViewSize() * jump.view_offset;
    const float target = std::clamp(wanted, 0.0f, MaxOffset()[Index(Direction())]);
    if (jump.seconds <= 0) return SetScrollPosition(target);
    m_glide.Stop();
    // The glide moves through GoTo, because SetScrollPosition would stop it.
    const Motion glide = Change([this] { return ScrollPosition(); }, [this](float at) { GoTo(at); },
                                target, jump.seconds, jump.ease);
    m_glide = Tween().Append(glide).Play(this);
}

void ScrollList::OnBeginDrag(const UiPointerEvent& event) {
    if (answers_pointer) m_glide.Stop();
    ScrollView::OnBeginDrag(event);
}

void ScrollList::OnWheel(const UiPointerEvent& event) {
    if (answers_pointer) m_glide.Stop();
    ScrollView::OnWheel(event);
}

void ScrollList::Update() {
    if (m_needsReload) Reload();
}

void ScrollList::LateUpdate() {
    ScrollView::LateUpdate();
    if (Alive() && !m_needsReload) Follow();
}

}  // namespace atlas::engine
