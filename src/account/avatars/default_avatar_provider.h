#pragma once

#include "account/ui/avatar_scroll_view.h"

namespace atlas {

/// Collects the service's default avatars for one picker. Its downloads keep it alive.
class DefaultAvatarProvider final : public AvatorUI::AvatarScrollView::SpriteProvider,
                                    public std::enable_shared_from_this<DefaultAvatarProvider> {
public:
    using OnReady = engine::Action;

    explicit DefaultAvatarProvider(engine::Component& host) : m_the(host) {}

    /// Is called once: when every slot is filled, or nothing more can come.
    void AddReadylistener(OnReady listener) { m_listeners.Add(std::move(listener)); }
    /// Asks for `count` avatars, which fill the slots in order of arrival. Slots that a short or
    /// failed list leaves empty are dropped.
    void Get(int count);
    /// Ignores a slot that does not exist.
    void GotOne(const engine::Sprite& sprite, int i);
    void TriggerReady();

    int Count() const override { return static_cast<int>(m_sprites.size()); }
    engine::Sprite GetSprite(int id) const override { return m_sprites.at(id); }

private:
    class Gotter;

    engine::Ref<engine::Component> m_the;
    std::vector<engine::Sprite> m_sprites;
    int m_gotCount = 0;
    engine::Event<> m_listeners;
};

}  // namespace atlas
