/*
 * Keeps the strokes in one vector and marks the one in progress by index. `m_current_index` is the
 * last position while a stroke is being drawn and the vector's size when none is, so whatever else
 * changes the list sets it to the new size.
 */
#include "annotation/strokes/strokes.h"

#include <algorithm>

namespace atlas {

Strokes::StrokePtr Strokes::CurrentStroke() const {
    // With two strokes stored, `NewStroke` sets the index to 2 and the size becomes 3, so 3 == 2 +
    // 1 finds it. Completing it moves the index to 3, and 3 == 4 gives null.
    return m_strokes.size() == m_current_index + 1 ? m_strokes.back() : nullptr;
}

Strokes::StrokePtr Strokes::GetStroke(int id) const {
    const auto found = std::ranges::find(m_strokes, id, &Stroke::ID);
    return found == m_strokes.end() ? nullptr : *found;
}

bool Strokes::AnyRepeats() const {
    return std::ranges::count(m_strokes, StrokeType::repeat, &Stroke::SType) > 0;
}

Strokes::StrokePtr Strokes::NewStroke() {
    // Taken before the insertion, so that it is the new stroke's position.
    m_current_index = m_strokes.size();
    return m_strokes.emplace_back(std::make_shared<Stroke>(This));
}

void Strokes::CompleteCurrentStroke() {
    if (const StrokePtr current = CurrentStroke()) current->Complete();
    m_current_index = m_strokes.size();
}

void Strokes::AddAndCompleteStroke(StrokePtr s) {
    m_strokes.push_back(std::move(s));
    m_current_index = m_strokes.size();
}

Strokes::StrokePtr Strokes::RemoveLastStroke() {
    return m_strokes.empty() ? nullptr : RemoveStrke(*m_strokes.back());
}

Strokes::StrokePtr Strokes::RemoveStrke(const Stroke& s) {
    StrokePtr removed;
    if (const auto at = std::ranges::find(m_strokes, &s, &StrokePtr::get); at != m_strokes.end()) {
        // This copy keeps the stroke alive past the erase, both for the caller and for `s`, which
        // refers to it.
        removed = *at;
        m_strokes.erase(at);
    }
    m_current_index = m_strokes.size();
    return removed;
}

void Strokes::CancelRepeate() {
    for (const StrokePtr& stroke : m_strokes) stroke->CancelRepeate();
}

void Strokes::Clear() {
    // The list is emptied before the first stroke is cleared, so nothing called from there finds a
    // stroke in it.
    for (const StrokePtr& stroke : std::exchange(m_strokes, {})) stroke->Clear();
    m_current_index = 0;
}

void Strokes::Load(const std::vector<StrokeState>& states, IElementLinker* linker) {
    Clear();
    for (const StrokeState& state : states) {
        AddAndCompleteStroke(std::make_shared<Stroke>(state, state.ID, This));
        if (linker) linker->Introduce(*m_strokes.back(), state.ID);
    }
}

std::vector<StrokeState> Strokes::Dump() const {
    std::vector<StrokeState> states;
    for (const StrokePtr& stroke : m_strokes) states.push_back(stroke->Dump());
    return states;
}

void Strokes::ReDrawAll() {
    for (const StrokePtr& stroke : m_strokes) {
        if (stroke->SType() == StrokeType::normal) stroke->DrawPoints();
    }
}

engine::Routine Strokes::ReDrawNormal(DelegateForceExit func) {
    m_redrawnormal_completed = false;
    // By index: the user may paint on while this waits.
    for (std::size_t i = 0; i < m_strokes.size(); ++i) {
        // The copy keeps the stroke alive over the wait, even if it is removed from the list
        // meanwhile.
        const StrokePtr stroke = m_strokes[i];
        if (stroke->SType() != StrokeType::normal) continue;
        co_await stroke->DrawPointsPaced();
        if (func()) break;
    }
    // Also reached when `func` ends the redraw early.
    m_redrawnormal_completed = true;
}

bool Strokes::ReDrawRepeat(bool& reload_background, bool bdynamic) {
    reload_background = false;
    for (const StrokePtr& stroke : m_strokes) {
        if (stroke->SType() != StrokeType::repeat) continue;
        stroke->DrawRepeatNext(bdynamic);
        if (!stroke->IsRepeatEnd()) continue;
        // The finished stroke starts again at once, and the loop goes on so that the other
        // repeating strokes still take their step.
        reload_background = true;
        stroke->RepeatStart();
    }
    return AnyRepeats();
}

}  // namespace atlas
