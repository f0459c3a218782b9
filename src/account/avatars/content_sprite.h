#pragma once

#include <map>

#include "account/avatars/image_cache.h"
#include "engine/ui/canvas/image.h"

namespace atlas::Content {

/// Where the UI gets its avatars: from the cache, else from the service, else the app's own default
/// one. Downloads never call back once their `host` is gone or inactive. Main thread only.
class ContentSprite : public engine::Tracked {
public:
    /// The sprite is null: the listener loads the size that it needs.
    using AvatorUpdateListener = engine::Delegate<void(int userID, const engine::Sprite&)>;
    using OnGotSprite = engine::Delegate<void(const engine::Sprite&)>;

    /// The listeners of one piece of UI, which can so be dropped together.
    class AvatorUpdateListenerProxy {
    public:
        void AddListener(AvatorUpdateListener listener) { m_listeners.Add(std::move(listener)); }
        void RemoveListener(const AvatorUpdateListener& listener) { m_listeners.Remove(listener); }
        void TriggerAvatorUpdate(int userID, const engine::Sprite& sprite) const {
            m_listeners.Fire(userID, sprite);
        }

    private:
        engine::Event<int, const engine::Sprite&> m_listeners;
    };
    using Proxy = std::shared_ptr<AvatorUpdateListenerProxy>;

    class IOnGotSrites {
    public:
        virtual ~IOnGotSrites() = default;
        virtual void OnSprite(const engine::Sprite& sprite) = 0;
        virtual void OnEnd() = 0;
    };

    /// `avatorPath` is the package's folder that holds the default avatar.
    explicit ContentSprite(std::string avatorPath) : m_avatorPath(std::move(avatorPath)) {}

    /// Calls back at once from the cache. A download that a new avatar has overtaken is dropped,
    /// and the new one is given in its place.
    void GetAvatorSprite(int userID, int w, int h, const OnGotSprite& onGot,
                         engine::Component& host);
    void GetAvatorSpriteNoCache(int userID, int w, int h, const OnGotSprite& onGot,
                                engine::Component& host);

    /// The service's default avatars, in order of arrival; the app's own stands in for one that
    /// fails. A list that fails gives null, once.
    void GetDefaultAvatorSprites(int count, int w, int h, const OnGotSprite& onGot,
                                 engine::Component& host);
    /// The same, and it always ends with `OnEnd`, however few came.
    void GetDefaultAvatorSprites(int count, int w, int h,
                                 const std::shared_ptr<IOnGotSrites>& gotter,
                                 engine::Component& host);

    /// Caches a new avatar in all sizes, tells the listeners, and uploads it if it is the signed-in
    /// user's. Throws `FileError` when it cannot be cached.
    void UpdateAvatorSprite(int userID, const engine::Sprite& sprite);

    Proxy CreateProxy();
    void RegisterListenerProxy(Proxy proxy) { m_listenerproxys.push_back(std::move(proxy)); }
    void RemoveListenerProxy(const Proxy& proxy) { std::erase(m_listenerproxys, proxy); }
    void AddListener(AvatorUpdateListener listener) { m_myProxy->AddListener(std::move(listener)); }
    void RemoveListener(const AvatorUpdateListener& listener) {
        m_myProxy->RemoveListener(listener);
    }
    void TriggerAvatorUpdate(int userID, const engine::Sprite& sprite) const;

    /// The same for every user.
    engine::Sprite DefaultAvator(int userID) const;
    static engine::Sprite SpriteFrom(std::shared_ptr<engine::Texture> texture);

private:
    /// The last avatar that a user was given in this run.
    struct Latest {
        int version = 0;
        engine::Sprite sprite;
    };

    engine::Sprite SpriteOrDefault(int userID, std::shared_ptr<engine::Texture> texture) const;
    void LoadDefault(const std::string& file, int w, int h, const OnGotSprite& onGot,
                     engine::Component& host);

    std::string m_avatorPath;
    Proxy m_myProxy = std::make_shared<AvatorUpdateListenerProxy>();
    std::vector<Proxy> m_listenerproxys{m_myProxy};
    std::map<int, Latest> m_latest;
};

/// Holds the one avatar service and the one cache.
class ContentFactory {
public:
    static ContentSprite& Sprites();
    static ImageCache& Cache();
};

}  // namespace atlas::Content
