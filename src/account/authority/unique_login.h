#pragma once

#include "account/authority/authority_context.h"
#include "account/authority/authority_facade.h"

namespace atlas::Authority {

/// Gets a new token for one that has expired. The service has no request for that, so the user
/// signs in again.
class AuthorityRefresh {
public:
    explicit AuthorityRefresh(std::shared_ptr<AuthorityFacade> facade)
        : m_facade(std::move(facade)) {}

    void Refresh();

private:
    std::shared_ptr<AuthorityFacade> m_facade;
};

/// The one pending sign-in that authorised calls wait for. It is pending until its form has gone,
/// whichever way.
class UniqueLoginMutualRefresh final : public AuthorityContext::IUniqueTask {
public:
    /// The pending task, or else a new one for a call that came to `result`.
    static std::shared_ptr<UniqueLoginMutualRefresh> CreateInstance(int result);
    static std::shared_ptr<UniqueLoginMutualRefresh> PeekInstance() { return *gInstance; }
    static void ClearInstance();

    explicit UniqueLoginMutualRefresh(int result);

    void AddListener(Listener done, Listener abandoned) override;
    void DoTask() override;

private:
    static inline engine::Static<std::shared_ptr<UniqueLoginMutualRefresh>> gInstance;

    std::shared_ptr<AuthorityFacade> m_facade;
    std::optional<AuthorityRefresh> m_refresh;
};

/// Ties a context to that task and to the current user's tokens.
class UniqueLoginRefreshManer final : public AuthorityContext::IAheadUniqueTaskManer {
public:
    std::shared_ptr<AuthorityContext::IUniqueTask> PeekUniqueTask() override;
    std::shared_ptr<AuthorityContext::IUniqueTask> CreateUniqueTask(int result) override;
    std::shared_ptr<IUniqueLicence> UniqueLicence() override;

private:
    class TwoToken;
};

}  // namespace atlas::Authority
