/*
 * Decodes PNG and JPEG bytes into pictures, encodes pictures as PNG, and samples, halves, resizes
 * and crops them. Reading a file goes through `DecodePicture`, which picks a decoder by the
 * leading bytes; writing goes through `EncodePng`. Both image formats store the top row first
 * while a picture starts at the bottom, so the decoders and the encoder turn the rows over.
 * `Sample` and `Resized` weight colour by alpha and divide it out again at the end, whereas
 * `Halved` averages the four channels independently.
 */
#include "engine/media/picture.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

// After <cstdio>, whose types it uses without including it.
#include <jpeglib.h>

namespace atlas::engine {
namespace {

Color Premultiplied(Pixel pixel) {
    const Color c = pixel.ToColor();
    return {Vec3(c) * c.a, c.a};
}

Color Straight(Color c) {
    // A colour with no alpha has nothing to divide by, so it becomes clear instead of NaN.
    return c.a > 0 ? Color(Vec3(c) / c.a, c.a) : colors::kClear;
}

bool Fits(unsigned width, unsigned height, int largest_side) {
    // The longer side decides: with a limit of 8192, 8192 by 1 fits and 8193 by 1 does not. Both
    // decoders ask this from the header alone, before they allocate any pixels.
    return std::max(width, height) <= static_cast<unsigned>(largest_side);
}

std::optional<Picture> DecodePng(std::string_view bytes, int largest_side) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (!Fits(image.width, image.height, largest_side)) {
        // Finishing the read releases what beginning it allocated; leaving before that has to
        // release it by hand.
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Picture picture(image.width, image.height);
    // The negative stride makes libpng fill the buffer from its last row up, so the top row of the
    // image lands at `height - 1`. It counts bytes here: a width of 3 gives -12.
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), -4 * picture.width,
                               nullptr)) {
        return std::nullopt;
    }
    return picture;
}

/// The library reports errors by jumping out, so nothing here may need a destructor.
bool ReadJpeg(jpeg_decompress_struct& jpeg, std::string_view bytes, int largest_side,
              Picture& out) {
    // The first time through, this yields 0 and the function goes on. An error in a later library
    // call lands here again with 1, so this must come before the first of those calls.
    if (setjmp(*static_cast<std::jmp_buf*>(jpeg.client_data))) return false;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (!Fits(jpeg.image_width, jpeg.image_height, largest_side)) return false;
    // Four bytes a pixel in the order of `Pixel`, with alpha filled in as opaque, so that rows can
    // be decoded straight into the picture.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    // `out` belongs to the caller, so its memory is released in the usual way even if a later call
    // jumps out.
    out = Picture(jpeg.output_width, jpeg.output_height);
    // Scanlines arrive from the top down, so the first one goes to the highest row.
    for (int y = out.height - 1; y >= 0; --y) {
        JSAMPROW row = &out.At(0, y).r;
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
}

std::optional<Picture> DecodeJpeg(std::string_view bytes, int largest_side) {
    std::jmp_buf escape;
    jpeg_error_mgr errors;
    jpeg_decompress_struct jpeg{};
    // This fills in the whole handler table, so it has to come before the two replacements below.
    jpeg.err = jpeg_std_error(&errors);
    jpeg.client_data = &escape;
    // The library's own handler would end the process. A replacement must not return either, hence
    // the jump.
    errors.error_exit = [](j_common_ptr failed) {
        std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1);
    };
    // Warnings would otherwise be printed to stderr.
    errors.output_message = [](j_common_ptr) {};
    Picture picture;
    const bool read = ReadJpeg(jpeg, bytes, largest_side, picture);
    // Reached after success, a refused size and an error alike, as `ReadJpeg` turns the jump into
    // a plain return. It also ends a decompression that was never finished.
    jpeg_destroy_decompress(&jpeg);
    return read ? std::optional(std::move(picture)) : std::nullopt;
}

}  // namespace

Pixel Pixel::From(Color color) {
    // Rounds to the nearest step after clamping: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The pixel count uses the clamped members through `this`, as the bare names are the raw
// parameters. A width of -3 thus gives an empty picture rather than a huge allocation. `pixels`
// must stay declared after the two sides, which it reads.
Picture::Picture(int width, int height, Pixel fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, fill) {}

Color Picture::Sample(Vec2 uv) const {
    if (Empty()) return colors::kClear;
    // Pixel centres lie at halves, hence the shift by 0.5. In a width of 4, u = 0.5 becomes 1.5,
    // midway between pixels 1 and 2; u = 0 becomes -0.5 and is clamped to pixel 0.
    const float x = std::clamp(Clamp01(uv.x) * width - 0.5f, 0.0f, width - 1.0f);
    const float y = std::clamp(Clamp01(uv.y) * height - 0.5f, 0.0f, height - 1.0f);
    // At the last column or row the second neighbour is the first one again, which keeps the index
    // inside the picture.
    const int x0 = static_cast<int>(x), x1 = std::min(x0 + 1, width - 1);
    const int y0 = static_cast<int>(y), y1 = std::min(y0 + 1, height - 1);
    const auto row = [&](int r) {
        // Blending premultiplied colours keeps the hidden colour of clear pixels out of the
        // result. Halfway between opaque red and clear black, red and alpha are both 0.5, which
        // `Straight` turns back into full red at half alpha.
        return Lerp(Premultiplied(At(x0, r)), Premultiplied(At(x1, r)), x - x0);
    };
    return Straight(Lerp(row(y0), row(y1), y - y0));
}

std::shared_ptr<Picture> Picture::LoadResource(const std::string& path) {
    const Path file = JoinInside(Folders::Current().package, path + ".png");
    // A missing file yields null, but one that exists and cannot be decoded makes `ReadPicture`
    // throw.
    if (!std::filesystem::is_regular_file(file)) return nullptr;
    return std::make_shared<Picture>(ReadPicture(file));
}

std::optional<Picture> DecodePicture(std::string_view bytes, int largest_side) {
    // The content decides, not the file's name, so a JPEG stored under a ".png" name is still
    // read.
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes, largest_side);
    if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(bytes, largest_side);
    return std::nullopt;
}

std::string EncodePng(const Picture& picture) {
    if (picture.Empty()) throw std::runtime_error("an empty picture cannot be encoded");
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.width),
                    .height = static_cast<png_uint_32>(picture.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for data that does not compress at all. The write below replaces it with the
    // size really used, to which the buffer is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.pixels.data(),
                                   -4 * picture.width, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return bytes.substr(0, size);
}

Picture ReadPicture(const Path& path) {
    auto picture = DecodePicture(ReadFile(path));
    // A picture above the default side limit ends here too, as the decoder gives the same empty
    // answer for it.
    if (!picture) throw FileError(path, "not a readable picture");
    return std::move(*picture);
}

void WritePng(const Path& path, const Picture& picture) {
    // Checked before `EncodePng` does so, so that the error names the file.
    if (picture.Empty()) throw FileError(path, "the picture is empty");
    WriteFileAtomically(path, EncodePng(picture));
}

namespace {

/// The source pixels along one axis that a pixel of the next level averages, with weights that add
/// up to 4: two halves for an even side, a quarter, a half and a quarter for an odd one.
struct Taps {
    int first, count;
    const int* weights;
};

Taps TapsAlong(int side, int position) {
    // Static, because the returned `Taps` points into these arrays.
    static constexpr int kWhole[] = {4}, kPair[] = {2, 2}, kTriple[] = {1, 2, 1};
    if (side == 1) return {0, 1, kWhole};
    if (side % 2 == 0) return {2 * position, 2, kPair};
    // Neighbours share a source pixel: a side of 5 gives two pixels, which read 0 to 2 and 2 to 4,
    // with the shared pixel 2 weighing a quarter in each.
    return {2 * position, 3, kTriple};
}

}  // namespace

Picture Halved(const Picture& picture) {
    // A side of 1 stays 1 while the other goes on shrinking: 8 by 1 becomes 4 by 1.
    Picture out(std::max(1, picture.width / 2), std::max(1, picture.height / 2));
    if (picture.width % 2 == 0 && picture.height % 2 == 0) {
        // The common case, and the same sums, spelt out for speed.
        for (int y = 0; y < out.height; ++y) {
            const Pixel* low = &picture.At(0, 2 * y);
            const Pixel* high = low + picture.width;
            Pixel* to = &out.At(0, y);
            for (int x = 0; x < out.width; ++x, low += 2, high += 2) {
                const auto average = [&](std::uint8_t Pixel::*channel) {
                    const int sum =
                        low[0].*channel + low[1].*channel + high[0].*channel + high[1].*channel;
                    // Adding half the divisor rounds to nearest, with halves going up: a sum of 2
                    // gives 1, a sum of 1 gives 0.
                    return static_cast<std::uint8_t>((sum + 2) / 4);
                };
                to[x] = {average(&Pixel::r), average(&Pixel::g), average(&Pixel::b),
                         average(&Pixel::a)};
            }
        }
        return out;
    }
    for (int y = 0; y < out.height; ++y) {
        const Taps rows = TapsAlong(picture.height, y);
        for (int x = 0; x < out.width; ++x) {
            const Taps columns = TapsAlong(picture.width, x);
            int sum[4] = {};
            for (int j = 0; j < rows.count; ++j) {
                for (int i = 0; i < columns.count; ++i) {
                    const Pixel& p = picture.At(columns.first + i, rows.first + j);
                    // Each axis adds up to 4, so the weights of one output pixel add up to 16,
                    // whatever mix of even, odd and single sides is at hand.
                    const int weight = rows.weights[j] * columns.weights[i];
                    sum[0] += weight * p.r;
                    sum[1] += weight * p.g;
                    sum[2] += weight * p.b;
                    sum[3] += weight * p.a;
                }
            }
            const auto average = [](int total) {
                return static_cast<std::uint8_t>((total + 8) / 16);
            };
            out.At(x, y) = {average(sum[0]), average(sum[1]), average(sum[2]), average(sum[3])};
        }
    }
    return out;
}

Picture Resized(const Picture& source, int width, int height) {
    Picture out(width, height);
    // Keeps a width or height of zero from reaching the divisions below. An empty source gives a
    // clear picture of the requested size.
    if (out.Empty() || source.Empty()) return out;
    // Samples for each output pixel along each axis, rounded up so that shrinking skips no source
    // pixels: 10 to 4 takes 3, while 4 to 10 takes 1, which is plain interpolation.
    const IVec2 taps((source.width + width - 1) / width, (source.height + height - 1) / height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color sum;
            for (int i = 0; i < taps.x * taps.y; ++i) {
                // Spreads the samples evenly inside the output pixel: with two along an axis they
                // sit at 0.25 and 0.75, with one at its centre.
                const Vec2 within = (Vec2(i % taps.x, i / taps.x) + 0.5f) / Vec2(taps);
                const Color c = source.Sample((Vec2(x, y) + within) / Vec2(width, height));
                sum += Color(Vec3(c) * c.a, c.a);
            }
            out.At(x, y) = Pixel::From(Straight(sum / static_cast<float>(taps.x * taps.y)));
        }
    }
    return out;
}

Picture Cropped(const Picture& source, int x, int y, int width, int height) {
    Picture out(width, height);
    // The bounds cover just the overlap, and the rest keeps the clear fill. With a source 10 wide,
    // x = -2 and a width of 5, columns 2 to 4 read source columns 0 to 2. Without any overlap the
    // loops do not run.
    for (int row = std::max(0, -y); row < std::min(out.height, source.height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(out.width, source.width - x);
             ++column) {
            out.At(column, row) = source.At(x + column, y + row);
        }
    }
    return out;
}

}  // namespace atlas::engine
