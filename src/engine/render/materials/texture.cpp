/*
 * Keeps the pixels of ordinary textures in memory and pools render targets, whose pixels are on
 * the GPU. SetPixels only marks the changed area and requests a redraw; the upload comes later. A
 * RenderTexture reads back through the current device, and gives clear pixels if there is none.
 * TrimTemporaryTextures is the clock of the pool: it advances the frame that Temporary stamps on
 * what it lends.
 */
#include "engine/render/materials/texture.h"

#include <algorithm>
#include <cassert>

#include "engine/core/lifetime/statics.h"
#include "engine/core/redraw.h"
#include "engine/render/gpu/device.h"

namespace atlas::engine {
namespace {

/// Drawn frames, so that a texture that every drawn frame uses outlasts a pause in drawing.
constexpr std::int64_t kIdleFramesKept = 120;
/// Far beyond any target, and small enough that sums of such coordinates cannot overflow.
constexpr float kFarthestPixel = 1 << 24;

struct SinglePixels {
    std::shared_ptr<Texture> white =
        std::make_shared<Texture>(Picture(1, 1, Pixel::From(colors::kWhite)));
    std::shared_ptr<Texture> transparent = std::make_shared<Texture>(Picture(1, 1));
};
Static<SinglePixels> g_singlePixels;

struct Pooled {
    std::shared_ptr<RenderTexture> texture;
    std::int64_t last_lent;

    // Only the pool's own handle is left. The one that Temporary returns makes the count 2, which
    // keeps a target from being lent twice.
    bool Free() const { return texture.use_count() == 1; }
};
struct Pool {
    std::vector<Pooled> textures;
    /// Counts the calls of `TrimTemporaryTextures`.
    std::int64_t frame = 0;
};
Static<Pool> g_pool;

int RoundedPixel(float at) {
    // NaN is tested first because clamp would pass it on, and lround has no defined result for it.
    return std::isnan(at) ? 0 : std::lround(std::clamp(at, -kFarthestPixel, kFarthestPixel));
}

}  // namespace

PixelRect PixelRect::Rounded(const Rect& rect) {
    const int left = RoundedPixel(rect.x), bottom = RoundedPixel(rect.y);
    // Rounds both edges and subtracts, so that neighbours sharing an edge meet without gap or
    // overlap: x = 10.4 with width 2.2 ends at 12.6, giving 13 - 10 = 3 pixels.
    return {left, bottom, RoundedPixel(rect.Max().x) - left, RoundedPixel(rect.Max().y) - bottom};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x), bottom = std::max(y, other.y);
    const PixelRect common{left, bottom, std::min(x + width, other.x + other.width) - left,
                           std::min(y + height, other.y + other.height) - bottom};
    return common.Empty() ? PixelRect() : common;
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty rectangle must not count, or its origin would stretch the result: a first change at
    // (50, 50) would grow to reach back to (0, 0).
    if (Empty()) return other;
    if (other.Empty()) return *this;
    const int left = std::min(x, other.x), bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

Texture::Texture(Picture picture, TextureOptions options) : m_options(options) {
    SetPixels(std::move(picture));
}

Texture::Texture(IVec2 size, TextureOptions options) : m_size(size), m_options(options) {}

void Texture::SetPixels(Picture picture) {
    assert(!dynamic_cast<RenderTexture*>(this));
    m_pixels = picture.Empty() ? Picture(1, 1) : std::move(picture);
    m_size = {m_pixels.width, m_pixels.height};
    // Replaces the earlier area instead of joining it, since that may reach beyond the new size.
    m_changed = {0, 0, m_size.x, m_size.y};
    Redraw::Request();
}

void Texture::SetPixels(int x, int y, const Picture& block) {
    assert(!m_pixels.Empty());
    const PixelRect area =
        PixelRect{x, y, block.width, block.height}.Intersection({0, 0, m_size.x, m_size.y});
    // Subtracting (x, y) turns texture coordinates into block coordinates: with x = -2, column 0
    // takes the block's column 2. A block wholly outside gives the zero rectangle, and no row is
    // copied.
    for (int row = area.y; row < area.y + area.height; ++row) {
        std::copy_n(&block.At(area.x - x, row - y), area.width, &m_pixels.At(area.x, row));
    }
    m_changed = m_changed.Union(area);
    Redraw::Request();
}

std::shared_ptr<Texture> Texture::LoadResource(const std::string& path) {
    const auto picture = Picture::LoadResource(path);
    if (!picture) return nullptr;
    return std::make_shared<Texture>(std::move(*picture), TextureOptions{.mipmaps = true});
}

const std::shared_ptr<Texture>& Texture::White() {
    return g_singlePixels->white;
}

const std::shared_ptr<Texture>& Texture::Transparent() {
    return g_singlePixels->transparent;
}

RenderTexture::RenderTexture(int width, int height, RenderTextureOptions options)
    : Texture(glm::max(IVec2(width, height), 1), {}), m_targetOptions(options) {}

void RenderTexture::Clear(Color color) {
    DrawPass(*this).Clear(color, true);
}

Picture RenderTexture::ToPicture() const {
    return Read(Area());
}

Picture RenderTexture::Read(const PixelRect& area) const {
    if (area.Empty()) return {};
    const PixelRect inside = area.Intersection(Area());
    gpu::Device* device = gpu::Device::Current();
    if (!device || inside.Empty()) return Picture(area.width, area.height);
    Picture picture(inside.width, inside.height);
    device->Read(*this, inside, picture.pixels.data());
    if (inside == area) return picture;
    // The part inside never starts before the area, so both offsets are zero or negative: reading
    // from x = -5 gives 0 for inside.x and an offset of -5.
    return Cropped(picture, area.x - inside.x, area.y - inside.y, area.width, area.height);
}

void RenderTexture::ReadInto(Picture& picture) const {
    gpu::Device* device = gpu::Device::Current();
    // Without a device even a picture of the right size is replaced, or its old pixels would pass
    // for the result.
    if (!device || picture.width != Width() || picture.height != Height() || picture.Empty()) {
        picture = Picture(Width(), Height());
    }
    if (device) device->Read(*this, Area(), picture.pixels.data());
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(int width, int height,
                                                        RenderTextureOptions options) {
    for (Pooled& pooled : g_pool->textures) {
        RenderTexture& texture = *pooled.texture;
        if (pooled.Free() && texture.Size() == IVec2(width, height) &&
            texture.TargetOptions() == options) {
            pooled.last_lent = g_pool->frame;
            // The last borrower may have set a filter or wrap, which must not reach the next one.
            texture.SetOptions({});
            return pooled.texture;
        }
    }
    g_pool->textures.push_back(
        {std::make_shared<RenderTexture>(width, height, options), g_pool->frame});
    return g_pool->textures.back().texture;
}

void TrimTemporaryTextures() {
    const std::int64_t frame = ++g_pool->frame;
    std::erase_if(g_pool->textures, [&](const Pooled& pooled) {
        // A target still in use stays whatever its age; a free one last lent at frame 10 goes at
        // frame 131, when the difference first exceeds 120.
        return pooled.Free() && frame - pooled.last_lent > kIdleFramesKept;
    });
}

}  // namespace atlas::engine
