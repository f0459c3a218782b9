#include "engine/ui/text/font_faces.h"

#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <unistd.h>

#include <cerrno>
#include <deque>

#include "font_files.h"

namespace atlas::engine {
namespace {

/// Blending in screen values thins pale strokes on a dark ground; this gives the weight back.
constexpr float kCoverageGamma = 0.8f;

/// A font file read piece by piece as glyphs need it. FreeType would otherwise map the whole file,
/// and each new character would fault in more of its pages, so that the resident memory crept up
/// for as long as new text kept coming.
class FontFile {
public:
    explicit FontFile(const char* path) : m_descriptor(::open(path, O_RDONLY | O_CLOEXEC)) {
        const off_t size = m_descriptor < 0 ? -1 : ::lseek(m_descriptor, 0, SEEK_END);
        if (size <= 0) {
            if (m_descriptor >= 0) ::close(m_descriptor);
            throw FileError(path, "cannot be read as a font");
        }
        m_stream.size = static_cast<unsigned long>(size);
        m_stream.descriptor.value = m_descriptor;
        m_stream.read = &Read;
    }
    FontFile(const FontFile&) = delete;
    ~FontFile() {
        if (m_descriptor >= 0) ::close(m_descriptor);
    }

    FT_Open_Args Arguments() { return {.flags = FT_OPEN_STREAM, .stream = &m_stream}; }

private:
    /// A count of 0 is a seek, which fails past the end.
    static unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                              unsigned long count) {
        if (count == 0) return offset > stream->size ? 1 : 0;
        unsigned long done = 0;
        while (done < count) {
            const ssize_t got = ::pread(static_cast<int>(stream->descriptor.value), buffer + done,
                                        count - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<unsigned long>(got);
        }
        return done;
    }

    int m_descriptor;
    FT_StreamRec m_stream{};
};

struct FaceGlyph {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    float advance = 0;
};

class Faces {
public:
    Faces() {
        if (FT_Init_FreeType(&m_library) != 0) throw std::runtime_error("FreeType did not start");
    }
    Faces(const Faces&) = delete;
    ~Faces() { FT_Done_FreeType(m_library); }

    const FaceGlyph& Find(Font font, char32_t code) {
        auto& known = m_glyphs[static_cast<int>(font)];
        if (const auto at = known.find(code); at != known.end()) return at->second;
        FaceGlyph glyph{Face(font), FT_Get_Char_Index(Face(font), code)};
        if (glyph.index == 0) {
            const FT_Face other = Face(font == Font::Sans ? Font::Kai : Font::Sans);
            if (const FT_UInt index = FT_Get_Char_Index(other, code)) glyph = {other, index};
        }
        FT_Fixed advance = 0;
        FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &advance);
        glyph.advance = static_cast<float>(advance) / glyph.face->units_per_EM;
        return known[code] = glyph;
    }

private:
    FT_Face Face(Font font) {
        FT_Face& face = m_faces[static_cast<int>(font)];
        if (!face) {
            face = font == Font::Sans ? Open(ATLAS_SANS_FONT, "Noto Sans CJK SC")
                                      : Open(ATLAS_KAI_FONT, "LXGW WenKai");
        }
        return face;
    }

    /// A collection holds one face for each region's forms of the characters.
    FT_Face Open(const char* path, std::string_view family) {
        FT_Face face = nullptr;
        // A face only reads its own stream, and the rejected ones are gone before the next opens.
        const FT_Open_Args arguments = m_files.emplace_back(path).Arguments();
        for (FT_Long i = 0; FT_Open_Face(m_library, &arguments, i, &face) == 0; ++i) {
            if (i + 1 == face->num_faces || (face->family_name && face->family_name == family)) {
                return face;
            }
            FT_Done_Face(face);
        }
        throw FileError(path, "cannot be read as a font");
    }

    /// Before the library, which closes the faces that read them.
    std::deque<FontFile> m_files;
    FT_Library m_library = nullptr;
    FT_Face m_faces[2] = {};
    std::unordered_map<char32_t, FaceGlyph> m_glyphs[2];
};

/// Holds only what the font files say, so it may outlast a reset of the statics.
Faces& TheFaces() {
    static Faces faces;
    return faces;
}

bool IsControl(char32_t code) {
    return code < U' ' || code == 0x7F || code == 0xFEFF || (code >= 0x200B && code <= 0x200F);
}

}  // namespace

float GlyphAdvance(Font font, char32_t code) {
    if (code == U'\t') return 1;
    return IsControl(code) ? 0 : TheFaces().Find(font, code).advance;
}

GlyphPicture RenderGlyph(Font font, char32_t code, int pixel_size) {
    if (IsControl(code)) return {};
    const FaceGlyph& glyph = TheFaces().Find(font, code);
    // Level strokes gain from sitting on the pixel grid; brush strokes would only be bent by it.
    const FT_Int32 hinting = font == Font::Sans ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    if (FT_Set_Pixel_Sizes(glyph.face, 0, pixel_size) != 0 ||
        FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | hinting) != 0) {
        return {};
    }
    const FT_GlyphSlot slot = glyph.face->glyph;
    const int width = slot->bitmap.width, height = slot->bitmap.rows;
    if (width == 0 || height == 0) return {};

    GlyphPicture result{Picture(width + 2, height + 2, {255, 255, 255, 0}),
                        Vec2(slot->bitmap_left - 1, slot->bitmap_top - height - 1)};
    for (int row = 0; row < height; ++row) {
        const unsigned char* coverage = slot->bitmap.buffer + row * slot->bitmap.pitch;
        for (int x = 0; x < width; ++x) {
            result.picture.At(x + 1, height - row).a =
                std::lround(255 * std::pow(coverage[x] / 255.0f, kCoverageGamma));
        }
    }
    return result;
}

}  // namespace atlas::engine
