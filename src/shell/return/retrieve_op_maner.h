#pragma once

#include <string>
#include <vector>

#include "shell/return/cmd_path_attacher.h"

namespace atlas {

/// An undo action: it takes back what a view did to the scene.
using RetrieveOp = engine::Action;
/// Withdraws a listener's offer of an undo action.
using CancelRetrieveOp = engine::Action;
/// Offers an undo action to the user. The result may be empty.
using OnNeedRetrieveOp =
    engine::Delegate<CancelRetrieveOp(const std::string& op_name, RetrieveOp op)>;

/// What such a listener does: puts `op` on the command path, and gives the way to take it off.
/// With no path it offers nothing and gives an empty result.
CancelRetrieveOp OfferAsReturnCommand(const engine::Ref<ICmdPathAttacher>& path, RetrieveOp op);

/// The undo actions of one view. Each runs when the user takes up a listener's offer, or else when
/// the view calls `End`. A copy starts afresh.
class RetrieveOpManer : public engine::Tracked {
public:
    RetrieveOpManer() = default;
    RetrieveOpManer(const RetrieveOpManer& other) : engine::Tracked(other) {}

    /// A listener that is added twice makes two offers of each action.
    void AddNeedRetrieveOpListener(OnNeedRetrieveOp listener);
    void ThrowRetrieveOp(const std::string& name, RetrieveOp op);

    void AddRetrieveOnDestroy(const std::string& name, RetrieveOp op);
    void RemoveRetrieveOnDestroy(const RetrieveOp& op);

    /// Withdraws the open offers and runs their actions, oldest first. One that throws silently
    /// ends the round.
    void End();
    /// The same for the newest alone, and what it throws is passed on.
    void EndNewest();
    bool HasPending() const { return !m_exec_on_destory.empty(); }

private:
    struct DestroyCancelOpThenRetrieve;

    std::vector<RetrieveOp> m_exec_on_destory;
    std::vector<OnNeedRetrieveOp> m_NeedRetrieveOp;
};

/// Undo actions that are offered through the return button.
class RetCmdOpManer {
public:
    RetCmdOpManer();
    RetCmdOpManer(const RetCmdOpManer&) : RetCmdOpManer() {}

    void ThrowRetrieveOp(const std::string& name, RetrieveOp op) {
        m_maner.ThrowRetrieveOp(name, std::move(op));
    }
    /// Commands that were pushed above this view's are dropped without running.
    void End() { m_maner.End(); }
    /// Whether a command is on offer: one that has been used up, or ended, is not.
    bool Held() const { return m_maner.HasPending(); }

private:
    RetrieveOpManer m_maner;
};

}  // namespace atlas
