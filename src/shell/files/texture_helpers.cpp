#include "shell/files/texture_helpers.h"

#include "engine/render/draw_pass.h"
#include "engine/render/frame.h"

namespace atlas {
namespace {

std::shared_ptr<engine::Texture> TextureOf(engine::Picture picture) {
    return std::make_shared<engine::Texture>(std::move(picture));
}

void RequireSize(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument(fmt::format("{}x{} is no size for a texture", width, height));
    }
}

}  // namespace

namespace Utility {

std::shared_ptr<engine::Texture> DeCompress(const engine::Texture& source) {
    return TextureOf(source.ToPicture());
}

void SaveTexture2DToPngFile_(const engine::Path& filePath, const engine::Texture& tex) {
    engine::WritePng(filePath, tex.ToPicture());
}

}  // namespace Utility

namespace Content::Utility {

std::shared_ptr<engine::Texture> ResizeTexture(const engine::Texture& orginalTexture, int newWidth,
                                               int newHeight) {
    RequireSize(newWidth, newHeight);
    const engine::Picture source = orginalTexture.ToPicture();
    const float sx = float(source.width) / newWidth, sy = float(source.height) / newHeight;
    engine::Picture resized(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            resized.At(x, y) = source.At(static_cast<int>(sx * x), static_cast<int>(sy * y));
        }
    }
    return TextureOf(std::move(resized));
}

std::shared_ptr<engine::Texture> ResizeTexture2(const engine::Texture& orginalTexture, int newWidth,
                                                int newHeight) {
    RequireSize(newWidth, newHeight);
    return TextureOf(engine::Resized(orginalTexture.ToPicture(), newWidth, newHeight));
}

std::shared_ptr<engine::Texture> ResizeTexture2(const engine::Texture& orginalTexture, int newWidth,
                                                int newHeight, const engine::Material& material) {
    RequireSize(newWidth, newHeight);
    const auto target = engine::RenderTexture::Temporary(newWidth, newHeight, {.depth = true});
    target->Clear();
    engine::Blit(orginalTexture, *target, material);
    return GetTexture2D(target);
}

std::shared_ptr<engine::Texture> ClipTextureCenter(const engine::Texture& orginalTexture,
                                                   int srcWidth, int srcHeight, int newWidth,
                                                   int newHeight) {
    RequireSize(srcWidth, srcHeight);
    RequireSize(newWidth, newHeight);
    const engine::Vec2 wanted(newWidth, newHeight);
    const engine::Vec2 scaled =
        engine::Vec2(orginalTexture.Size()) / engine::Vec2(srcWidth, srcHeight) * wanted;
    const engine::IVec2 size = glm::max(engine::IVec2(scaled), 1),
                        corner = (scaled - wanted) * 0.5f;
    const engine::Picture whole = engine::Resized(orginalTexture.ToPicture(), size.x, size.y);
    return TextureOf(engine::Cropped(whole, corner.x, corner.y, newWidth, newHeight));
}

std::shared_ptr<engine::Texture> GetTexture2D(const std::shared_ptr<engine::RenderTexture>& rt) {
    return rt ? atlas::Utility::DeCompress(*rt) : nullptr;
}

bool WriteTexture(const engine::Path& file, const std::shared_ptr<engine::Texture>& texture) {
    try {
        if (!texture) throw engine::FileError(file, "there is no picture to write");
        atlas::Utility::SaveTexture2DToPngFile_(file, *texture);
        return true;
    } catch (const std::exception& error) {
        engine::LogFailure("{}", error.what());
        return false;
    }
}

std::shared_ptr<engine::Texture> LoadTextureFromFile(const engine::Path& file_path) {
    try {
        return TextureOf(engine::ReadPicture(file_path));
    } catch (const engine::FileError& error) {
        engine::LogError("{}", error.what());
        return nullptr;
    }
}

std::shared_ptr<engine::Texture> CaptureScreen() {
    return TextureOf(engine::ReadScreen());
}

std::shared_ptr<engine::Texture> CaptureScreen(int maxsize) {
    RequireSize(maxsize, maxsize);
    const engine::Picture screen = engine::ReadScreen();
    // In whole numbers, so that the longer side comes out exactly.
    const auto scaled = [&](std::int64_t side) {
        return std::max(static_cast<int>(side * maxsize / std::max(screen.width, screen.height)),
                        1);
    };
    return TextureOf(engine::Resized(screen, scaled(screen.width), scaled(screen.height)));
}

}  // namespace Content::Utility
}  // namespace atlas
