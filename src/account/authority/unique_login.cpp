#include "account/authority/unique_login.h"

#include "account/authority/authority_factory.h"
#include "account/web/status.h"

namespace atlas::Authority {

using Users::User;

void AuthorityRefresh::Refresh() {
    engine::LogWarning("AuthorityRefresh.Refresh");
    m_facade->AuthorityByLogin();
    m_facade->Explain("登录已过期，请重新登录");
}

std::shared_ptr<UniqueLoginMutualRefresh> UniqueLoginMutualRefresh::CreateInstance(int result) {
    if (!*gInstance) *gInstance = std::make_shared<UniqueLoginMutualRefresh>(result);
    return *gInstance;
}

void UniqueLoginMutualRefresh::ClearInstance() {
    engine::LogWarning("ClearInstance");
    gInstance->reset();
}

UniqueLoginMutualRefresh::UniqueLoginMutualRefresh(int result)
    : m_facade(AuthorityFactory::Instance().CreateAuthority()) {
    // First on both lists, so that the calls find no task pending when their turn comes.
    m_facade->OnAuthonriedPost.Add(&ClearInstance);
    m_facade->OnAbandoned.Add(&ClearInstance);
    if (result == STATUS::ERR_SERVER_REFRESH_TOKEN) m_refresh.emplace(m_facade);
}

void UniqueLoginMutualRefresh::AddListener(Listener done, Listener abandoned) {
    m_facade->OnCurrentUserAnthorited.Add(std::move(done));
    m_facade->OnAbandoned.Add(std::move(abandoned));
}

void UniqueLoginMutualRefresh::DoTask() {
    m_refresh ? m_refresh->Refresh() : m_facade->AuthorityByLogin();
}

class UniqueLoginRefreshManer::TwoToken final : public IUniqueLicence {
public:
    bool IsValid() const override {
        return m_access.version == User::Current().AccessTokenVersion() &&
               m_refresh.version == User::Current().RefreshTokenVersion();
    }

private:
    Token m_access = User::Current().GetAccessToken();
    Token m_refresh = User::Current().GetRefreshToken();
};

std::shared_ptr<AuthorityContext::IUniqueTask> UniqueLoginRefreshManer::PeekUniqueTask() {
    return UniqueLoginMutualRefresh::PeekInstance();
}

std::shared_ptr<AuthorityContext::IUniqueTask> UniqueLoginRefreshManer::CreateUniqueTask(
    int result) {
    return UniqueLoginMutualRefresh::CreateInstance(result);
}

auto UniqueLoginRefreshManer::UniqueLicence() -> std::shared_ptr<IUniqueLicence> {
    return std::make_shared<TwoToken>();
}

}  // namespace atlas::Authority
