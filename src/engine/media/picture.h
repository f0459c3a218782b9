#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/system/files.h"

namespace atlas::engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return Color(r, g, b, a) / 255.0f; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, with straight alpha. Row 0 is the bottom row.
struct Picture {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Picture() = default;
    Picture(int width, int height, Pixel fill = {});

    bool Empty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    /// Bilinear, at texture coordinates that are clamped to the picture.
    Color Sample(Vec2 uv) const;
    bool operator==(const Picture&) const = default;

    /// The package's "<path>.png", for `Resources`; null if there is none.
    static std::shared_ptr<Picture> LoadResource(const std::string& path);
};

inline constexpr int kLargestPictureSide = 8192;

/// PNG or JPEG. None for anything else, for damage, and for a side above `largest_side`.
std::optional<Picture> DecodePicture(std::string_view bytes,
                                     int largest_side = kLargestPictureSide);
/// Throws `std::runtime_error` for an empty picture.
std::string EncodePng(const Picture& picture);

/// Both throw `FileError`. Writing is atomic.
Picture ReadPicture(const Path& path);
void WritePng(const Path& path, const Picture& picture);

/// The next mipmap level: each side halved, rounding down, and each pixel the average of those it
/// covers, alpha straight as a GPU would leave it.
Picture Halved(const Picture& picture);
/// Averages when shrinking and interpolates when enlarging.
Picture Resized(const Picture& source, int width, int height);
/// What lies outside the source is clear.
Picture Cropped(const Picture& source, int x, int y, int width, int height);

}  // namespace atlas::engine
