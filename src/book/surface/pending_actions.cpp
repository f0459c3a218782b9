/*
 * Keeps a stack of undoable actions with their surfaces and takes them back from the top, through
 * the surfaces' return commands where there are any.
 */
#include "book/surface/pending_actions.h"

#include <algorithm>
#include <utility>

#include "shell/return/retrieve_op_maner.h"

namespace atlas {

void SceneAction::Undo() {
    // Emptied before it runs, so a nested call finds nothing to undo.
    if (const engine::Action undo = std::exchange(m_undo, nullptr)) undo();
}

void PendingActions::Add(std::shared_ptr<IShowSentence> surface,
                         std::shared_ptr<SceneAction> action) {
    // An entry stays while its surface still has a command on offer, even if its own action is
    // done.
    std::erase_if(m_entries, [](const Entry& entry) {
        return !entry.action->Pending() && !entry.surface->GetRetrieveOpManer().HasPending();
    });
    m_entries.push_back({std::move(surface), std::move(action)});
}

void PendingActions::UndoWalk() {
    const auto walk = std::ranges::find_if(m_entries, [](const Entry& entry) {
        return entry.action->Pending() && entry.action->GetKind() != SceneAction::Kind::Scatter;
    });
    // With no walk pending this is the list's size, and nothing is undone.
    UndoFrom(walk - m_entries.begin());
}

void PendingActions::UndoFrom(std::size_t first) {
    while (m_entries.size() > first) {
        // Taken off the list first; the local copy keeps the surface alive meanwhile.
        const Entry entry = std::move(m_entries.back());
        m_entries.pop_back();
        RetrieveOpManer& offers = entry.surface->GetRetrieveOpManer();
        // Such a walk has no return command that could undo it.
        if (entry.action->GetKind() == SceneAction::Kind::ChapterWalk) entry.action->Undo();
        while (entry.action->Pending() && offers.HasPending()) offers.EndNewest();
        // A surface that was run on twice has offered each action twice.
        if (std::ranges::count(m_entries, entry.surface, &Entry::surface) == 0) offers.End();
    }
}

}  // namespace atlas
