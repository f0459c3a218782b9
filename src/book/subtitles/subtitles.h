#pragma once

#include <optional>
#include <vector>

#include "book/library/sentence_with_word_cut.h"
#include "book/subtitles/subtitle_scroller.h"

namespace atlas {

/// A chapter's sentences as the rows of a subtitle list, between enough blank rows for the first
/// and the last to reach the centre. The rows are there from the end of the frame in which it is
/// made.
class Subtitles final : public engine::ListSource, public engine::Tracked {
public:
    /// Of one line, in the list's own units.
    static constexpr float kRowHeight = 12;

    class Listener {
    public:
        virtual ~Listener() = default;
        /// That sentence has come to the centre.
        virtual void OnMoveTo(int index) = 0;
    };

    Subtitles(std::vector<SentenceWithWordCut> sentences, SubtitleScroller& scroller,
              engine::Ref<SubTitleSentenceView> cell_template);

    /// Glides a sentence to the centre now, or puts it there as soon as the list has rows and is on
    /// show.
    void MoveTo(int index);
    /// The sentence in that row, or -1 for a blank one.
    int TransferIndexToSentence(int data_index) const;
    /// Shows the first `count` sentences in turn, two seconds apart.
    void LoopOnce(int count);

    void AddListener(Listener& listener) { event_move_to.Add(&listener, &Listener::OnMoveTo); }
    void RemoveListener(Listener& listener) {
        event_move_to.Remove(&listener, &Listener::OnMoveTo);
    }
    /// Destroys the list's object.
    void Destroy();

    int GetNumberOfCells(engine::ScrollList&) override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(engine::ScrollList& list, int index) override;
    engine::Ref<engine::ListCell> GetCellView(engine::ScrollList& list, int index) override;

private:
    // Both outlast the list's being hidden, which would end routines of its own.
    static engine::Routine LoadData(engine::Ref<Subtitles> self);
    static engine::Routine Loop(engine::Ref<Subtitles> self, int count);
    void FillRows();
    void DoMove();
    void OnListShown();
    void OnFoucusSentence(int data_index);

    std::vector<ScrollerData> _data;
    engine::Ref<SubtitleScroller> m_scroller;
    std::vector<SentenceWithWordCut> m_sentences;
    engine::Ref<SubTitleSentenceView> m_cell_template;
    int m_start_blank = 0;
    std::optional<int> m_wanted;
    engine::Event<int> event_move_to;
};

}  // namespace atlas
