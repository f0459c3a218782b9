#pragma once

#include "account/authority/authority_context.h"
#include "account/authority/authority_facade.h"
#include "account/authority/authority_validator.h"

namespace atlas::Authority {

/// Makes sign-ins and contexts, and knows where the login form opens. Main thread only.
class AuthorityFactory {
public:
    /// The settings that the form is filled in from; both are empty unless a developer sets them.
    static constexpr char kDebugPhone[] = "debug_phone", kDebugPassword[] = "debug_password";

    static AuthorityFactory& Instance();

    void SetUICanvas(const engine::Ref<engine::SceneObject>& canvas) { m_canvas = canvas; }
    const AuthorityValidator& GetValidator() const { return m_validator; }
    std::shared_ptr<AuthorityFacade> CreateAuthority() const;
    std::shared_ptr<AuthorityContext> CreateAuthorityContext() const;

private:
    class AuthorityFacadeDebug;

    engine::Ref<engine::SceneObject> m_canvas;
    AuthorityValidator m_validator;
};

}  // namespace atlas::Authority
