#include "account/authority/authority_factory.h"

#include "account/authority/unique_login.h"
#include "account/ui/panel_login.h"
#include "shell/services/config.h"

namespace atlas::Authority {

class AuthorityFactory::AuthorityFacadeDebug final : public AuthorityFacade {
public:
    using AuthorityFacade::AuthorityFacade;

    void AuthorityByLogin() override {
        if (IsReenter()) return;
        AuthorityFacade::AuthorityByLogin();
        if (const auto& form = LoginPanel()) {
            form->Remeber(Config::Get(kDebugPhone), Config::Get(kDebugPassword));
        }
    }
};

AuthorityFactory& AuthorityFactory::Instance() {
    static engine::Static<AuthorityFactory> instance;
    return *instance;
}

std::shared_ptr<AuthorityFacade> AuthorityFactory::CreateAuthority() const {
    return std::make_shared<AuthorityFacadeDebug>(m_canvas);
}

std::shared_ptr<AuthorityContext> AuthorityFactory::CreateAuthorityContext() const {
    return std::make_shared<AuthorityContext>(std::make_shared<UniqueLoginRefreshManer>());
}

}  // namespace atlas::Authority
