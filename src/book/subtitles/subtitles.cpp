/*
 * Feeds the sentences of a text to a `SubtitleScroller` and moves it from one to the next. Blank
 * rows before and after let the first and last sentence reach the centre, so sentence and row
 * numbers differ by `m_start_blank`. A requested move waits in `m_wanted` until the rows are
 * filled and the list is live, then is used up by a glide, or by a jump when the list comes on
 * show.
 */
#include "book/subtitles/subtitles.h"

#include "engine/core/text.h"

namespace atlas {

Subtitles::Subtitles(std::vector<SentenceWithWordCut> sentences, SubtitleScroller& scroller,
                     engine::Ref<SubTitleSentenceView> cell_template)
    : m_scroller(scroller),
      m_sentences(std::move(sentences)),
      m_cell_template(std::move(cell_template)) {
    scroller.SetHideMinMaxCell(true);
    engine::StartDetached(LoadData(this));
    scroller.OnMoveToDelegate.Add(this, &Subtitles::OnFoucusSentence);
    scroller.OnShown.Add(this, &Subtitles::OnListShown);
}

engine::Routine Subtitles::LoadData(engine::Ref<Subtitles> self) {
    co_await engine::EndOfFrame{};
    // Either object may have been destroyed during the wait.
    if (self && self->m_scroller) self->FillRows();
}

void Subtitles::FillRows() {
    const int rows_in_view = static_cast<int>(m_scroller->ViewSize() / kRowHeight) + 1;
    engine::LogError("size:{}", rows_in_view);
    // A view 5.4 rows high counts as 6 rows, which gives 4 blank rows in front and 6 behind;
    // sentence 0 is then row 4.
    m_start_blank = rows_in_view / 2 + 1;
    _data.resize(m_start_blank);
    for (const SentenceWithWordCut& sentence : m_sentences) {
        _data.emplace_back().SetSentence(sentence.Sentence());
    }
    _data.resize(_data.size() + rows_in_view);
    m_scroller->SetUserDelegate(this);
    m_scroller->Reload();
    // Carries out a move asked for before there were rows.
    DoMove();
}

void Subtitles::MoveTo(int index) {
    // Only the latest request is kept; an earlier one still waiting is dropped.
    m_wanted = index;
    DoMove();
}

void Subtitles::DoMove() {
    // A request that cannot be met yet stays in `m_wanted`, for `FillRows` or `OnListShown` to
    // take up.
    if (!m_wanted || _data.empty() || !m_scroller || !m_scroller->Live()) return;
    m_scroller->GlideToCentre(*std::exchange(m_wanted, std::nullopt) + m_start_blank);
}

void Subtitles::OnListShown() {
    if (!m_wanted || _data.empty() || !m_scroller) return;
    // Nobody saw the list while it was hidden: a glide from there would only show a sentence that
    // the walk has left.
    m_scroller->JumpToCentre(*std::exchange(m_wanted, std::nullopt) + m_start_blank);
}

int Subtitles::TransferIndexToSentence(int data_index) const {
    const int index = data_index - m_start_blank;
    // With 4 blank rows and 10 sentences, rows 4 to 13 give 0 to 9; blank rows give -1, which
    // keeps them from being reported as moves.
    return index >= 0 && index < std::ssize(m_sentences) ? index : -1;
}

void Subtitles::OnFoucusSentence(int data_index) {
    if (const int index = TransferIndexToSentence(data_index); index >= 0)
        event_move_to.Fire(index);
}

void Subtitles::LoopOnce(int count) {
    engine::StartDetached(Loop(this, count));
}

engine::Routine Subtitles::Loop(engine::Ref<Subtitles> self, int count) {
    self->MoveTo(0);
    for (int i = 1; i < count; ++i) {
        co_await engine::RealSeconds{2};
        // Checked after each wait, since the object may have gone in the meantime.
        if (!self || i >= std::ssize(self->_data)) co_return;
        engine::LogError("Moveto {}", engine::ToUtf8(self->_data[i].sentence().value_or(u"")));
        self->MoveTo(i);
    }
}

void Subtitles::Destroy() {
    if (m_scroller) engine::Destroy(m_scroller->Object());
}

float Subtitles::GetCellViewSize(engine::ScrollList&, int index) {
    // A sentence of two lines takes two row heights.
    return _data.empty() ? kRowHeight : kRowHeight * _data[index].LineCount();
}

engine::Ref<engine::ListCell> Subtitles::GetCellView(engine::ScrollList& list, int index) {
    SubTitleSentenceView& cell = list.TakeCell(m_cell_template);
    // Blank rows are passed on too, so that a cell which held a sentence before drops its text.
    cell.SetData(_data[index]);
    return cell;
}

}  // namespace atlas
