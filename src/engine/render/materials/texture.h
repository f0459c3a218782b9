#pragma once

#include <memory>

#include "engine/media/picture.h"

namespace atlas::engine {

namespace gpu {
struct TextureStorage;
class Device;
}  // namespace gpu

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat };

struct TextureOptions {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    /// For a picture that is shown much smaller than it is. Render textures have none.
    bool mipmaps = false;

    bool operator==(const TextureOptions&) const = default;
};

/// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    /// The pixels whose centres lie in `rect`.
    static PixelRect Rounded(const Rect& rect);
    Rect ToRect() const { return {float(x), float(y), float(width), float(height)}; }
    bool Empty() const { return width <= 0 || height <= 0; }
    /// Larger by `margin` on every side.
    PixelRect Grown(int margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    PixelRect Intersection(const PixelRect& other) const;
    PixelRect Union(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// A picture that shaders can read. Its pixels stay in memory and reach the GPU at the first draw.
class Texture {
public:
    /// An empty picture gives one clear pixel.
    explicit Texture(Picture picture, TextureOptions options = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    IVec2 Size() const { return m_size; }
    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }

    const TextureOptions& Options() const { return m_options; }
    void SetOptions(TextureOptions options) { m_options = options; }

    /// The pixels in memory. Empty for a render texture: use `ToPicture`.
    const Picture& Pixels() const { return m_pixels; }
    /// A copy of the pixels, read back from the GPU for a render texture.
    virtual Picture ToPicture() const { return m_pixels; }
    /// Replaces the picture, whatever its size. Not for render textures.
    void SetPixels(Picture picture);
    /// Overwrites the block whose bottom left is (x, y), dropping what falls outside; only that
    /// block is sent again. Not for render textures.
    void SetPixels(int x, int y, const Picture& block);

    /// The package's "<path>.png", with mipmaps, for `Resources`; null if there is none.
    static std::shared_ptr<Texture> LoadResource(const std::string& path);
    /// Single shared pixels. A sampler that has been given no texture reads white.
    static const std::shared_ptr<Texture>& White();
    static const std::shared_ptr<Texture>& Transparent();

protected:
    Texture(IVec2 size, TextureOptions options);

private:
    friend class gpu::Device;

    IVec2 m_size;
    TextureOptions m_options;
    Picture m_pixels;
    mutable PixelRect m_changed;
    mutable std::shared_ptr<gpu::TextureStorage> m_storage;
};

struct RenderTextureOptions {
    /// Whether `DrawPass`es into it test depth. A camera brings a depth buffer of its own.
    bool depth = false;
    /// Whether cameras that render into it smooth their edges.
    bool antialiased = true;

    bool operator==(const RenderTextureOptions&) const = default;
};

/// A texture that is drawn into: 8-bit RGBA, clear at first, and on the GPU only. With no GL
/// context, drawing into it does nothing and it reads back clear.
class RenderTexture : public Texture {
public:
    /// A side below 1 counts as 1.
    RenderTexture(int width, int height, RenderTextureOptions options = {});

    const RenderTextureOptions& TargetOptions() const { return m_targetOptions; }
    PixelRect Area() const { return {0, 0, Width(), Height()}; }

    /// Sets every pixel, and resets the depth.
    void Clear(Color color = colors::kClear);
    Picture ToPicture() const override;
    /// What lies outside the texture is clear.
    Picture Read(const PixelRect& area) const;
    /// The whole texture, reusing the memory of `picture`.
    void ReadInto(Picture& picture) const;

    /// A pooled texture with unspecified contents; dropping the last handle gives it back.
    static std::shared_ptr<RenderTexture> Temporary(int width, int height,
                                                    RenderTextureOptions options = {});

private:
    RenderTextureOptions m_targetOptions;
};

/// Frees the pooled textures that have lain unused for a while. Each drawn frame calls it, so that
/// frames that are not drawn do not count.
void TrimTemporaryTextures();

}  // namespace atlas::engine
