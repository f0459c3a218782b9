#include "content/label_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/text.h"

namespace atlas::content {
namespace {

constexpr int kSide = 2048;

// The app cuts the picture by these numbers. A tile is 1 to 3 % larger than its cell.
struct Band {
    int rows, columns;
    float tile_width;
};
constexpr Band kNarrow{25, 13, 0.07777f};
constexpr Band kWide{4, 10, 0.101f};
constexpr int kRows = kNarrow.rows + kWide.rows;
constexpr float kTileHeight = 0.0356f;

constexpr std::size_t kLongestName = 3;
/// As a share of the tile's height.
constexpr float kEmSize = 0.72f;
/// In ems, like the two after it: how far the middle of a character lies above the baseline.
constexpr float kMiddleHeight = 0.36f;
constexpr float kThickening = 0.011f;
constexpr float kHaloWidth = 0.11f;

constexpr engine::Pixel kLetter{0xFF, 0xF9, 0xEC, 255};
constexpr engine::Pixel kHalo{0x1B, 0x17, 0x16, 225};

template <auto Release, class T>
auto Own(T* handle) {
    return std::unique_ptr<T, decltype(Release)>(handle, Release);
}

void Check(FT_Error error) {
    if (error != 0) throw std::runtime_error(fmt::format("FreeType error {}", error));
}

/// How much of each pixel of the atlas is covered, bottom row first.
using Coverage = std::vector<std::uint8_t>;

class Brush {
public:
    explicit Brush(const engine::Path& font) {
        FT_Library library = nullptr;
        Check(FT_Init_FreeType(&library));
        m_library.reset(library);
        if (FT_New_Face(library, font.c_str(), 0, &m_face) != 0) {
            throw engine::FileError(font, "is not a font");
        }
        Check(FT_Set_Pixel_Sizes(m_face, 0, kOutlineEm));
    }

    bool Knows(char32_t character) const { return FT_Get_Char_Index(m_face, character) != 0; }

    /// `centre` and `em` are in pixels; the strokes grow by `spread` ems on every side.
    void Draw(char32_t character, engine::Vec2 centre, engine::Vec2 em, float spread,
              Coverage& coverage) const {
        Check(FT_Load_Char(m_face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
        const engine::Vec2 origin = centre - em * engine::Vec2(0.5f, kMiddleHeight);
        Fill(*Outline(0), origin, em, coverage);
        Fill(*Outline(spread), origin, em, coverage);
    }

private:
    /// Outlines are taken and stroked at this size, then scaled to their tile.
    static constexpr int kOutlineEm = 256;
    static constexpr float kUnitsPerPixel = 64;
    using Glyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

    /// The loaded character or, with a radius, the band along its edges.
    Glyph Outline(float radius) const {
        FT_Glyph glyph = nullptr;
        Check(FT_Get_Glyph(m_face->glyph, &glyph));
        Glyph plain(glyph, FT_Done_Glyph);
        if (radius == 0) return plain;

        FT_Stroker stroker = nullptr;
        Check(FT_Stroker_New(m_library.get(), &stroker));
        const auto owned = Own<FT_Stroker_Done>(stroker);
        FT_Stroker_Set(stroker, std::lround(radius * kOutlineEm * kUnitsPerPixel),
                       FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        Check(FT_Glyph_Stroke(&glyph, stroker, false));
        return {glyph, FT_Done_Glyph};
    }

    void Fill(FT_GlyphRec& glyph, engine::Vec2 origin, engine::Vec2 em, Coverage& coverage) const {
        FT_Outline& outline = reinterpret_cast<FT_OutlineGlyphRec&>(glyph).outline;
        const engine::Vec2 scale = em / float(kOutlineEm) * 65536.0f;
        const FT_Matrix matrix{std::lround(scale.x), 0, 0, std::lround(scale.y)};
        FT_Outline_Transform(&outline, &matrix);
        FT_Outline_Translate(&outline, std::lround(origin.x * kUnitsPerPixel),
                             std::lround(origin.y * kUnitsPerPixel));

        FT_Raster_Params raster{};
        raster.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
        raster.clip_box = {0, 0, kSide, kSide};
        raster.user = coverage.data();
        raster.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
            std::uint8_t* row = static_cast<std::uint8_t*>(user) + y * kSide;
            for (const FT_Span& span : std::span(spans, count)) {
                for (std::uint8_t& pixel : std::span(row + span.x, span.len)) {
                    pixel = std::max(pixel, span.coverage);
                }
            }
        };
        Check(FT_Outline_Render(m_library.get(), &outline, &raster));
    }

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_library{nullptr,
                                                                           FT_Done_FreeType};
    /// Ends with the library.
    FT_Face m_face = nullptr;
};

/// Clear pixels keep the halo's colour, so that filtering brings in no other.
engine::Picture Compose(const Coverage& letters, const Coverage& halo) {
    engine::Picture picture(kSide, kSide);
    const engine::Color pale = kLetter.ToColor(), dark = kHalo.ToColor();
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const engine::Color behind(dark.r, dark.g, dark.b, dark.a * halo[i] / 255.0f);
        picture.pixels[i] = engine::Pixel::From(glm::mix(behind, pale, letters[i] / 255.0f));
    }
    return picture;
}

}  // namespace

LabelAtlas DrawLabelAtlas(const std::vector<Acupoint>& points, const engine::Path& font) {
    // Long names go last, where the wide tiles are.
    std::vector<Acupoint> queue = points;
    std::stable_partition(queue.begin(), queue.end(), [](const Acupoint& point) {
        return engine::ToUtf32(point.name).size() < kLongestName;
    });

    const Brush brush(font);
    Coverage letters(kSide * kSide), halo(kSide * kSide);
    std::vector<std::string> index;
    auto point = queue.begin();
    for (int row = kRows - 1; row >= 0; --row) {
        const Band& band = row < kWide.rows ? kWide : kNarrow;
        const engine::Vec2 tile = engine::Vec2(band.tile_width, kTileHeight) * float(kSide);
        const engine::Vec2 em = tile * engine::Vec2(kEmSize / kLabelAspect, kEmSize);
        std::vector<std::string> names;
        for (int column = 0; column < band.columns && point != queue.end(); ++column, ++point) {
            const std::u32string name = engine::ToUtf32(point->name);
            if (name.size() > kLongestName ||
                !std::ranges::all_of(name, [&](char32_t c) { return brush.Knows(c); })) {
                throw std::runtime_error(
                    fmt::format("{}: {} is too long for a label, or not in its font", point->source,
                                point->name));
            }
            engine::Vec2 centre =
                engine::Vec2(column, row) / engine::Vec2(band.columns, kRows) * float(kSide) +
                tile / 2.0f;
            centre.x -= em.x * (name.size() - 1) / 2;
            for (const char32_t character : name) {
                brush.Draw(character, centre, em, kHaloWidth, halo);
                brush.Draw(character, centre, em, kThickening, letters);
                centre.x += em.x;
            }
            names.push_back(point->name);
        }
        index.push_back(engine::Join(names, "\t"));
    }
    // Rows are counted from the last line, so a final line feed would shift them all.
    return {Compose(letters, halo), engine::Join(index, "\n")};
}

}  // namespace atlas::content
