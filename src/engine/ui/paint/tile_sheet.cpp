/*
 * Caches small pictures as tiles of one shared square texture. Each request forms a key from a
 * kind, two numbers and perhaps a source texture; Find answers from the map, or makes the picture,
 * takes room on a shelf, uploads it with a gutter and remembers the tile. When a new shelf does
 * not fit, texture, shelves and map are replaced together and the generation rises.
 */
#include "engine/ui/paint/tile_sheet.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/lifetime/statics.h"
#include "engine/ui/text/font_faces.h"

namespace atlas::engine {
namespace {

constexpr int kFirstSide = 1024, kLargestSide = 4096;
/// Shelves come in steps of this height, so that tiles of nearly one size share them.
constexpr int kShelfStep = 8;

Static<TileSheet> g_sheet;

/// With its edge pixels repeated once all round, so that filtering never reaches a neighbour.
Picture WithGutter(const Picture& picture) {
    Picture out(picture.width + 2, picture.height + 2);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            out.At(x, y) = picture.At(std::clamp(x - 1, 0, picture.width - 1),
                                      std::clamp(y - 1, 0, picture.height - 1));
        }
    }
    return out;
}

}  // namespace

TileSheet& TileSheet::Get() {
    return *g_sheet;
}

void TileSheet::StartAfresh() {
    // The first sheet has a side of 1024. One that fills up within a frame of its start is
    // followed by one of twice the side, up to 4096; one that lasted longer keeps its size.
    int side = m_texture ? m_texture->Width() : kFirstSide;
    // Filled up again at once: what is on screen does not fit.
    if (m_texture && Clock::Frame() - m_startFrame <= 1) side = std::min(2 * side, kLargestSide);
    m_texture = std::make_shared<Texture>(Picture(side, side));
    m_shelves.clear();
    m_tiles.clear();
    m_startFrame = Clock::Frame();
    ++m_generation;
}

IVec2 TileSheet::Reserve(IVec2 size) {
    if (!m_texture) StartAfresh();
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& s) {
        return s.height == height && s.used + size.x <= m_texture->Width();
    });
    if (shelf == m_shelves.end()) {
        // A function and not a value, because StartAfresh empties the shelves and the next one
        // must then begin at 0.
        const auto top = [&] {
            return m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
        };
        if (top() + height > m_texture->Height()) StartAfresh();
        m_shelves.push_back({top(), height});
        shelf = m_shelves.end() - 1;
    }
    return {std::exchange(shelf->used, shelf->used + size.x), shelf->y};
}

template <class Make>
TileSheet::Tile TileSheet::Find(const Key& key, Make make) {
    if (const auto known = m_tiles.find(key); known != m_tiles.end()) return known->second;
    Vec2 offset;
    const Picture picture = make(offset);
    Tile tile;
    if (!picture.Empty()) {
        // Reserve may replace m_texture, so the texture must not be read before it. The 2 makes
        // room for the gutter.
        const IVec2 size(picture.width, picture.height), at = Reserve(size + 2);
        m_texture->SetPixels(at.x, at.y, WithGutter(picture));
        const float side = m_texture->Width();
        // Leaves out the gutter: a picture 10 wide, reserved at 0 on a side of 1024, runs from
        // 1/1024 to 11/1024.
        tile = {m_texture, Rect::FromCorners(Vec2(at + 1) / side, Vec2(at + 1 + size) / side),
                Rect::FromCorners(offset, offset + Vec2(size))};
    }
    // An empty picture is stored too, with a null texture, so that a glyph without ink is not
    // rendered again.
    return m_tiles[key] = tile;
}

TileSheet::Tile TileSheet::White() {
    return Find({Kind::White, 0, 0, nullptr},
                [](Vec2&) { return Picture(1, 1, Pixel::From(colors::kWhite)); });
}

TileSheet::Tile TileSheet::Glyph(Font font, char32_t code, int pixel_size) {
    const Kind kind = font == Font::Sans ? Kind::Sans : Kind::Kai;
    return Find({kind, code, pixel_size, nullptr}, [&](Vec2& offset) {
        GlyphPicture glyph = RenderGlyph(font, code, pixel_size);
        offset = glyph.offset;
        return std::move(glyph.picture);
    });
}

TileSheet::Tile TileSheet::Corner(int radius, int border) {
    return Find({Kind::Corner, radius, border, nullptr}, [&](Vec2&) {
        const int side = std::max(radius, border) + 2;
        Picture picture(side, side);
        const Vec2 half(side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // The box's edge lies one pixel in. Along a straight side the centre of pixel 0 is
                // 0.5 outside, which gives coverage 0, and that of pixel 1 is 0.5 inside, which
                // gives 1.
                const float distance = DistanceToRounded(Vec2(x, y) - 0.5f - half, half, radius);
                float coverage = Clamp01(0.5f - distance);
                if (border > 0) coverage -= Clamp01(0.5f - distance - border);
                picture.At(x, y) = Pixel::From(WithAlpha(colors::kWhite, coverage));
            }
        }
        return picture;
    });
}

TileSheet::Tile TileSheet::Scaled(const std::shared_ptr<Texture>& sprite, IVec2 size) {
    // The key shares ownership of the sprite, so its address cannot pass to another texture while
    // the tile is known.
    return Find({Kind::Scaled, size.x, size.y, sprite},
                [&](Vec2&) { return Resized(sprite->Pixels(), size.x, size.y); });
}

TileSheet::Tile TileSheet::Level(const std::shared_ptr<Texture>& sprite, int level) {
    return Find({Kind::Level, level, 0, sprite}, [&](Vec2&) {
        Picture picture = sprite->Pixels();
        for (int i = 0; i < level; ++i) picture = Halved(picture);
        return picture;
    });
}

}  // namespace atlas::engine
