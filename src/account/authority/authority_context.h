#pragma once

#include <functional>
#include <memory>

#include "account/authority/user.h"
#include "engine/core/lifetime/event.h"

namespace atlas::Authority {

/// Runs blocking calls that need the access token, each on a worker. A call that turns out to need
/// a sign-in waits for the one that all calls share, and then runs again. The calls keep their
/// context alive. Main thread only.
class AuthorityContext : public std::enable_shared_from_this<AuthorityContext> {
public:
    /// Runs on the worker and gives a `STATUS`.
    using BlockFunc = std::function<int(const Token& apitoken)>;
    using SyncResult = engine::Delegate<void(int result)>;

    /// What has to happen before calls can go on.
    class IUniqueTask {
    public:
        using Listener = engine::Action;

        virtual ~IUniqueTask() = default;
        /// Just one of the two is called, once the task is no longer pending.
        virtual void AddListener(Listener done, Listener abandoned) = 0;
        virtual void DoTask() = 0;
    };

    class IAheadUniqueTaskManer {
    public:
        /// Valid until the tokens are written again.
        class IUniqueLicence {
        public:
            virtual ~IUniqueLicence() = default;
            virtual bool IsValid() const = 0;
        };

        virtual ~IAheadUniqueTaskManer() = default;
        /// The pending task, or null.
        virtual std::shared_ptr<IUniqueTask> PeekUniqueTask() = 0;
        virtual std::shared_ptr<IUniqueTask> CreateUniqueTask(int result) = 0;
        virtual std::shared_ptr<IUniqueLicence> UniqueLicence() = 0;
    };

    explicit AuthorityContext(std::shared_ptr<IAheadUniqueTaskManer> dofirst)
        : m_dofirst(std::move(dofirst)) {}
    virtual ~AuthorityContext() = default;

    /// `retFunc` gets the final code: `ERR_FAILED` if the work threw, and `ERR_NEED_LOGIN` if the
    /// user would not sign in.
    void Execute(const BlockFunc& func, const SyncResult& retFunc);
    /// Whether signing in would help.
    virtual bool NeedDofirst(int result) const;

private:
    using Licence = IAheadUniqueTaskManer::IUniqueLicence;

    void RedoAfter(const BlockFunc& func, const SyncResult& retFunc, const Licence& lastToken,
                   int result);
    void WaitFor(IUniqueTask& task, const BlockFunc& func, const SyncResult& retFunc);

    std::shared_ptr<IAheadUniqueTaskManer> m_dofirst;
};

}  // namespace atlas::Authority
