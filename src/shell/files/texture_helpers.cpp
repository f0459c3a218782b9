#include "shell/files/texture_helpers.h"

#include "engine/render/draw_pass.h"
#include "engine/render/frame.h"

namespace atlas {
namespace {

std::shared_ptr<Texture> TextureOf(Picture picture) {
    return std::make_shared<Texture>(std::move(picture));
}

void RequireSize(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument(fmt::format("{}x{} is no size for a texture", width, height));
    }
}

}  // namespace

namespace Utility {

std::shared_ptr<Texture> DeCompress(const Texture& source) {
    return TextureOf(source.ToPicture());
}

void SaveTexture2DToPngFile_(const Path& filePath, const Texture& tex) {
    WritePng(filePath, tex.ToPicture());
}

}  // namespace Utility

namespace Content::Utility {

std::shared_ptr<Texture> ResizeTexture(const Texture& orginalTexture, int newWidth, int newHeight) {
    RequireSize(newWidth, newHeight);
    const Picture source = orginalTexture.ToPicture();
    const float sx = float(source.width) / newWidth, sy = float(source.height) / newHeight;
    Picture resized(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            resized.At(x, y) = source.At(static_cast<int>(sx * x), static_cast<int>(sy * y));
        }
    }
    return TextureOf(std::move(resized));
}

std::shared_ptr<Texture> ResizeTexture2(const Texture& orginalTexture, int newWidth,
                                        int newHeight) {
    RequireSize(newWidth, newHeight);
    return TextureOf(Resized(orginalTexture.ToPicture(), newWidth, newHeight));
}

std::shared_ptr<Texture> ResizeTexture2(const Texture& orginalTexture, int newWidth, int newHeight,
                                        const Material& material) {
    RequireSize(newWidth, newHeight);
    const auto target = RenderTexture::Temporary(newWidth, newHeight, {.depth = true});
    target->Clear();
    Blit(orginalTexture, *target, material);
    return GetTexture2D(target);
}

std::shared_ptr<Texture> ClipTextureCenter(const Texture& orginalTexture, int srcWidth,
                                           int srcHeight, int newWidth, int newHeight) {
    RequireSize(srcWidth, srcHeight);
    RequireSize(newWidth, newHeight);
    const Vec2 wanted(newWidth, newHeight);
    const Vec2 scaled = Vec2(orginalTexture.Size()) / Vec2(srcWidth, srcHeight) * wanted;
    const IVec2 size = glm::max(IVec2(scaled), 1), corner = (scaled - wanted) * 0.5f;
    const Picture whole = Resized(orginalTexture.ToPicture(), size.x, size.y);
    return TextureOf(Cropped(whole, corner.x, corner.y, newWidth, newHeight));
}

std::shared_ptr<Texture> GetTexture2D(const std::shared_ptr<RenderTexture>& rt) {
    return rt ? atlas::Utility::DeCompress(*rt) : nullptr;
}

bool WriteTexture(const Path& file, const std::shared_ptr<Texture>& texture) {
    try {
        if (!texture) throw FileError(file, "there is no picture to write");
        atlas::Utility::SaveTexture2DToPngFile_(file, *texture);
        return true;
    } catch (const std::exception& error) {
        LogFailure("{}", error.what());
        return false;
    }
}

std::shared_ptr<Texture> LoadTextureFromFile(const Path& file_path) {
    try {
        return TextureOf(ReadPicture(file_path));
    } catch (const FileError& error) {
        LogError("{}", error.what());
        return nullptr;
    }
}

std::shared_ptr<Texture> CaptureScreen() {
    return TextureOf(ReadScreen());
}

std::shared_ptr<Texture> CaptureScreen(int maxsize) {
    RequireSize(maxsize, maxsize);
    const Picture screen = ReadScreen();
    // In whole numbers, so that the longer side comes out exactly.
    const auto scaled = [&](std::int64_t side) {
        return std::max(static_cast<int>(side * maxsize / std::max(screen.width, screen.height)),
                        1);
    };
    return TextureOf(Resized(screen, scaled(screen.width), scaled(screen.height)));
}

}  // namespace Content::Utility
}  // namespace atlas
