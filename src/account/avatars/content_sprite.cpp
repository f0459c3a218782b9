#include "account/avatars/content_sprite.h"

#include <utility>

#include "account/authority/authority_factory.h"
#include "account/avatars/avator_config.h"
#include "account/web/api_factory.h"
#include "account/web/status.h"
#include "engine/scene/resources.h"
#include "shell/files/texture_helpers.h"
#include "shell/ui/ui_manager.h"

namespace atlas::Content {
namespace {

using Names = std::optional<std::vector<std::string>>;

constexpr float kMessageSeconds = 3;

struct Services {
    ContentSprite sprites{"default_avator/small/"};
    ImageCache cache{engine::Folders::Current().cache / "image"};
};
engine::Static<Services> g_services;

void Upload(int userID, const engine::Path& file) {
    const auto work = [client = APIFactory::GetContentLoader(), userID,
                       file](const Authority::Token& token) {
        engine::LogInfo("func1");
        return client.UploadAvatar(userID, file, token);
    };
    // The avatar is cached and on show whatever comes of this.
    Authority::AuthorityFactory::Instance().CreateAuthorityContext()->Execute(work, [](int result) {
        engine::LogInfo("avatar upload: status {}", result);
        if (result == STATUS::SUCCESS) return;
        if (const auto ui = Singleton<IUIManager>::Instance()) {
            ui->ShowMessage("头像未能上传，请稍后再试", kMessageSeconds);
        }
    });
}

}  // namespace

void ContentSprite::GetAvatorSprite(int userID, int w, int h, const OnGotSprite& onGot,
                                    engine::Component& host) {
    if (const auto cached = ContentFactory::Cache().FindAvator(userID, w, h)) {
        return onGot(SpriteFrom(cached));
    }
    const auto arrived =
        [=, this, asked = m_latest[userID].version](const std::shared_ptr<engine::Texture>& got) {
            if (const Latest& latest = m_latest[userID]; latest.version != asked) {
                return onGot(SpriteFrom(Utility::ResizeTexture(*latest.sprite, w, h)));
            }
            try {
                if (got) ContentFactory::Cache().CacheAvator(userID, *got);
            } catch (const engine::FileError& error) {
                engine::LogError("{}", error.what());
            }
            onGot(SpriteOrDefault(userID, got));
        };
    APIFactory::GetContentLoader().LoadAvator(userID, w, h, {this, arrived}, host);
}

void ContentSprite::GetAvatorSpriteNoCache(int userID, int w, int h, const OnGotSprite& onGot,
                                           engine::Component& host) {
    const auto arrived = [=, this](std::shared_ptr<engine::Texture> got) {
        onGot(SpriteOrDefault(userID, std::move(got)));
    };
    APIFactory::GetContentLoader().LoadAvator(userID, w, h, {this, arrived}, host);
}

void ContentSprite::GetDefaultAvatorSprites(int count, int w, int h, const OnGotSprite& onGot,
                                            engine::Component& host) {
    const auto listed = [=, this,
                         owner = engine::Ref<engine::Component>(host)](const Names& names) {
        if (!names) return onGot(nullptr);
        for (const std::string& name : *names) LoadDefault(name, w, h, onGot, *owner);
    };
    APIFactory::GetContentLoader().LoadAvatorList(count, {this, listed}, host);
}

void ContentSprite::GetDefaultAvatorSprites(int count, int w, int h,
                                            const std::shared_ptr<IOnGotSrites>& gotter,
                                            engine::Component& host) {
    const auto listed = [=, this,
                         owner = engine::Ref<engine::Component>(host)](const Names& names) {
        if (!names || names->empty()) return gotter->OnEnd();
        const auto left = std::make_shared<std::size_t>(names->size());
        const auto count_down = [gotter, left](const engine::Sprite& sprite) {
            gotter->OnSprite(sprite);
            if (--*left == 0) gotter->OnEnd();
        };
        for (const std::string& name : *names) LoadDefault(name, w, h, count_down, *owner);
    };
    APIFactory::GetContentLoader().LoadAvatorList(count, {this, listed}, host);
}

void ContentSprite::UpdateAvatorSprite(int userID, const engine::Sprite& sprite) {
    using namespace AvatorUI::AvatorConfig;
    const ImageCache& cache = ContentFactory::Cache();
    const engine::Path file = cache.CacheAvator(userID, *sprite);
    for (const int side : {AVATOR_SIZE_MIDDLE, AVATOR_SIZE_SMALL}) {
        cache.CacheAvator(userID, *Utility::ResizeTexture(*sprite, side, side));
    }
    Latest& latest = m_latest[userID];
    latest = {latest.version + 1, sprite};
    TriggerAvatorUpdate(userID, nullptr);
    if (userID != 0 && userID == Users::User::Current().userID) Upload(userID, file);
}

ContentSprite::Proxy ContentSprite::CreateProxy() {
    return m_listenerproxys.emplace_back(std::make_shared<AvatorUpdateListenerProxy>());
}

void ContentSprite::TriggerAvatorUpdate(int userID, const engine::Sprite& sprite) const {
    for (const Proxy& proxy : std::vector(m_listenerproxys)) {
        proxy->TriggerAvatorUpdate(userID, sprite);
    }
}

engine::Sprite ContentSprite::DefaultAvator(int) const {
    return engine::Resources::Require<engine::Texture>(m_avatorPath + "default");
}

engine::Sprite ContentSprite::SpriteFrom(std::shared_ptr<engine::Texture> texture) {
    // The picker shows the big size at a quarter of it.
    texture->SetOptions({.mipmaps = texture->Width() > AvatorUI::AvatorConfig::AVATOR_SIZE_MIDDLE});
    return texture;
}

engine::Sprite ContentSprite::SpriteOrDefault(int userID,
                                              std::shared_ptr<engine::Texture> texture) const {
    return texture ? SpriteFrom(std::move(texture)) : DefaultAvator(userID);
}

void ContentSprite::LoadDefault(const std::string& file, int w, int h, const OnGotSprite& onGot,
                                engine::Component& host) {
    const auto arrived = [=, this](std::shared_ptr<engine::Texture> got) {
        onGot(SpriteOrDefault(0, std::move(got)));
    };
    APIFactory::GetContentLoader().LoadAvator(file, w, h, {this, arrived}, host);
}

ContentSprite& ContentFactory::Sprites() {
    return g_services->sprites;
}

ImageCache& ContentFactory::Cache() {
    return g_services->cache;
}

}  // namespace atlas::Content
