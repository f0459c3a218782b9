#pragma once

#include "engine/render/draw_pass.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/canvas/image.h"

namespace atlas::engine {

/// Quads in canvas space, in drawing order, with a new batch wherever the texture changes.
struct QuadBatches {
    struct Batch {
        /// Null for flat colour.
        Sprite texture;
        std::vector<QuadVertex> vertices;
    };

    /// The vertices to append to for that texture.
    std::vector<QuadVertex>& For(const Sprite& texture);

    std::vector<Batch> batches;
};

/// A graphic's quads, which hold for as long as it is painted in the same circumstances.
struct Painting {
    struct Circumstances {
        Placement placement;
        Rect rect;
        /// To one unit of the graphic's own space.
        float pixels = 1;
        /// Whether canvas space is the screen's pixels.
        bool on_screen = true;
        int sheet_generation = 0;

        bool operator==(const Circumstances&) const = default;
    };

    Circumstances circumstances;
    QuadBatches quads;
};

/// Turns shapes in a graphic's own space into clipped quads. What stands upright on the screen is
/// moved onto whole pixels; what does not gets soft edges.
class Painter {
public:
    struct Glyph {
        Font font;
        char32_t code;
        float size;
        /// The bottom left of its cell, and one unit along each of the cell's sides.
        Vec3 origin, right, up;
        Color color;
    };

    explicit Painter(Painting& painting);

    void FillRounded(const Rect& rect, float radius, Color color);
    /// From `top` down to `bottom`. However large, it reads the tile sheet like small shapes do,
    /// so that a screen of it and text needs one draw state.
    void FillGradient(const Rect& unsnapped, Color top, Color bottom);
    void StrokeRounded(const Rect& rect, float radius, float width, Color color);
    void Draw(const Rect& unsnapped, const Sprite& sprite, Color color,
              const Rect& uv = {0, 0, 1, 1});
    void DrawSliced(const Rect& unsnapped, const Sprite& sprite, const Insets& margins, float scale,
                    Color color);
    void DrawRounded(const Rect& unsnapped, const Sprite& sprite, float radius, Color color);
    void DrawGlyph(const Glyph& glyph);

    /// The two margins of a sliced side, shrunk in proportion if they exceed its length.
    static Vec2 FitMargins(Vec2 margins, float length);

private:
    using Quad = std::array<QuadVertex, 4>;
    /// Where a side is cut into three: positions, and the texture coordinates of each piece.
    struct Cuts {
        std::array<float, 4> at;
        std::array<Vec2, 3> uv;
    };

    Vec2 Snapped(Vec2 point) const;
    Rect Snapped(const Rect& rect) const;
    void Rounded(const Rect& unsnapped, float radius, int border, Color color);
    void Piece(const Sprite& texture, const Cuts& x, int column, const Cuts& y, int row,
               Color color);
    void Box(const Sprite& texture, const Rect& rect, const Rect& uv, Color color);
    void Emit(const Sprite& texture, Quad quad);

    const Placement& m_placement;
    QuadBatches& m_quads;
    float m_pixels;
    bool m_upright;
};

}  // namespace atlas::engine
