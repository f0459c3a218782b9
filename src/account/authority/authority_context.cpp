#include "account/authority/authority_context.h"

#include "account/web/status.h"
#include "engine/core/async/workers.h"

namespace atlas::Authority {
namespace {

int ResultOf(const engine::Future<int>& work) {
    try {
        return work.Get();
    } catch (const std::exception& error) {
        engine::LogError("an authorised call failed: {}", error.what());
    } catch (...) {
        engine::LogError("an authorised call failed");
    }
    return STATUS::ERR_FAILED;
}

}  // namespace

void AuthorityContext::Execute(const BlockFunc& func, const SyncResult& retFunc) {
    if (const auto task = m_dofirst->PeekUniqueTask()) return WaitFor(*task, func, retFunc);

    const std::shared_ptr<Licence> lastToken = m_dofirst->UniqueLicence();
    const engine::Future<int> work = engine::Workers::Run(
        [func, token = Users::User::Current().GetAccessToken()] { return func(token); });
    work.Then(
        [self = shared_from_this(), func, retFunc, lastToken](const engine::Future<int>& done) {
            const int result = ResultOf(done);
            if (self->NeedDofirst(result)) {
                self->RedoAfter(func, retFunc, *lastToken, result);
            } else if (retFunc) {
                retFunc(result);
            }
        });
}

bool AuthorityContext::NeedDofirst(int result) const {
    return result == STATUS::ERR_SERVER_RELOGIN || result == STATUS::ERR_SERVER_REFRESH_TOKEN ||
           result == STATUS::ERR_NEED_LOGIN;
}

void AuthorityContext::RedoAfter(const BlockFunc& func, const SyncResult& retFunc,
                                 const Licence& lastToken, int result) {
    // While the call ran, another may have begun a sign-in, or even finished one.
    if (m_dofirst->PeekUniqueTask() || !lastToken.IsValid()) return Execute(func, retFunc);

    const auto task = m_dofirst->CreateUniqueTask(result);
    WaitFor(*task, func, retFunc);
    task->DoTask();
}

void AuthorityContext::WaitFor(IUniqueTask& task, const BlockFunc& func,
                               const SyncResult& retFunc) {
    task.AddListener([self = shared_from_this(), func, retFunc] { self->Execute(func, retFunc); },
                     [retFunc] {
                         // One caller's failure must not leave the others waiting.
                         if (retFunc) engine::Guarded([&] { retFunc(STATUS::ERR_NEED_LOGIN); });
                     });
}

}  // namespace atlas::Authority
