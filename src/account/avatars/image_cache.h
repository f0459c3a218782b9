#pragma once

#include "engine/render/materials/texture.h"

namespace atlas::Content {

/// One PNG file for each user and size.
class ImageCache {
public:
    explicit ImageCache(engine::Path cachePath) : m_cachePath(std::move(cachePath)) {}

    /// Null when there is no such file, or it cannot be read.
    std::shared_ptr<engine::Texture> FindAvator(int userID, int w, int h) const;
    /// Stores it under its own size, and gives the file. Throws `FileError`.
    engine::Path CacheAvator(int userID, const engine::Texture& tex) const;
    /// The file for that texture's size, if there is one.
    std::optional<engine::Path> FindTextureFile(int userID, const engine::Texture& tex) const;

    static std::string CreateAvatorName(int userID, int w, int h);
    engine::Path DirectoryPath(const std::string& dir) const { return m_cachePath / dir; }
    static engine::Path FileNameWithPath(const engine::Path& path, const std::string& name) {
        return path / name;
    }
    bool TestDirectory(const std::string& dir) const;
    void EnsureDirctory(const std::string& dir) const;
    /// Gives the file. Throws `FileError`.
    static engine::Path SaveTextureToFile(const engine::Texture& tex, const engine::Path& path,
                                          const std::string& name);

private:
    static constexpr char kAvatorDir[] = "avator";

    engine::Path FileOf(int userID, int w, int h) const;

    engine::Path m_cachePath;
};

}  // namespace atlas::Content
