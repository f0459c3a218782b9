#pragma once

#include <string>
#include <vector>

#include "book/text/vertical_text.h"

namespace atlas {

/// The widget that shows a page's text. This base shows nothing.
class BookPanelText : public engine::Component {
public:
    struct TextColor {
        /// In 16-bit units.
        int index = 0, len = 0;
        engine::Color color;
    };

    /// Characters in a column; 0 until the page has been fitted.
    int LineMax() const { return line_max; }
    void SetLineMax(int count) { line_max = count; }

    virtual std::u16string GetText() const { return {}; }
    virtual void SetText(const std::u16string& /*text*/) {}
    /// Colours show from the next change of text. The first form adds a run, which must not overlap
    /// another; the second replaces them all.
    virtual void SetColor(int /*index*/, int /*len*/, engine::Color /*color*/) {}
    virtual void SetColor(const std::vector<TextColor>& /*colors*/) {}

private:
    int line_max = 0;
};

/// Draws through the text on its own object, without colours.
class BookPanelText_Glyph : public BookPanelText {
public:
    std::u16string GetText() const override { return text_ui->Utf16(); }
    void SetText(const std::u16string& text) override { text_ui->SetText(text); }

protected:
    engine::Ref<engine::Text> text_ui;

private:
    void Awake() override { text_ui = GetComponent<engine::Text>(); }
};

/// Draws through the first text on or below its object, in coloured columns.
class BookPanelText_Text : public BookPanelText_Glyph {
public:
    void SetColor(int index, int len, engine::Color color) override;
    void SetColor(const std::vector<TextColor>& colors) override;

private:
    void Awake() override;

    engine::Ref<VerticalTextAligmentColor> m_text_mesh;
};

/// Fits a page's columns to its text's rectangle, once. A copy of a fitted page stays as it is.
class SetTextSize : public engine::Component {
public:
    engine::Ref<engine::Text> text_to_set;
    engine::Ref<BookPanelText> text_panel;

    /// How far fitting moves the text left and down.
    static engine::Vec2 Shift(float column_pitch, int font_size) {
        return {column_pitch / 5, font_size / 2};
    }

private:
    void Start() override;
    void OnEnable() override;
    engine::Routine FitAtEndOfFrame();
    void Adjust();

    /// A multiple of the font size; 0 until fitted.
    float line_spacing = 0;
};

}  // namespace atlas
