/*
 * Turns shapes, sprites and glyphs into textured quads for one graphic. The drawing methods work
 * in the graphic's own units, and most snap their rectangle to pixels first; Emit then applies the
 * placement's matrix, alpha and clip and appends the result to the last fitting batch. Small
 * pictures, glyphs, corners and flat colour come from the shared tile sheet, so that successive
 * quads tend to share a texture and a draw call. Snapping happens only on screen and upright,
 * where one scale and an origin describe the whole placement.
 */
#include "engine/ui/paint/painter.h"

#include "engine/ui/paint/tile_sheet.h"
#include "engine/ui/text/font_faces.h"

namespace atlas::engine {
namespace {

/// In pixels. Larger glyphs and corners are stretched from these sizes.
constexpr float kLargestGlyph = 200, kLargestCorner = 480;
/// Sprites up to this size, in the package and on screen, go onto the tile sheet.
constexpr int kLargestSheetSprite = 256;
/// From this area in pixels, flat colour is worth a draw call of its own that reads no texture.
constexpr float kLargeArea = 200 * 200;
constexpr int kStepsPerCorner = 12;

// True for a placement that only moves and scales evenly: the axes must not be turned, skewed or
// mirrored, within a tolerance relative to the scale.
bool IsUpright(const Mat4& m) {
    constexpr float kTolerance = 1e-4f;
    const float scale = m[0].x;
    return scale > 0 &&
           std::abs(m[0].y) + std::abs(m[1].x) + std::abs(m[1].y - scale) < scale * kTolerance;
}

/// Keeps the part of a convex polygon on which `sign` × (coordinate - limit) is not negative.
void ClipPolygon(std::vector<QuadVertex>& polygon, int axis, float limit, float sign) {
    std::vector<QuadVertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const QuadVertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float from = sign * (a.position[axis] - limit),
                    to = sign * (b.position[axis] - limit);
        if (from >= 0) kept.push_back(a);
        if ((from >= 0) == (to >= 0)) continue;
        // Where the edge crosses the limit: distances of 3 and -1 give t = 0.75. Texture
        // coordinates and colour are blended by the same share, so clipping cuts the picture and
        // does not squeeze it.
        const float t = from / (from - to);
        kept.push_back(
            {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    polygon = std::move(kept);
}

}  // namespace

// Only the last batch is considered, because joining an earlier one would change what lies on top;
// textures A, B, A make three batches. The reference holds until the next call, which may
// reallocate the batches.
std::vector<QuadVertex>& QuadBatches::For(const Sprite& texture) {
    if (batches.empty() || batches.back().texture != texture) batches.push_back({texture});
    return batches.back().vertices;
}

Painter::Painter(Painting& painting)
    : m_placement(painting.circumstances.placement),
      m_quads(painting.quads),
      m_pixels(painting.circumstances.pixels),
      m_upright(painting.circumstances.on_screen && IsUpright(m_placement.to_canvas)) {}

Vec2 Painter::Snapped(Vec2 point) const {
    if (!m_upright) return point;
    // The bias keeps a point that lies midway from flickering between two pixels.
    constexpr float kBias = 0.51f;
    const Vec2 origin = m_placement.to_canvas[3];
    // Rounds in screen pixels and converts back. With origin 10.3 and 2 pixels to a unit, point 5
    // lies at 20.3, goes to pixel 20 and returns as 4.85.
    return (glm::floor(origin + point * m_pixels + kBias) - origin) / m_pixels;
}

Rect Painter::Snapped(const Rect& rect) const {
    if (!m_upright) return rect;
    // The size is rounded by itself, so that it does not change while the rectangle moves.
    const Vec2 size = glm::max(glm::round(rect.Size() * m_pixels), 1.0f) / m_pixels;
    const Vec2 min = Snapped(rect.Center() - size * 0.5f);
    return Rect::FromCorners(min, min + size);
}

// The corners must follow one another round the quad, as clipping walks its edges in that order.
void Painter::Emit(const Sprite& texture, Quad quad) {
    Bounds box;
    for (QuadVertex& vertex : quad) {
        vertex.position = TransformPoint(m_placement.to_canvas, vertex.position);
        vertex.color.a *= m_placement.alpha;
        box.Enclose(vertex.position);
    }
    const std::optional<Rect>& clip = m_placement.clip;
    // Quads wholly inside the clip are the quick case and skip the polygon work.
    if (!clip || (clip->Contains(box.min) && clip->Contains(box.max))) {
        std::ranges::copy(quad, std::back_inserter(m_quads.For(texture)));
        return;
    }
    std::vector<QuadVertex> polygon(quad.begin(), quad.end());
    for (const int axis : {0, 1}) {
        ClipPolygon(polygon, axis, clip->Min()[axis], 1);
        ClipPolygon(polygon, axis, clip->Max()[axis], -1);
    }
    // Splits the clipped polygon into quads that fan out from its first vertex, repeating the last
    // one when the count is odd: five vertices give 0, 1, 2, 3 and 0, 3, 4, 4. Fewer than three
    // give nothing.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
        for (const std::size_t k :
             {std::size_t(0), i, i + 1, std::min(i + 2, polygon.size() - 1)}) {
            m_quads.For(texture).push_back(polygon[k]);
        }
    }
}

void Painter::Box(const Sprite& texture, const Rect& rect, const Rect& uv, Color color) {
    constexpr float kSliver = 1e-3f;
    // This also drops the empty middle strips that Piece passes on when two ends meet.
    if (std::min(rect.width, rect.height) * m_pixels < kSliver || color.a <= 0) return;
    const auto corners = Corners(rect), uvs = Corners(uv);
    Quad quad;
    for (int i = 0; i < 4; ++i) quad[i] = {Vec3(corners[i], 0), uvs[i], color};
    Emit(texture, quad);
}

void Painter::Piece(const Sprite& texture, const Cuts& x, int column, const Cuts& y, int row,
                    Color color) {
    const Vec2 u = x.uv[column], v = y.uv[row];
    Box(texture, Rect::FromCorners({x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}),
        Rect::FromCorners({u.x, v.x}, {u.y, v.y}), color);
}

// `border` is in pixels, and 0 means a filled shape. Corners and edges come from a corner tile cut
// into a frame of eight pieces; the middle is added only for a fill.
void Painter::Rounded(const Rect& unsnapped, float radius, int border, Color color) {
    if (color.a <= 0 || unsnapped.width <= 0 || unsnapped.height <= 0) return;
    const Rect rect = Snapped(unsnapped);
    const float curve = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
    const auto flat = [&](const Rect& area) {
        const TileSheet::Tile white = TileSheet::Get().White();
        const bool large = area.width * area.height * m_pixels * m_pixels >= kLargeArea;
        Box(large ? nullptr : white.texture, area, white.uv, color);
    };
    // Snapping has put the edges on pixel boundaries, so a square-cornered fill needs no tile.
    if (m_upright && border == 0 && curve == 0) return flat(rect);
    // The size of one tile pixel in the graphic's units. At 2 pixels to a unit, a radius of 400
    // would need 800 pixels, so it takes a tile of radius 480 with pixels of 0.83 units. The 0.01
    // below keeps a quotient just under a whole number from being cut to the one beneath.
    const float pixel = std::max(1 / m_pixels, curve / kLargestCorner);
    const TileSheet::Tile tile = TileSheet::Get().Corner(int(curve / pixel + 0.01f), border);
    const float texel = tile.uv.width / tile.box.width;

    // Each side is two mirrored ends of the tile, `depth` pixels each, around its last pixel.
    const auto cut = [&](int axis, float depth) -> Cuts {
        const float low = rect.Min()[axis] - pixel, high = rect.Max()[axis] + pixel;
        // Two ends never overlap: each stops at half the side, and `inner` moves back with it, so
        // a shortened end is cropped and not squashed.
        const float end = std::min(depth * pixel, (high - low) / 2);
        const float outer = tile.uv.Min()[axis], inner = outer + end / pixel * texel;
        // The centre of the last texel, used at both ends of the middle strip, gives it one
        // constant sample however long it is.
        const float straight = tile.uv.Max()[axis] - texel / 2;
        return {{low, low + end, high - end, high},
                {Vec2(outer, inner), Vec2(straight), Vec2(inner, outer)}};
    };
    const Cuts x = cut(0, tile.box.width), y = cut(1, tile.box.width);
    // Along its straight stretches a border needs far less than the corner's depth.
    const float depth = border > 0 ? border + 2.0f : tile.box.width;
    const Cuts thin_x = cut(0, depth), thin_y = cut(1, depth);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A border leaves its centre open, and a fill covers it with flat colour afterwards.
            if (row == 1 && column == 1) continue;
            Piece(tile.texture, row == 1 ? thin_x : x, column, column == 1 ? thin_y : y, row,
                  color);
        }
    }
    if (border == 0) flat(Rect::FromCorners({x.at[1], y.at[1]}, {x.at[2], y.at[2]}));
}

void Painter::FillRounded(const Rect& rect, float radius, Color color) {
    Rounded(rect, radius, 0, color);
}

void Painter::FillGradient(const Rect& unsnapped, Color top, Color bottom) {
    if (unsnapped.width <= 0 || unsnapped.height <= 0) return;
    const TileSheet::Tile white = TileSheet::Get().White();
    const auto corners = Corners(Snapped(unsnapped)), uvs = Corners(white.uv);
    Quad quad;
    for (int i = 0; i < 4; ++i) {
        // The second and third corners are the upper ones.
        quad[i] = {Vec3(corners[i], 0), uvs[i], i == 1 || i == 2 ? top : bottom};
    }
    Emit(white.texture, quad);
}

void Painter::StrokeRounded(const Rect& rect, float radius, float width, Color color) {
    if (width <= 0) return;
    // At least one pixel, also because a border of 0 would make Rounded fill the shape.
    Rounded(rect, radius, std::clamp(std::round(width * m_pixels), 1.0f, kLargestCorner), color);
}

void Painter::Draw(const Rect& unsnapped, const Sprite& sprite, Color color, const Rect& uv) {
    if (unsnapped.width <= 0 || unsnapped.height <= 0) return;
    const Rect rect = Snapped(unsnapped);
    const Vec2 pixels = glm::round(rect.Size() * m_pixels);
    // Both the stored and the drawn size must fit the sheet's limit. The whole picture must be
    // asked for too, as a tile holds all of it.
    const Vec2 largest = glm::max(pixels, Vec2(sprite->Size()));
    // Mipmaps mark the package's pictures, whose pixels never change.
    if (m_upright && sprite->Options().mipmaps && uv == Rect{0, 0, 1, 1}) {
        if (std::max(largest.x, largest.y) <= kLargestSheetSprite) {
            const TileSheet::Tile tile = TileSheet::Get().Scaled(sprite, pixels);
            return Box(tile.texture, rect, tile.uv, color);
        }
        // A larger one goes in at the mipmap level that the GPU would read at this size, when
        // that fits: resampling it exactly would cost more than a whole frame.
        const Vec2 shrink = Vec2(sprite->Size()) / glm::max(pixels, Vec2(1));
        // A 1024 by 512 picture drawn at 300 by 150 shrinks 3.4 times, which rounds to level 2;
        // that is 256 by 128 and just fits. Level 0 or below means hardly any shrinking, and the
        // sprite is drawn from its own texture.
        const int level = static_cast<int>(std::round(std::log2(std::max(shrink.x, shrink.y))));
        const IVec2 level_size = glm::max(sprite->Size() >> std::max(level, 0), IVec2(1));
        if (level > 0 && std::max(level_size.x, level_size.y) <= kLargestSheetSprite) {
            const TileSheet::Tile tile = TileSheet::Get().Level(sprite, level);
            return Box(tile.texture, rect, tile.uv, color);
        }
    }
    Box(sprite, rect, uv, color);
}

Vec2 Painter::FitMargins(Vec2 margins, float length) {
    const float both = margins.x + margins.y;
    // Shrinks both margins by the same factor when they exceed the length: 30 and 10 in a length
    // of 20 become 15 and 5.
    return both > length && both > 0 ? margins * (length / both) : margins;
}

void Painter::DrawSliced(const Rect& unsnapped, const Sprite& sprite, const Insets& margins,
                         float scale, Color color) {
    const Rect rect = Snapped(unsnapped);
    const auto cut = [&](int axis, Vec2 ends) -> Cuts {
        // Margins are in sprite pixels, and `scale` turns them into drawn units, while the texture
        // coordinates keep the full margin. A margin of 12 in a 48 pixel sprite takes a quarter of
        // the texture and, at scale 0.5, 6 units on the canvas.
        const Vec2 drawn = FitMargins(ends * scale, rect.Size()[axis]);
        const Vec2 uv = ends / static_cast<float>(sprite->Size()[axis]);
        const float low = rect.Min()[axis], high = rect.Max()[axis];
        return {{low, low + drawn.x, high - drawn.y, high},
                {Vec2(0, uv.x), Vec2(uv.x, 1 - uv.y), Vec2(1 - uv.y, 1)}};
    };
    const Cuts x = cut(0, {margins.left, margins.right}), y = cut(1, {margins.bottom, margins.top});
    for (int i = 0; i < 9; ++i) Piece(sprite, x, i % 3, y, i / 3, color);
}

void Painter::DrawRounded(const Rect& unsnapped, const Sprite& sprite, float radius, Color color) {
    if (color.a <= 0 || unsnapped.width <= 0 || unsnapped.height <= 0) return;
    const Rect rect = Snapped(unsnapped);
    const Vec2 half = rect.Size() * 0.5f;
    // Half a pixel to either side of the true edge, so the fading rim is centred on it.
    const float curve = std::min({radius, half.x, half.y}), fringe = 0.5f / m_pixels;
    const auto vertex = [&](Vec2 point, float alpha) -> QuadVertex {
        return {Vec3(point, 0), (point - rect.Min()) / rect.Size(), WithAlpha(color, alpha)};
    };
    // A fan, with a rim of one pixel that fades out.
    std::vector<QuadVertex> inner, outer;
    constexpr Vec2 kQuadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int corner = 0; corner < 4; ++corner) {
        // The quadrants run anticlockwise from the top right, in step with the angle, which starts
        // each corner a quarter turn further on. The 52 points thus form one closed ring, and the
        // links between corners are the straight sides.
        const Vec2 centre = rect.Center() + kQuadrants[corner] * (half - curve);
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const float angle = (corner + float(step) / kStepsPerCorner) * kPi / 2;
            const Vec2 outwards(std::cos(angle), std::sin(angle));
            inner.push_back(vertex(centre + outwards * (curve - fringe), color.a));
            outer.push_back(vertex(centre + outwards * (curve + fringe), 0));
        }
    }
    const QuadVertex middle = vertex(rect.Center(), color.a);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        // A triangle sent as a quad, with the middle used twice.
        Emit(sprite, {middle, inner[next], inner[i], middle});
        Emit(sprite, {inner[i], inner[next], outer[next], outer[i]});
    }
}

void Painter::DrawGlyph(const Glyph& glyph) {
    if (glyph.color.a <= 0) return;
    // The size in whole pixels that the glyph would need; beyond the largest tile it is stretched.
    // Size 30 at 10 pixels to a unit wants 300, gets 200, and each tile pixel then covers 0.15
    // units.
    const float wanted = std::round(glyph.size * m_pixels);
    const float pixel_size = std::clamp(wanted, 1.0f, kLargestGlyph);
    const TileSheet::Tile tile = TileSheet::Get().Glyph(glyph.font, glyph.code, int(pixel_size));
    if (!tile.texture) return;

    constexpr float kTolerance = 1e-3f;
    Vec3 pen = glyph.origin + glyph.up * (glyph.size * kBaseline);
    float pixel = glyph.size / pixel_size;
    // Upright text with a tile of the exact size maps each tile pixel to one screen pixel, which
    // keeps it sharp. Size 15.2 at 2 pixels to a unit takes a 30 pixel tile and steps of 0.5
    // units, not 15.2 / 30.
    if (m_upright && wanted == pixel_size &&
        Distance(glyph.right, kRight) + Distance(glyph.up, kUp) < kTolerance) {
        pen = {Snapped(Vec2(pen)), pen.z};
        pixel = 1 / m_pixels;
    }
    const auto corners = Corners(tile.box), uvs = Corners(tile.uv);
    Quad quad;
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = corners[i] * pixel;
        // The glyph's own axes carry the corners, so turned text needs no other path.
        quad[i] = {pen + glyph.right * at.x + glyph.up * at.y, uvs[i], glyph.color};
    }
    Emit(tile.texture, quad);
}

}  // namespace atlas::engine
