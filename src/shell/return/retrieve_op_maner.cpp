#include "shell/return/retrieve_op_maner.h"

#include <algorithm>
#include <utility>

#include "shell/services/singleton.h"

namespace atlas {
namespace {

CancelRetrieveOp OfferOnReturnButton(const std::string&, RetrieveOp op) {
    return OfferAsReturnCommand(Singleton<ICmdPathAttacher>::Instance(), std::move(op));
}

}  // namespace

CancelRetrieveOp OfferAsReturnCommand(const engine::Ref<ICmdPathAttacher>& path, RetrieveOp op) {
    // Without a path nothing is offered, and the view's end still runs the action.
    if (!path) return {};
    const RetCommd command = [op = std::move(op)] { op(); };
    path->Attach(command);
    return [path, command] {
        engine::LogInfo("OnNeedRetrieveOp.CancelRetrieveOp.m_cmdpath_attacher.ClearTo");
        // While the scene unloads, the path may have gone before the view.
        if (path) path->ClearTo(command);
    };
}

struct RetrieveOpManer::DestroyCancelOpThenRetrieve {
    CancelRetrieveOp cancel_op;
    RetrieveOp op;

    void Run() {
        if (cancel_op) cancel_op();
        op();
    }
};

void RetrieveOpManer::AddNeedRetrieveOpListener(OnNeedRetrieveOp listener) {
    m_NeedRetrieveOp.push_back(std::move(listener));
}

void RetrieveOpManer::ThrowRetrieveOp(const std::string& name, RetrieveOp op) {
    std::erase_if(m_NeedRetrieveOp, [](const OnNeedRetrieveOp& listener) { return !listener; });
    if (m_NeedRetrieveOp.empty()) return AddRetrieveOnDestroy(name, std::move(op));

    for (const OnNeedRetrieveOp& listener : std::vector(m_NeedRetrieveOp)) {
        const auto at_end =
            std::make_shared<DestroyCancelOpThenRetrieve>(DestroyCancelOpThenRetrieve{nullptr, op});
        // Weakly, because the cancel operation holds on to this closure.
        const auto on_press = [self = engine::Ref(this), pending = std::weak_ptr(at_end), op] {
            if (const auto held = pending.lock(); held && self) {
                self->RemoveRetrieveOnDestroy({held, &DestroyCancelOpThenRetrieve::Run});
            }
            op();
        };
        at_end->cancel_op = listener(name, on_press);
        AddRetrieveOnDestroy(name, {at_end, &DestroyCancelOpThenRetrieve::Run});
    }
}

void RetrieveOpManer::AddRetrieveOnDestroy(const std::string&, RetrieveOp op) {
    m_exec_on_destory.push_back(std::move(op));
    if (m_exec_on_destory.size() > 1) {
        engine::LogError("TriggerNeedRetrieveOp {} > 1", m_exec_on_destory.size());
    }
}

void RetrieveOpManer::RemoveRetrieveOnDestroy(const RetrieveOp& op) {
    const auto last = std::find(m_exec_on_destory.rbegin(), m_exec_on_destory.rend(), op);
    if (last != m_exec_on_destory.rend()) m_exec_on_destory.erase(std::next(last).base());
}

void RetrieveOpManer::End() {
    // Taken out first: an action may end the view again, or free this manager.
    const std::vector<RetrieveOp> pending = std::exchange(m_exec_on_destory, {});
    try {
        for (const RetrieveOp& op : pending) op();
    } catch (...) {
        // The view is ending, and much of what its actions would restore has gone with it.
    }
}

void RetrieveOpManer::EndNewest() {
    if (m_exec_on_destory.empty()) return;
    const RetrieveOp op = std::move(m_exec_on_destory.back());
    m_exec_on_destory.pop_back();
    op();
}

RetCmdOpManer::RetCmdOpManer() {
    m_maner.AddNeedRetrieveOpListener(&OfferOnReturnButton);
}

}  // namespace atlas
