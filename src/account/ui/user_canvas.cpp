#include "account/ui/user_canvas.h"

#include "account/authority/authority_factory.h"
#include "account/avatars/avator_config.h"
#include "account/avatars/default_avatar_provider.h"
#include "account/ui/ui_factory.h"
#include "shell/ui/ui_manager.h"

namespace atlas {

using Authority::AuthorityFactory;
using AvatorUI::Factory::UIFactory;
using Content::ContentFactory;
using UserLogic::AvatarSpriteObserver;
using Users::User;

void UserCanvas::Awake() {
    AuthorityFactory::Instance().SetUICanvas(Object());
}

void UserCanvas::Start() {
    // The user stays signed in when the scene is loaded again.
    if (userID == 0) userID = User::Current().userID;
    m_proxy = ContentFactory::Sprites().CreateProxy();
    engine::SceneObject& parent = buttonParent ? *buttonParent : Object();
    m_avator =
        UIFactory::Instance().CreateAvatorSmall(parent).GetComponent<AvatorUI::AvatarAction>();
    m_smallHead.emplace(*m_avator, userID, AvatorUI::AvatorConfig::AVATOR_SIZE_SMALL);
    m_proxy->AddListener({&*m_smallHead, &AvatarSpriteObserver::OnUpdateAvator});
    m_avator->AddListener({this, [this](int) { OnAvatorSmallClick(); }});
    // Not just its own sign-in: the form for an expired token may bring another user.
    Authority::AuthorityFacade::OnAnySignIn().Add(this, &UserCanvas::ShowSignedInUser);
}

void UserCanvas::OnDestroy() {
    ContentFactory::Sprites().RemoveListenerProxy(m_proxy);
}

void UserCanvas::OnAvatorSmallClick() {
    if (!User::Current().IsLogined()) {
        SignIn();
    } else if (userID == User::Current().userID) {
        OpenPanel();
    }
}

void UserCanvas::SignIn() {
    m_avator->Disable();
    const auto facade = AuthorityFactory::Instance().CreateAuthority();
    facade->OnCurrentUserAnthorited.Add(this, [this] {
        m_avator->Enable();
        OnAvatorSmallClick();
    });
    facade->OnAbandoned.Add(m_avator, &AvatorUI::AvatarAction::Enable);
    facade->AuthorityByLogin();
}

void UserCanvas::ShowSignedInUser() {
    userID = User::Current().userID;
    m_smallHead->switchTo(userID);
    if (!m_panel) return;
    m_panelHead->switchTo(userID);
    m_panel->SetName(User::Current().name);
}

void UserCanvas::OpenPanel() {
    m_avator->Disable();
    engine::SceneObject& panel = UIFactory::Instance().CreateAvatorPanelMe(Object());
    m_panel = panel.GetComponent<UserLogic::AvatorPanelMeAutoUpdate>();
    m_panel->SetName(User::Current().name);
    m_panelHead = m_panel->Observe(userID);
    m_proxy->AddListener({m_panelHead, &AvatarSpriteObserver::OnUpdateAvator});
    m_panel->AddOnHeadSelet({this, &UserCanvas::Pick});
    m_panel->dismissed.Add(this, [this] {
        ++m_dismissals;
        ClosePanel();
    });
}

void UserCanvas::ClosePanel() {
    // Of two pickers, the second finds it closed.
    if (!m_panel) return;
    m_proxy->RemoveListener({m_panelHead, &AvatarSpriteObserver::OnUpdateAvator});
    engine::Destroy(m_panel->Object());
    m_panel = nullptr;
    m_panelHead = nullptr;
    m_avator->Enable();
}

void UserCanvas::Pick() {
    if (m_panel) m_panel->ShowWaiting(true);
    const auto provider = std::make_shared<DefaultAvatarProvider>(*this);
    const auto ready = [this, weak = std::weak_ptr(provider), dismissals = m_dismissals] {
        if (dismissals == m_dismissals) OpenPicker(weak.lock());
    };
    provider->AddReadylistener({this, ready});
    provider->Get(kPickerAvatars);
}

void UserCanvas::OpenPicker(std::shared_ptr<DefaultAvatarProvider> provider) {
    if (m_panel) m_panel->ShowWaiting(false);
    engine::SceneObject& object = UIFactory::Instance().CreateAvatorSeletor(Object());
    const auto picker = object.GetComponent<AvatorUI::AvatarScrollView>();
    picker->InitWithProveider(std::move(provider));
    picker->OnComplete({this, &UserCanvas::OnPicked});
}

void UserCanvas::OnPicked(const engine::Sprite& sprite) {
    constexpr float kMessageSeconds = 3;
    try {
        ContentFactory::Sprites().UpdateAvatorSprite(userID, sprite);
    } catch (const engine::FileError& error) {
        engine::LogFailure("{}", error.what());
        if (const auto ui = Singleton<IUIManager>::Instance()) {
            ui->ShowMessage("头像未能保存", kMessageSeconds);
        }
    }
    ClosePanel();
}

}  // namespace atlas
