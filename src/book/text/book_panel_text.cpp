/*
 * Passes colour runs on to the text's mesh effect, and fits a page's text to its rectangle.
 * Enabling an unfitted page starts a routine that settles the line spacing at the end of the
 * frame, from the shared settings or else from the rectangle, and then applies it.
 */
#include "book/text/book_panel_text.h"

#include "book/capacity.h"
#include "shell/services/settings.h"

namespace atlas {

void BookPanelText_Text::Awake() {
    text_ui = Object().GetComponentInChildren<engine::Text>();
    m_text_mesh = Object().GetComponentInChildren<VerticalTextAligmentColor>();
}

void BookPanelText_Text::SetColor(int index, int len, engine::Color color) {
    m_text_mesh->SetColor(index, len, color);
}

void BookPanelText_Text::SetColor(const std::vector<TextColor>& colors) {
    // Old runs go first, because the mesh effect throws when a new run overlaps one that it still
    // holds.
    m_text_mesh->Clear();
    for (const TextColor& run : colors) SetColor(run.index, run.len, run.color);
}

void SetTextSize::Start() {
    Settings::Instance().SetVerticleLineSpacing(0);
}

void SetTextSize::OnEnable() {
    if (line_spacing == 0) StartRoutine(FitAtEndOfFrame());
}

engine::Routine SetTextSize::FitAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    // Enabling twice within a frame can start two routines. The second must leave here, since
    // Adjust moves the text relative to where it stands and would shift it again.
    if (line_spacing != 0) co_return;
    const engine::Rect rect = text_to_set->Frame().LocalRect();
    engine::LogInfo("print *********************************");
    engine::LogInfo("({}, {}) ({}, {})", rect.x, rect.y, rect.width, rect.height);
    try {
        line_spacing = Settings::Instance().VerticleLineSpacing();
    } catch (const Settings::ExceptionUnknownLineSpacing&) {
        // A width of 600 with, say, 10 columns and a font size of 30 gives 600 / 10 / 30 = 2.
        // Storing it lets other pages read the same value.
        line_spacing = rect.width / kPageColumns / text_to_set->FontSize();
        Settings::Instance().SetVerticleLineSpacing(line_spacing);
    }
    Adjust();
}

void SetTextSize::Adjust() {
    engine::UiRect& according_rect = text_to_set->Frame();
    const int font_size = text_to_set->FontSize();
    text_to_set->SetLineSpacing(line_spacing);
    // The division drops the fraction and one row is given up: a height of 620 at font size 30
    // gives 20 - 1 = 19.
    text_panel->SetLineMax(static_cast<int>(according_rect.Height()) / font_size - 1);
    engine::LogInfo("*********************text_panel.LineMax:{}", text_panel->LineMax());
    according_rect.SetAnchoredPosition(according_rect.AnchoredPosition() -
                                       Shift(line_spacing * font_size, font_size));
}

}  // namespace atlas
