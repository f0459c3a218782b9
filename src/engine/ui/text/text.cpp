/*
 * Keeps a text's layout, glyph mesh and preferred width, each rebuilt on demand once it is stale.
 * A change of text or format drops all three through Reflow; Invalidate drops just the mesh, since
 * colours and effects leave the layout as it is. Paint calls Mesh, which makes four vertices for
 * each glyph of the layout and lets the live effects alter them, and then hands the cells to the
 * painter.
 */
#include "engine/ui/text/text.h"

#include "engine/core/text.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/theme.h"

namespace atlas::engine {
namespace {

/// As a share of the font size.
constexpr float kShadowDrop = 0.06f;

}  // namespace

void TextEffect::OnEnable() {
    if (const auto text = GetComponent<Text>()) text->Invalidate();
}

void TextEffect::OnDisable() {
    // The qualified name keeps this from running a derived class's OnEnable.
    TextEffect::OnEnable();
}

Text::Text() {
    SetStyle(theme::kBody);
    SetRaycastTarget(false);
}

void Text::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    m_utf16 = ToUtf16(m_text);
    Reflow();
}

void Text::SetText(std::u16string_view text) {
    SetText(ToUtf8(text));
}

void Text::SetStyle(const TextStyle& style) {
    SetFont(style.font);
    SetFontSize(style.size);
    SetColor(style.color);
}

void Text::Reflow() {
    m_layoutRect.reset();
    m_preferredWidth.reset();
    Invalidate();
}

void Text::Invalidate() {
    m_meshRect.reset();
    Graphic::Invalidate();
}

float Text::PreferredWidth() const {
    if (!m_preferredWidth) m_preferredWidth = MeasureText(m_text, m_format).x;
    return *m_preferredWidth;
}

float Text::PreferredHeight() const {
    if (m_format.overflow != Overflow::Ellipsis) return Layout().size.y;
    return m_format.size * TextFormat::kLineHeight;
}

const TextLayout& Text::Layout() const {
    // An empty m_layoutRect differs from any rectangle, so a dropped layout is made anew here.
    if (const Rect rect = Frame().LocalRect(); m_layoutRect != rect) {
        m_layout = LayOutText(m_utf16, m_format, rect);
        m_layoutRect = rect;
    }
    return m_layout;
}

const std::vector<TextVertex>& Text::Mesh() {
    if (m_meshRect == Frame().LocalRect()) return m_mesh;
    // Noted before the effects run, so that an Invalidate made by one of them still leads to
    // another rebuild.
    m_meshRect = Frame().LocalRect();
    TextMesh mesh{*this, Layout(), {}};
    const Color own = WashedColor();
    for (const TextLayout::Glyph& glyph : mesh.layout.glyphs) {
        const Color color = glyph.color ? WithAlpha(*glyph.color, glyph.color->a * own.a) : own;
        const auto corners = Corners(glyph.cell);
        for (const int i : {1, 2, 3, 0}) mesh.vertices.push_back({Vec3(corners[i], 0), color});
    }
    for (const Ref<TextEffect>& effect : Object().GetComponents<TextEffect>()) {
        if (effect && effect->Live()) Guarded([&] { effect->ModifyMesh(mesh); });
    }
    m_mesh = std::move(mesh.vertices);
    return m_mesh;
}

void Text::Paint(Painter& painter) {
    const std::vector<TextVertex>& mesh = Mesh();
    const std::vector<TextLayout::Glyph>& glyphs = Layout().glyphs;
    const auto paint = [&](bool shadow) {
        // Effects may change the number of vertices: 10 of them paint at most 2 glyphs, and a
        // surplus is ignored.
        for (std::size_t i = 0; i < std::min(glyphs.size(), mesh.size() / 4); ++i) {
            const Vec2 size = glyphs[i].cell.Size();
            if (size.x <= 0 || size.y <= 0) continue;
            // Corners 3, 2 and 0 set the cell's place and axes: if an effect stretches a cell from
            // 10 wide to 20, the right axis has length 2. The colour comes from corner 0 alone.
            const TextVertex* const cell = &mesh[4 * i];
            Painter::Glyph glyph{m_format.font,
                                 glyphs[i].code,
                                 size.y,
                                 cell[3].position,
                                 (cell[2].position - cell[3].position) / size.x,
                                 (cell[0].position - cell[3].position) / size.y,
                                 cell[0].color};
            if (shadow) {
                glyph.origin += Vec3(0.5f, -1, 0) * (size.y * kShadowDrop);
                glyph.color = WithAlpha(m_shadow, m_shadow.a * glyph.color.a);
            }
            painter.DrawGlyph(glyph);
        }
    };
    // The shadows all go first, so that none falls on a neighbouring glyph.
    if (m_shadow.a > 0) paint(true);
    paint(false);
}

}  // namespace atlas::engine
