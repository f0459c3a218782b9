#include "account/avatars/default_avatar_provider.h"

#include "account/avatars/avator_config.h"
#include "account/avatars/content_sprite.h"

namespace atlas {

class DefaultAvatarProvider::Gotter final : public Content::ContentSprite::IOnGotSrites {
public:
    explicit Gotter(std::shared_ptr<DefaultAvatarProvider> provider)
        : m_provider(std::move(provider)) {}

    void OnSprite(const engine::Sprite& sprite) override { m_provider->GotOne(sprite, m_i++); }
    void OnEnd() override {
        std::erase(m_provider->m_sprites, nullptr);
        m_provider->TriggerReady();
    }

private:
    std::shared_ptr<DefaultAvatarProvider> m_provider;
    int m_i = 0;
};

void DefaultAvatarProvider::Get(int count) {
    constexpr int kSide = AvatorUI::AvatorConfig::AVATOR_SIZE_BIG;
    m_sprites.assign(count, nullptr);
    m_gotCount = 0;
    Content::ContentFactory::Sprites().GetDefaultAvatorSprites(
        count, kSide, kSide, std::make_shared<Gotter>(shared_from_this()), *m_the);
}

void DefaultAvatarProvider::GotOne(const engine::Sprite& sprite, int i) {
    if (i < 0 || i >= Count()) return;
    m_sprites[i] = sprite;
    if (++m_gotCount == Count()) TriggerReady();
}

void DefaultAvatarProvider::TriggerReady() {
    const engine::Event<> listeners = std::move(m_listeners);
    listeners.Fire();
}

}  // namespace atlas
