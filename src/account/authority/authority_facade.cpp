#include "account/authority/authority_facade.h"

#include "account/authority/user.h"
#include "account/ui/panel_login.h"
#include "account/ui/ui_factory.h"
#include "account/web/api_factory.h"

namespace atlas::Authority {
namespace {

constexpr char kNoService[] = "尚未设置账号服务，暂时不能登录";

engine::Static<int> g_facades;

}  // namespace

engine::Event<>& AuthorityFacade::OnAnySignIn() {
    static engine::Static<engine::Event<>> event;
    return *event;
}

int AuthorityFacade::LoginCount() {
    return 1 + *g_facades;
}

AuthorityFacade::AuthorityFacade(engine::Ref<engine::SceneObject> canvas)
    : m_canvas(std::move(canvas)) {
    ++*g_facades;
}

void AuthorityFacade::AuthorityByLogin() {
    if (IsReenter() || m_ended) return;
    if (!m_canvas || !m_canvas->Active()) return Abandon();

    engine::SceneObject& form =
        AvatorUI::Factory::UIFactory::Instance().CreatePanelLogin(*m_canvas);
    m_loginPanel = form.GetComponent<LoginUI::PanelLogin>();
    m_loginPanel->LoginListener.Add(shared_from_this(), &AuthorityFacade::OnLogin);
    m_loginPanel->CloseListener.Add(shared_from_this(), &AuthorityFacade::Abandon);
    if (!APIFactory::GetAuthority().HasService()) Explain(kNoService);
}

void AuthorityFacade::Explain(std::string_view note) {
    if (m_loginPanel) m_loginPanel->ShowNote(note);
}

void AuthorityFacade::DoLogin(const std::string& phone, const std::string& pwd,
                              engine::Component& host) {
    engine::LogInfo("--->DoLogin");
    Explain("正在登录…");
    APIFactory::GetAuthority().Login(phone, pwd,
                                     {shared_from_this(), &AuthorityFacade::LoginHandler}, host);
}

void AuthorityFacade::OnLogin(const std::string& phone, const std::string& pwd) {
    if (m_loginPanel) DoLogin(phone, pwd, *m_loginPanel);
}

void AuthorityFacade::LoginHandler(const std::optional<APIBackLogin>& reply) {
    // The form lasts until the end of its frame, and a second reply may come in that time.
    if (m_ended) return;
    const auto fail = [this](std::string_view why) {
        if (m_loginPanel) m_loginPanel->ShowFailure(why);
    };
    if (!reply) {
        return fail(APIFactory::GetAuthority().HasService() ? "无法连接账号服务，请稍后再试"
                                                            : kNoService);
    }
    const bool accepted = reply->code == WWWBack::kSuccess;
    if (!accepted && reply->code != 0) return fail("登录失败，请检查手机号和密码");
    const std::optional<JwtToken> claims = JwtToken::Parse(reply->data.access_token);
    if (!accepted || !claims) return fail("账号服务的答复有误，请稍后再试");

    Users::User& user = Users::User::Current();
    user.SetAccessToken(reply->data.access_token);
    user.SetRefreshToken(reply->data.refresh_token);
    user.userID = claims->sub;
    user.name = claims->name;
    user.print();
    AuthonriedPost();
}

void AuthorityFacade::AuthonriedPost() {
    m_ended = true;
    if (const auto form = std::exchange(m_loginPanel, nullptr)) engine::Destroy(form->Object());
    OnAuthonriedPost.Fire();
    OnAnySignIn().Fire();
    OnCurrentUserAnthorited.Fire();
}

void AuthorityFacade::Abandon() {
    if (std::exchange(m_ended, true)) return;
    m_loginPanel = nullptr;
    OnAbandoned.Fire();
}

}  // namespace atlas::Authority
