/*
 * Listens to a chapter's walk, shortcut strip and subtitle list and passes what one reports on to
 * the others. A stop reached by the walk records its sentence, then pops the label and moves the
 * list and the strip. A report from the list takes the other way: it waits out a delay, then goes
 * through StepIfDue and DoStep_ to the walk. The recorded sentence is what keeps the two
 * directions from answering each other.
 */
#include "book/surface/chapter_mediator.h"

#include "engine/core/clock.h"

namespace atlas {
namespace {

/// Seconds: how long the list has to rest, and the least between two steps.
constexpr float kDeferSeconds = 1, kMoveInterval = 1;

}  // namespace

void InstructionMediatorChapter::SetXueWeiTransfer(
    std::unique_ptr<XueWeiTransfer> transfer, std::vector<StopRange> sentence_key_point_index) {
    m_transfer = std::move(transfer);
    m_sentence_key_point_index = std::move(sentence_key_point_index);
    m_transfer->AddListener(*this);
    m_transfer->Start();
}

void InstructionMediatorChapter::SetShorCut(std::unique_ptr<XueweisShortCut> shortcut) {
    m_shortcut = std::move(shortcut);
    m_shortcut->AddListener(*this);
}

void InstructionMediatorChapter::SetSubtitles(std::unique_ptr<Subtitles> subtitles) {
    m_subtitles = std::move(subtitles);
    m_subtitles->AddListener(*this);
}

void InstructionMediatorChapter::OnEncounterKeyPoint(const IKeyPoint& t) {
    const auto* stop = dynamic_cast<const GameObjInSentence*>(&t);
    if (!stop) return;
    // Or the list's report of this very glide would pull a paused walk back to the sentence's
    // start.
    m_current_setence = stop->SentenceID();
    AnimatorXueWeiText(*stop->Transform());
    m_subtitles->MoveTo(stop->SentenceID());
    m_shortcut->EnsureVisiable(stop->DataIndex());
}

void InstructionMediatorChapter::AnimatorXueWeiText(const engine::SceneObject& xuewei) const {
    if (m_texts) m_texts->Pop(xuewei);
}

void InstructionMediatorChapter::OnShortCut(const engine::Ref<engine::SceneObject>& xuewei) {
    m_transfer->Stop();
    AnimatorXueWeiText(*xuewei);
}

void InstructionMediatorChapter::OnMoveTo(int index) {
    engine::LogError("OnMoveTo in {},{}", m_current_setence, index);
    if (!m_transfer->IsTransfering()) {
        // Each report restarts the delay, so rows 3, 4 and 5 passing within a second lead to one
        // call, StepIfDue(5).
        m_defer_caller.Stop();
        m_defer_caller =
            engine::AfterRealSeconds(kDeferSeconds, {this, [this, index] { StepIfDue(index); }});
    }
    engine::LogError("OnMoveTo out");
}

void InstructionMediatorChapter::StepIfDue(int index) {
    // The time is noted only after a real step: one made at 10.0 turns away requests until 11.0.
    if (engine::Clock::Now() >= last_step_time + kMoveInterval && DoStep_(index)) {
        last_step_time = engine::Clock::Now();
    }
}

bool InstructionMediatorChapter::DoStep_(int index) {
    if (index < 0 || index == m_current_setence) return false;
    // Asked again because the walk may have resumed during the delay; the sentence is then just
    // recorded.
    const bool steps = !m_transfer->IsTransfering();
    try {
        if (steps) {
            // An index beyond the table throws here, and the recorded sentence stays as it was.
            const int stop = m_sentence_key_point_index.at(index).first;
            engine::LogInfo("StepTo index{} {} ", stop, last_step_time);
            m_transfer->StepTo(stop);
        }
    } catch (const std::exception& error) {
        engine::LogError("m_subtitles.TransferIndexToSentence(index)={}", index);
        engine::LogError("{}", error.what());
        return false;
    }
    m_current_setence = index;
    return steps;
}

void InstructionMediatorChapter::Destroy() {
    // Comes first, so that no delayed step reaches a walk already destroyed.
    m_defer_caller.Stop();
    m_transfer->Destroy();
    if (m_texts) m_texts->Destroy();
    m_shortcut->Destroy();
    m_subtitles->Destroy();
}

}  // namespace atlas
