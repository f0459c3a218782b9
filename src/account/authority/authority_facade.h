#pragma once

#include "account/web/replies.h"
#include "engine/scene/scene_object.h"

namespace atlas::LoginUI {
class PanelLogin;
}

namespace atlas::Authority {

/// One sign-in: it opens the form, lets the user try any number of times, and ends with the first
/// success or when the form goes. Its form keeps it alive.
class AuthorityFacade : public std::enable_shared_from_this<AuthorityFacade> {
public:
    /// After a success, in this order. The current user is filled in by then.
    engine::Event<> OnAuthonriedPost, OnCurrentUserAnthorited;
    /// The form was closed, went with its scene, or had no canvas to open on.
    engine::Event<> OnAbandoned;
    /// Fires between the first two, whichever facade it was.
    static engine::Event<>& OnAnySignIn();

    /// 1 more than the facades made so far.
    static int LoginCount();

    explicit AuthorityFacade(engine::Ref<engine::SceneObject> canvas);
    virtual ~AuthorityFacade() = default;

    /// Opens the form, unless it is open.
    virtual void AuthorityByLogin();
    bool IsReenter() const { return bool(m_loginPanel); }
    /// A line for the user in the open form.
    void Explain(std::string_view note);
    void DoLogin(const std::string& phone, const std::string& pwd, engine::Component& host);

protected:
    const engine::Ref<LoginUI::PanelLogin>& LoginPanel() const { return m_loginPanel; }

private:
    void OnLogin(const std::string& phone, const std::string& pwd);
    void LoginHandler(const std::optional<APIBackLogin>& reply);
    void AuthonriedPost();
    void Abandon();

    engine::Ref<engine::SceneObject> m_canvas;
    engine::Ref<LoginUI::PanelLogin> m_loginPanel;
    bool m_ended = false;
};

}  // namespace atlas::Authority
