#pragma once

#include "engine/render/materials/texture.h"

namespace atlas::Content {

/// One PNG file for each user and size.
class ImageCache {
public:
    explicit ImageCache(Path cachePath) : m_cachePath(std::move(cachePath)) {}

    /// Null when there is no such file, or it cannot be read.
    std::shared_ptr<Texture> FindAvator(int userID, int w, int h) const;
    /// Stores it under its own size, and gives the file. Throws `FileError`.
    Path CacheAvator(int userID, const Texture& tex) const;
    /// The file for that texture's size, if there is one.
    std::optional<Path> FindTextureFile(int userID, const Texture& tex) const;

    static std::string CreateAvatorName(int userID, int w, int h);
    Path DirectoryPath(const std::string& dir) const { return m_cachePath / dir; }
    static Path FileNameWithPath(const Path& path, const std::string& name) { return path / name; }
    bool TestDirectory(const std::string& dir) const;
    void EnsureDirctory(const std::string& dir) const;
    /// Gives the file. Throws `FileError`.
    static Path SaveTextureToFile(const Texture& tex, const Path& path, const std::string& name);

private:
    static constexpr char kAvatorDir[] = "avator";

    Path FileOf(int userID, int w, int h) const;

    Path m_cachePath;
};

}  // namespace atlas::Content
