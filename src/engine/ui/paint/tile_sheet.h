#pragma once

#include <map>

#include "engine/render/materials/texture.h"
#include "engine/ui/metrics.h"

namespace atlas::engine {

/// One texture that holds glyphs, panel corners and small sprites, each at its size on screen, so
/// that nearly all of the UI is sharp and goes in one draw call. When it is full it starts afresh
/// on a new texture; what was painted from the old one stays right for as long as it holds that.
class TileSheet {
public:
    struct Tile {
        /// Null for a glyph without ink.
        std::shared_ptr<Texture> texture;
        Rect uv;
        /// In pixels: a glyph's box from the pen, else from the origin.
        Rect box;
    };

    static TileSheet& Get();

    /// Rises each time that it starts afresh.
    int Generation() const { return m_generation; }

    Tile White();
    Tile Glyph(Font font, char32_t code, int pixel_size);
    /// The bottom left corner of a rounded box, with one clear pixel outside it and one straight
    /// pixel beyond the curve: filled, or only a border that many pixels wide.
    Tile Corner(int radius, int border);
    /// The sprite resampled to a size.
    Tile Scaled(const std::shared_ptr<Texture>& sprite, IVec2 size);
    /// One of the sprite's mipmap levels: 0 is the sprite itself, and each next one half as wide.
    Tile Level(const std::shared_ptr<Texture>& sprite, int level);

private:
    enum class Kind { White, Sans, Kai, Corner, Scaled, Level };
    using Key = std::tuple<Kind, int, int, std::shared_ptr<Texture>>;

    /// `make` gives the picture, and may set its offset.
    template <class Make>
    Tile Find(const Key& key, Make make);
    /// Takes room for a block.
    IVec2 Reserve(IVec2 size);
    void StartAfresh();

    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    std::shared_ptr<Texture> m_texture;
    std::vector<Shelf> m_shelves;
    std::map<Key, Tile> m_tiles;
    int m_generation = 0;
    std::int64_t m_startFrame = 0;
};

}  // namespace atlas::engine
