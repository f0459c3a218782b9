#pragma once

#include "account/authority/user.h"
#include "engine/core/system/files.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/scene_object.h"

namespace atlas {

/// The client for avatars. It holds nothing but addresses, so a worker may have a copy. Downloads
/// run as routines of their `host`, and never call back once that is gone or inactive.
class WWWContent {
public:
    static constexpr char CONTROLLER[] = "/Avatar";
    static constexpr char DOWN_FUNCTION[] = "/down_direct";
    static constexpr char DOWN_DEFAULT_FUNCTION[] = "/down_default";
    static constexpr char LIST_FUNCTION[] = "/list";
    static constexpr char UPLOAD_FUNCTION[] = "/upload";
    static constexpr char HEADER_AUTHORIZATION[] = "authorization";
    /// A download with a longer side, in pixels, is a failure.
    static constexpr int kLargestSide = 4096;

    /// A failure gives null, and none.
    using OnAvatorLoaded = engine::Delegate<void(std::shared_ptr<engine::Texture>)>;
    using OnAvatorListed = engine::Delegate<void(const std::optional<std::vector<std::string>>&)>;
    using OnUploaded = engine::Action;

    explicit WWWContent(const std::string& server);

    /// A user's avatar, and a default one by its name; `w` by `h` whatever the service sends.
    void LoadAvator(int userID, int w, int h, OnAvatorLoaded onAvatorLoaded,
                    engine::Component& host) const;
    void LoadAvator(const std::string& file, int w, int h, OnAvatorLoaded onAvatorLoaded,
                    engine::Component& host) const;
    /// At most `count` names of default avatars.
    void LoadAvatorList(int count, OnAvatorListed func, engine::Component& host) const;

    /// Blocks, and gives a `STATUS`. Nothing is sent unless the token is that user's own. Throws
    /// `FileError`.
    int UploadAvatar(int userID, const engine::Path& imgPath, const Authority::Token& token) const;
    /// The same request without a token, on a worker. The reply is only logged.
    void UploadImage(int userID, const engine::Path& imgPath, const OnUploaded& func) const;

    /// Blocks while it posts the file as the form field "files". Gives the reply's text, or "error"
    /// after a failure in transport. Throws `FileError`.
    static std::string PostFile(const std::string& url, const engine::Path& file,
                                const std::optional<std::string>& access_token);

    const std::string DOWN_AVATAR_URL, LIST_AVATAR_URL, DOWN_DEFAULT_URL, UPLOAD_AVATAR_URL;

private:
    std::string UploadUrl(int userID) const;
};

}  // namespace atlas
