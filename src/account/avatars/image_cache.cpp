#include "account/avatars/image_cache.h"

#include "shell/files/file_helpers.h"
#include "shell/files/texture_helpers.h"

namespace atlas::Content {

std::shared_ptr<engine::Texture> ImageCache::FindAvator(int userID, int w, int h) const {
    return TestDirectory(kAvatorDir) ? Utility::LoadTextureFromFile(FileOf(userID, w, h)) : nullptr;
}

engine::Path ImageCache::CacheAvator(int userID, const engine::Texture& tex) const {
    EnsureDirctory(kAvatorDir);
    return SaveTextureToFile(tex, DirectoryPath(kAvatorDir),
                             CreateAvatorName(userID, tex.Width(), tex.Height()));
}

std::optional<engine::Path> ImageCache::FindTextureFile(int userID,
                                                        const engine::Texture& tex) const {
    const engine::Path file = FileOf(userID, tex.Width(), tex.Height());
    std::error_code error;
    return std::filesystem::exists(file, error) ? std::optional(file) : std::nullopt;
}

std::string ImageCache::CreateAvatorName(int userID, int w, int h) {
    return fmt::format("avator_{}_{}_{}.png", userID, w, h);
}

bool ImageCache::TestDirectory(const std::string& dir) const {
    std::error_code error;
    return std::filesystem::is_directory(DirectoryPath(dir), error);
}

void ImageCache::EnsureDirctory(const std::string& dir) const {
    atlas::Utility::EnsureDirectory(DirectoryPath(dir));
}

engine::Path ImageCache::SaveTextureToFile(const engine::Texture& tex, const engine::Path& path,
                                           const std::string& name) {
    engine::Path file = FileNameWithPath(path, name);
    atlas::Utility::SaveTexture2DToPngFile_(file, tex);
    return file;
}

engine::Path ImageCache::FileOf(int userID, int w, int h) const {
    return FileNameWithPath(DirectoryPath(kAvatorDir), CreateAvatorName(userID, w, h));
}

}  // namespace atlas::Content
