/*
 * Moves the glyph quads of a laid-out text into a grid of upright columns. An effect's ModifyMesh
 * first calls Measure, which stores the pitch and the first cell's centre, and then modifyText for
 * each glyph with its row and column. The effects differ in how they find these, and one takes
 * colours from a map of runs.
 */
#include "book/text/vertical_text.h"

#include "engine/core/text.h"

namespace atlas {

engine::Vec2 ColumnGrid::Offset(const engine::Text& text, engine::Align align) {
    // Half a font size is taken off so that the result is a cell's centre and not its corner. With
    // fractions of one half, a frame of 300 by 200 and font size 30 give (135, 85).
    return text.Frame().Size() * engine::Fractions(align) - static_cast<float>(text.FontSize() / 2);
}

void ColumnGrid::Measure(const engine::Text& text, engine::Align align) {
    lineSpacing = text.LineSpacing() * text.FontSize();
    textSpacing = spacing * text.FontSize();
    const engine::Vec2 first = Offset(text, align);
    xOffset = first.x;
    yOffset = first.y;
}

void ColumnGrid::modifyText(engine::TextMesh& mesh, int i, int charYPos, int charXPos,
                            std::optional<engine::Color> color) const {
    // A glyph owns four vertices in a row, so a mesh of 8 has glyphs 0 and 1; for glyph 2 the last
    // index would be 11.
    if (i < 0 || 4 * i + 3 >= std::ssize(mesh.vertices)) {
        return engine::LogError("the text has no glyph {}", i);
    }
    engine::TextVertex* const quad = &mesh.vertices[4 * i];
    const engine::Vec3 centre = (quad[0].position + quad[2].position) * 0.5f;
    // Columns go left and rows go down, hence both subtractions. With a first centre at x = 135
    // and a pitch of 40, column 2 is at x = 55.
    const engine::Vec3 target(xOffset - charXPos * lineSpacing, yOffset - charYPos * textSpacing,
                              0);
    for (int corner = 0; corner < 4; ++corner) {
        quad[corner].position = quad[corner].position - centre + target;
        if (color) quad[corner].color = *color;
    }
}

void VerticalText::Start() {
    const auto describe = [](const char* who, engine::SceneObject& object) {
        const engine::Rect rect = engine::UiRect::Of(object).LocalRect();
        engine::LogInfo("{}({}, {}) ({}, {})", who, rect.x, rect.y, rect.width, rect.height);
    };
    describe("", Object());
    if (Object().Parent()) describe("parent ", *Object().Parent());
}

void VerticalText::ModifyMesh(engine::TextMesh& mesh) {
    Measure(mesh.text, engine::Align::Center);
    for (int i = 0; i < std::ssize(mesh.layout.glyphs); ++i) {
        const int position = mesh.layout.glyphs[i].position;
        const int line = mesh.layout.LineOf(position);
        // The row is the distance from the line's start in 16-bit units, so characters that draw
        // nothing take up rows too.
        modifyText(mesh, i, position - mesh.layout.lines[line].start, line);
    }
}

void VerticalTextAligment::Start() {
    GetComponent<engine::Text>()->SetOverflow(engine::Overflow::Spill);
}

void VerticalTextAligment::ModifyMesh(engine::TextMesh& mesh) {
    Measure(mesh.text, mesh.text.Alignment());
    const std::u16string& text = mesh.text.Utf16();
    // Glyphs are counted apart from rows, as spaces and line feeds use up none. In "一 二", "二" is
    // glyph 1 in row 2.
    int row = 0, column = 0, glyph = 0;
    for (int n = 0; n < std::ssize(text); ++n) {
        if (text[n] == u'\n') {
            row = 0;
            ++column;
        } else if (text[n] == u' ') {
            ++row;
        } else if (!engine::IsLowSurrogate(text[n])) {
            const auto color = IsColorChanged(n) ? std::optional(GetColor(n)) : std::nullopt;
            modifyText(mesh, glyph++, row++, column, color);
        }
    }
}

void VerticalTextAligmentColor::SetColor(int start, int len, engine::Color color) {
    // An empty run would come before itself in the map's ordering, which breaks the strict order
    // that the map depends on.
    if (len <= 0) return;
    // Overlapping runs count as the same key, so emplace refuses the new one and keeps the old. A
    // run at 2 of length 3 covers 2 to 4: one starting at 4 is refused, one starting at 5 is
    // accepted.
    if (!color_seq.emplace(ColorSeq{start, len}, color).second) {
        throw std::invalid_argument(fmt::format("the colour run at {} overlaps another", start));
    }
}

engine::Color VerticalTextAligmentColor::GetColor(int index) const {
    const auto run = color_seq.find({index, 1});
    return run == color_seq.end() ? VerticalTextAligment::GetColor(index) : run->second;
}

}  // namespace atlas
