#pragma once

#include "engine/ui/canvas/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace atlas::engine {

class Text;

struct TextVertex {
    /// In the text's own space.
    Vec3 position;
    Color color;
};

/// A text on its way to the screen. Glyph i of the layout is the vertices 4i to 4i + 3: the top
/// left, top right, bottom right and bottom left of its cell. Its ink follows the cell.
struct TextMesh {
    const Text& text;
    const TextLayout& layout;
    std::vector<TextVertex> vertices;
};

/// Moves and colours the glyphs of the text on the same object, while it is live.
class TextEffect : public Component {
public:
    /// Called whenever the text's mesh is rebuilt: see `Text::Mesh`.
    virtual void ModifyMesh(TextMesh& mesh) = 0;

protected:
    /// Both have the mesh rebuilt; an override calls them.
    void OnEnable() override;
    void OnDisable() override;
};

/// Glyphs drawn at their size on screen, however the parents are scaled. It starts in the theme's
/// body style, centred and wrapping.
class Text : public Graphic {
public:
    Text();

    /// UTF-8.
    const std::string& GetText() const { return m_text; }
    const std::u16string& Utf16() const { return m_utf16; }
    void SetText(std::string_view text);
    void SetText(std::u16string_view text);

    void SetStyle(const TextStyle& style);
    const TextFormat& Format() const { return m_format; }
    Font GetFont() const { return m_format.font; }
    void SetFont(Font font) { Reformat(m_format.font, font); }
    int FontSize() const { return m_format.size; }
    void SetFontSize(int size) { Reformat(m_format.size, size); }
    float LineSpacing() const { return m_format.line_spacing; }
    void SetLineSpacing(float spacing) { Reformat(m_format.line_spacing, spacing); }
    Align Alignment() const { return m_format.align; }
    void SetAlignment(Align align) { Reformat(m_format.align, align); }
    void SetOverflow(Overflow overflow) { Reformat(m_format.overflow, overflow); }
    void SetRichText(bool rich) { Reformat(m_format.rich, rich); }
    /// A dark copy just below the glyphs, for a text that stands over the scene. Clear for none.
    void SetShadow(Color color) { Assign(m_shadow, color); }

    /// Without wrapping.
    float PreferredWidth() const;
    /// At the rectangle's present width; one line's for a text that ends in an ellipsis.
    float PreferredHeight() const;

    const TextLayout& Layout() const;
    /// The glyphs' vertices after the effects. They are rebuilt, when next drawn or asked for,
    /// after a change of text, format, colour or rectangle, and after `Invalidate`.
    const std::vector<TextVertex>& Mesh();
    void Invalidate() override;

private:
    void Paint(Painter& painter) override;
    void Reflow();

    template <class T>
    void Reformat(T& field, T value) {
        if (std::exchange(field, value) != value) Reflow();
    }

    std::string m_text;
    std::u16string m_utf16;
    TextFormat m_format;
    Color m_shadow = colors::kClear;

    mutable TextLayout m_layout;
    /// The rectangles that the layout and the mesh were made for; none while they are stale.
    mutable std::optional<Rect> m_layoutRect;
    std::optional<Rect> m_meshRect;
    mutable std::optional<float> m_preferredWidth;
    std::vector<TextVertex> m_mesh;
};

}  // namespace atlas::engine
