/*
 * Keeps a subtitle row centred and fades the others around it. `SubtitleScroller` makes itself the
 * list's source and passes the queries on to a delegate, which lets it blank each cell before it
 * is seen. Scrolling then recomputes the opacities, and the same pass fires `OnMoveToDelegate`
 * when the centre row changes. After a glide is asked for, a flag puts that pass off to the end of
 * the frame.
 */
#include "book/subtitles/subtitle_scroller.h"

#include "engine/core/clock.h"

namespace atlas {
namespace {

constexpr engine::ScrollList::Jump kGlide{0.5f, 0.5f, 1, engine::Ease::InSine};

}  // namespace

void ScrollerData::SetSentence(std::u16string sentence) {
    // Counted before the move, which leaves the argument unusable.
    m_count = Count(sentence, u"\r\n");
    m_sentence = std::move(sentence);
}

// One more than the number of matches: "a\r\nb\r\nc" gives 3, and an empty `s` gives 1. An empty
// `sub` has to return early, as it would match at the same position forever.
int ScrollerData::Count(std::u16string_view s, std::u16string_view sub) {
    int count = 1;
    if (sub.empty()) return count;
    for (auto at = s.find(sub); at != s.npos; at = s.find(sub, at + sub.size())) ++count;
    return count;
}

void SubTitleSentenceView::SetData(const ScrollerData& data) {
    if (!data.sentence() || data.sentence()->empty()) {
        // The reference is cleared as the object is destroyed, so `Alpha` and `SetAlpha` at once
        // treat the cell as blank.
        if (TextControlUse) engine::Destroy(std::exchange(TextControlUse, nullptr)->Object());
        return;
    }
    if (!TextControlUse) {
        TextControlUse = engine::Instantiate(TextControlTemplate->Object(), Object())
                             .GetComponent<engine::Text>();
        // The copy is switched on explicitly, so the template itself can stay inactive.
        TextControlUse->Object().SetActive(true);
    }
    TextControlUse->SetText(*data.sentence());
}

void SubTitleSentenceView::SetAlpha(float alpha) {
    if (TextControlUse) TextControlUse->SetAlpha(alpha);
}

void SubtitleScroller::Awake() {
    scrolled.Add(this, &SubtitleScroller::ScrollerScrolled);
}

void SubtitleScroller::OnEnable() {
    // Hiding the list may have ended a fade that was still to come.
    SetCellViewsAlpha_();
    OnShown.Fire();
}

void SubtitleScroller::SetUserDelegate(engine::Ref<engine::ListSource> source) {
    // Stored before `SetSource`, because the three queries below answer from it; without a
    // delegate they report an empty list.
    m_user_delegate = std::move(source);
    SetSource(this);
}

int SubtitleScroller::GetNumberOfCells(engine::ScrollList& list) {
    return m_user_delegate ? m_user_delegate->GetNumberOfCells(list) : 0;
}

float SubtitleScroller::GetCellViewSize(engine::ScrollList& list, int index) {
    return m_user_delegate ? m_user_delegate->GetCellViewSize(list, index) : 0;
}

engine::Ref<engine::ListCell> SubtitleScroller::GetCellView(engine::ScrollList& list, int index) {
    if (!m_user_delegate) return nullptr;
    const auto cell = m_user_delegate->GetCellView(list, index).As<ScrollerCellViewAlpha>();
    // A new cell stays transparent until the next fading pass, or it would flash at full strength
    // at the edge.
    if (cell) cell->SetAlpha(0);
    return cell;
}

void SubtitleScroller::JumpToCentre(int data_index) {
    JumpTo(data_index, {0.5f, 0.5f});
}

void SubtitleScroller::GlideToCentre(int data_index) {
    const float now = engine::Clock::Now();
    const float since = now - std::exchange(m_asked_at, now);
    // Asking again for the row already being glided to does not restart the glide, though it does
    // renew the time of the last request.
    if (std::exchange(m_gliding_to, data_index) == data_index && Gliding()) return;
    m_delay_alpha_set = true;
    // A walk that comes to its next stop sooner than a glide would end would leave its subtitle
    // ever further behind: the glide takes at most half as long as the walk took from its last
    // stop, so that it has ended before the next one at the same pace.
    engine::ScrollList::Jump glide = kGlide;
    // Asked 1.2 seconds after the last request, the glide takes 0.6; after 3 seconds it takes the
    // full second. The far negative start value of `m_asked_at` gives the first glide its full
    // length.
    glide.seconds = std::min(glide.seconds, since / 2);
    JumpTo(data_index, glide);
}

void SubtitleScroller::ScrollerScrolled(float) {
    // Only a live list can run the routine; otherwise the opacities are set at once.
    if (m_delay_alpha_set && Live()) {
        StartRoutine(FadeAtEndOfFrame());
    } else {
        SetCellViewsAlpha_();
    }
}

engine::Routine SubtitleScroller::FadeAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    m_delay_alpha_set = false;
    SetCellViewsAlpha_();
}

void SubtitleScroller::SetCellViewsAlpha_() {
    if (Count() == 0) return;
    const int centre = IndexAt(ViewSize() / 2 + ScrollPosition());
    const int first = FirstIndex(), last = LastIndex();
    // At least 1, so a single row in view does not divide by zero.
    const float span = std::max(last - first, 1);
    int focused = -1;
    for (const engine::Ref<engine::ListCell>& cell : Cells()) {
        const int index = cell->DataIndex();
        // With rows 4 to 8 in view, 6 at the centre and `AlphaGrade` 1, row 5 gets 1 - 1/4 = 0.75
        // and row 4 gets 0.5, or 0 when the end cells are hidden. The centre is tested first, so
        // it stays opaque even as an end row.
        float alpha = (1 - std::abs((centre - index) / span)) * AlphaGrade;
        if (index == centre) {
            alpha = 1;
            focused = index;
        } else if (m_hide_min_max_cell && (index == first || index == last)) {
            alpha = 0;
        }
        cell.As<ScrollerCellViewAlpha>()->SetAlpha(alpha);
    }
    // -1 is stored when the centre row has no cell, so that row is reported again once it has one.
    const int previous = std::exchange(m_foucused_index, focused);
    if (focused >= 0 && focused != previous) OnMoveToDelegate.Fire(focused);
}

float SubtitleScroller::AlphaByPlace(int data_index) const {
    // The added 1 and 2 keep the end rows above zero: for rows 4 to 8, row 4 gives 1/6 and so an
    // opacity of 1/3, and row 6 gives 1/2 and so 1.
    const float place = (data_index - FirstIndex() + 1.0f) / (LastIndex() - FirstIndex() + 2);
    return (0.5f - std::abs(0.5f - place)) * 2;
}

void SubtitleScroller::SetCellViewAlpha(ScrollerCellViewAlpha& cell) const {
    const float alpha = AlphaByPlace(cell.DataIndex());
    engine::LogInfo("SetCellViewAlpha {}  {} ", cell.DataIndex(), alpha);
    cell.SetAlpha(alpha);
}

void SubtitleScroller::SetCellViewsAlphaByPlace() {
    engine::LogInfo("ScrollerScrolled scroller.StartDataIndex{} scroller.EndDataIndex{} ",
                    FirstIndex(), LastIndex());
    // With an even number of rows no place is exactly in the middle, so the lower index is made
    // opaque: row 5 of 4 to 7, which would otherwise get 0.8.
    const int highest = (FirstIndex() + LastIndex()) / 2;
    for (const engine::Ref<engine::ListCell>& cell : Cells()) {
        const int index = cell->DataIndex();
        const float alpha = index == highest ? 1 : AlphaByPlace(index) * AlphaGrade;
        cell.As<ScrollerCellViewAlpha>()->SetAlpha(alpha);
    }
}

}  // namespace atlas
