#include "account/ui/avatar_scroll_view.h"

#include "account/ui/avatar_action.h"
#include "account/ui/ui_factory.h"

namespace atlas::AvatorUI {

class AvatarScrollView::ButtonStub final : public engine::Component {
public:
    ButtonStub(engine::Sprite picture, const engine::Ref<engine::Image>& side)
        : sprite(std::move(picture)), m_sideImage(side), m_normalColor(side->GetColor()) {}

    void ShowSelected(bool selected) {
        m_sideImage->SetColor(selected ? kSelected : m_normalColor);
    }

    const engine::Sprite sprite;

private:
    engine::Ref<engine::Image> m_sideImage;
    engine::Color m_normalColor;
};

void AvatarScrollView::InitWithProveider(std::shared_ptr<const SpriteProvider> provider) {
    StartRoutine(FillWhenStarted(std::move(provider)));
}

void AvatarScrollView::Start() {
    m_content = Object().FindBelow("Viewport")->FindChild("Content");
    m_yesButton = Object().FindBelow("yes")->GetComponent<engine::Button>();
    m_yesButton->clicked.Add(this, &AvatarScrollView::OnYes);
    Object().FindBelow("no")->GetComponent<engine::Button>()->clicked.Add(this,
                                                                          &AvatarScrollView::OnNo);
}

engine::Routine AvatarScrollView::FillWhenStarted(std::shared_ptr<const SpriteProvider> provider) {
    while (!m_content) co_await engine::EndOfFrame{};
    Fill(*provider);
}

void AvatarScrollView::Fill(const SpriteProvider& provider) {
    for (int i = 0; i < provider.Count(); ++i) {
        engine::SceneObject& item =
            Factory::UIFactory::Instance().CreateAvatorImgSeletor(*m_content);
        item.SetName(fmt::format("Avatar{}", i));
        AvatorSideAction& action = *item.GetComponent<AvatorSideAction>();
        const engine::Ref<ButtonStub> stub =
            item.AddComponent<ButtonStub>(provider.GetSprite(i), action.getSideImage());
        action.SetSprite(stub->sprite);
        action.AddListener({this, [this, stub](int) { Select(*stub); }});
    }
    Object().FindBelow("NoAvatars")->SetActive(m_content->ChildCount() == 0);
}

void AvatarScrollView::Select(ButtonStub& item) {
    if (m_seletedbutton) m_seletedbutton->ShowSelected(false);
    m_seletedbutton = item;
    item.ShowSelected(true);
    m_yesButton->SetInteractable(true);
}

void AvatarScrollView::OnYes() {
    if (!m_seletedbutton) return;
    if (m_completeHandler) m_completeHandler(m_seletedbutton->sprite);
    engine::Destroy(Object());
}

void AvatarScrollView::OnNo() {
    if (m_cancelHander) m_cancelHander();
    engine::Destroy(Object());
}

}  // namespace atlas::AvatorUI
