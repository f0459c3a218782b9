#pragma once

#include <map>
#include <optional>

#include "engine/ui/text/text.h"

/// Effects that stand a text's lines upright: each becomes a column, and the first is the
/// rightmost.
namespace atlas {

/// What they share: a grid whose columns are the text's line spacing times its font size apart.
class ColumnGrid : public engine::TextEffect {
public:
    /// From one row to the next, as a multiple of the font size.
    float spacing = 1;

    /// The centre of the first cell, for a text with that alignment.
    static engine::Vec2 Offset(const engine::Text& text, engine::Align align);

protected:
    void Measure(const engine::Text& text, engine::Align align);
    /// Centres glyph `i` on a cell. A glyph that the mesh lacks is logged.
    void modifyText(engine::TextMesh& mesh, int i, int charYPos, int charXPos,
                    std::optional<engine::Color> color = std::nullopt) const;

private:
    float lineSpacing = 1, textSpacing = 1, xOffset = 0, yOffset = 0;
};

/// Follows the toolkit's own lines, wrapped ones included, from the top right of a centred text.
class VerticalText : public ColumnGrid {
public:
    void ModifyMesh(engine::TextMesh& mesh) override;

private:
    void Start() override;
};

/// Begins a column at each line feed, and leaves a cell empty for each space.
class VerticalTextAligment : public ColumnGrid {
public:
    void ModifyMesh(engine::TextMesh& mesh) override;

    /// `index` counts 16-bit units, spaces and line feeds among them.
    virtual bool IsColorChanged(int /*index*/) const { return false; }
    virtual engine::Color GetColor(int /*index*/) const { return engine::colors::kBlack; }

private:
    void Start() override;
};

/// The same with coloured runs, which show from the text's next change.
class VerticalTextAligmentColor : public VerticalTextAligment {
public:
    /// Throws std::invalid_argument if it overlaps a run that is there.
    void SetColor(int start, int len, engine::Color color);
    void Clear() { color_seq.clear(); }

    bool IsColorChanged(int index) const override { return color_seq.contains({index, 1}); }
    engine::Color GetColor(int index) const override;

private:
    struct ColorSeq {
        int start = 0, len = 0;
    };
    /// Runs that overlap are equal, so a run of one character finds the one that covers it.
    struct ColorSeqList {
        bool operator()(ColorSeq x, ColorSeq y) const { return x.start + x.len <= y.start; }
    };

    std::map<ColorSeq, engine::Color, ColorSeqList> color_seq;
};

}  // namespace atlas
