#pragma once

#include <memory>

#include "engine/render/materials/texture.h"

namespace atlas {

namespace engine {
class Material;
}

namespace Utility {

/// A copy, in memory, of any texture.
std::shared_ptr<engine::Texture> DeCompress(const engine::Texture& source);
/// Replaces the file atomically. Throws `FileError`.
void SaveTexture2DToPngFile_(const engine::Path& filePath, const engine::Texture& tex);

}  // namespace Utility

/// Each result is a new texture in memory. A size below 1 throws `std::invalid_argument`.
namespace Content::Utility {

/// By nearest pixel.
std::shared_ptr<engine::Texture> ResizeTexture(const engine::Texture& orginalTexture, int newWidth,
                                               int newHeight);
/// Smoothly.
std::shared_ptr<engine::Texture> ResizeTexture2(const engine::Texture& orginalTexture, int newWidth,
                                                int newHeight);
/// Drawn through a material, as by `Blit`.
std::shared_ptr<engine::Texture> ResizeTexture2(const engine::Texture& orginalTexture, int newWidth,
                                                int newHeight, const engine::Material& material);
/// The middle `srcWidth` by `srcHeight` pixels, scaled to the new size.
std::shared_ptr<engine::Texture> ClipTextureCenter(const engine::Texture& orginalTexture,
                                                   int srcWidth, int srcHeight, int newWidth,
                                                   int newHeight);

/// Null for null.
std::shared_ptr<engine::Texture> GetTexture2D(const std::shared_ptr<engine::RenderTexture>& rt);

/// As PNG, atomically. A failure, which a null texture is too, is logged and gives false; the old
/// file is then untouched.
bool WriteTexture(const engine::Path& file, const std::shared_ptr<engine::Texture>& texture);
/// PNG or JPEG. Null, with a line in the log, when it is missing, unreadable or no picture.
std::shared_ptr<engine::Texture> LoadTextureFromFile(const engine::Path& file_path);

/// The latest frame, which is this one from the end-of-frame routines on.
std::shared_ptr<engine::Texture> CaptureScreen();
/// The same, scaled so that its longer side is `maxsize`.
std::shared_ptr<engine::Texture> CaptureScreen(int maxsize);

}  // namespace Content::Utility
}  // namespace atlas
