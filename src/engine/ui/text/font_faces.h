#pragma once

#include "engine/media/picture.h"
#include "engine/ui/metrics.h"

/// The two typefaces, opened on first use. Main thread only. A font file that cannot be read throws
/// `FileError`.
namespace atlas::engine {

/// How far the baseline lies above the bottom of a character's cell, as a share of the font size.
inline constexpr float kBaseline = 0.12f;

/// As a share of the font size. Control characters have none.
float GlyphAdvance(Font font, char32_t code);

struct GlyphPicture {
    /// White, with the coverage as alpha and a clear pixel all round; empty if there is no ink.
    Picture picture;
    /// Its bottom left from the pen, in pixels.
    Vec2 offset;
};

GlyphPicture RenderGlyph(Font font, char32_t code, int pixel_size);

}  // namespace atlas::engine
