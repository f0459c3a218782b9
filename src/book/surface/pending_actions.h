#pragma once

#include <memory>
#include <vector>

#include "script/show_sentence.h"

namespace atlas {

/// Something that a page has done to the scene, with the way to take it back.
class SceneAction {
public:
    enum class Kind { Scatter, Walk, ChapterWalk };

    SceneAction(Kind kind, engine::Action undo) : m_kind(kind), m_undo(std::move(undo)) {}

    Kind GetKind() const { return m_kind; }
    bool Pending() const { return bool(m_undo); }
    /// Only the first call does anything.
    void Undo();

private:
    Kind m_kind;
    engine::Action m_undo;
};

/// The actions of a facet's page surfaces, in the order they were done. It keeps each surface for
/// as long as that has any to take back, also after its page has gone.
class PendingActions final : public engine::Tracked {
public:
    void Add(std::shared_ptr<IShowSentence> surface, std::shared_ptr<SceneAction> action);
    /// Both go newest first, and withdraw the return commands. A walk takes what was done after it
    /// along, because those commands lie above its own.
    void UndoAll() { UndoFrom(0); }
    void UndoWalk();

private:
    struct Entry {
        std::shared_ptr<IShowSentence> surface;
        std::shared_ptr<SceneAction> action;
    };

    void UndoFrom(std::size_t first);

    std::vector<Entry> m_entries;
};

}  // namespace atlas
