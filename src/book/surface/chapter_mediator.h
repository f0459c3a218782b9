#pragma once

#include "book/subtitles/subtitles.h"
#include "book/surface/text_scatter_body.h"
#include "book/surface/xueweis_short_cut.h"
#include "book/walk/xuewei_transfer.h"

namespace atlas {

/// Keeps a chapter's walk, shortcuts and subtitles in step: the subtitles follow the walk, and
/// while that stands still it follows them.
class InstructionMediatorChapter final : public XueWeiTransfer::IListener,
                                         public XueweisShortCut::IListener,
                                         public Subtitles::Listener,
                                         public engine::Tracked {
public:
    /// Starts the walk. It reports nothing before the next update, and by then the shortcuts and
    /// the subtitles have to be set.
    void SetXueWeiTransfer(std::unique_ptr<XueWeiTransfer> transfer,
                           std::vector<StopRange> sentence_key_point_index);
    void SetShorCut(std::unique_ptr<XueweisShortCut> shortcut);
    void SetSubtitles(std::unique_ptr<Subtitles> subtitles);
    /// Optional.
    void SetTextScatter(std::unique_ptr<TextScatterBody> texts) { m_texts = std::move(texts); }

    void OnEncounterKeyPoint(const IKeyPoint& t) override;
    void OnShortCut(const engine::Ref<engine::SceneObject>& xuewei) override;
    /// Steps to the sentence once the list has rested on it for a second.
    void OnMoveTo(int index) override;

    void Destroy();

private:
    void AnimatorXueWeiText(const engine::SceneObject& xuewei) const;
    void StepIfDue(int index);
    bool DoStep_(int index);

    std::unique_ptr<XueWeiTransfer> m_transfer;
    std::unique_ptr<TextScatterBody> m_texts;
    std::unique_ptr<XueweisShortCut> m_shortcut;
    std::unique_ptr<Subtitles> m_subtitles;
    std::vector<StopRange> m_sentence_key_point_index;
    /// The sentence that the walk is in.
    int m_current_setence = -1;
    float last_step_time = 0;
    engine::RoutineHandle m_defer_caller;
};

}  // namespace atlas
