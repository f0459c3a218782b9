#pragma once

#include "annotation/strokes/stroke.h"

namespace atlas {

/// The strokes of one object, oldest first. Where there is no such stroke, the result is null.
class Strokes {
public:
    using StrokePtr = std::shared_ptr<Stroke>;
    /// Asked after each stroke of a paced redraw: whether to stop there.
    using DelegateForceExit = engine::Delegate<bool()>;

    explicit Strokes(BodyDrawOnRenderTexture& painter) : This(painter) {}

    const std::vector<StrokePtr>& All() const { return m_strokes; }
    /// The one being drawn: from `NewStroke` until it is completed or the list changes.
    StrokePtr CurrentStroke() const;
    StrokePtr GetNewestStroke() const { return m_strokes.empty() ? nullptr : m_strokes.back(); }
    StrokePtr GetStroke(int id) const;
    bool AnyRepeats() const;

    StrokePtr NewStroke();
    void CompleteCurrentStroke();
    void AddAndCompleteStroke(StrokePtr s);
    StrokePtr RemoveLastStroke();
    StrokePtr RemoveStrke(const Stroke& s);
    void CancelRepeate();
    void Clear();

    /// Draws nothing. `linker` may be null.
    void Load(const std::vector<StrokeState>& states, IElementLinker* linker);
    std::vector<StrokeState> Dump() const;

    // The first two leave out the strokes that repeat.
    void ReDrawAll();
    engine::Routine ReDrawNormal(DelegateForceExit func);
    bool ReDrawNormalCompleted() const { return m_redrawnormal_completed; }
    /// One step of every stroke that repeats; false if none does. `reload_background` tells that
    /// one of them has finished a run.
    bool ReDrawRepeat(bool& reload_background, bool bdynamic);

private:
    BodyDrawOnRenderTexture& This;
    std::vector<StrokePtr> m_strokes;
    std::size_t m_current_index = 0;
    bool m_redrawnormal_completed = true;
};

}  // namespace atlas
