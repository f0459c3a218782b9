/*
 * Edits a UTF-16 string with a caret, a selection and an input method's unfinished text, and draws
 * it through a Text with a caret graphic on the same object. Keys arrive in ReadKeys, go to the
 * focused field's Handle, and from there change the value through ReplaceSelection or the caret
 * through MoveCaret, which ends in Show. Show rebuilds the visible text, the hint and the
 * scrolling, and tells the keyboard where the caret is. One reference shared by the fields holds
 * the focus; Focus and Unfocus change it before they refresh anything, since Show, painting and
 * blinking all ask IsFocused.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/theme.h"

namespace atlas::engine {
namespace {

// In each cycle of 1.1 seconds the caret shows for the first 0.66 and is hidden for the remaining
// 0.44.
constexpr float kCaretWidth = 2, kBlinkSeconds = 1.1f, kCaretSeconds = kBlinkSeconds * 0.6f;
constexpr char16_t kMaskDot = u'•';

Static<Ref<InputField>> g_focused;

/// Without control characters; where there is only one line, a line feed becomes a space.
std::u16string Typeable(std::string_view text, bool multi_line) {
    std::u16string kept;
    for (const char16_t c : ToUtf16(text)) {
        // A carriage return matches neither branch and is dropped, so a carriage return with a
        // line feed makes one line break, or one space in a single line. Tabs become a space in
        // both modes.
        if (c >= u' ' || (c == u'\n' && multi_line)) {
            kept += c;
        } else if (c == u'\n' || c == u'\t') {
            kept += u' ';
        }
    }
    return kept;
}

/// The position one character before or after.
int Neighbour(std::u16string_view text, int position, int direction) {
    const int length = static_cast<int>(text.size());
    position = std::clamp(position + direction, 0, length);
    // A step that lands between the halves of a surrogate pair goes one further: with a pair at 1
    // and 2, moving right from 1 gives 3, and moving left from 3 gives 1.
    const bool within_pair = position > 0 && position < length && IsLowSurrogate(text[position]);
    return within_pair ? position + direction : position;
}

Rect CaretBox(const TextLayout& layout, int position) {
    position = std::min(position, static_cast<int>(layout.caret_x.size()) - 1);
    const Rect line = layout.lines[layout.LineOf(position)].box;
    return {layout.caret_x[position], line.y, kCaretWidth, line.height};
}

}  // namespace

/// The caret, the selection and the line under unfinished text, on the object of a field's text.
class CaretGraphic : public Graphic {
public:
    explicit CaretGraphic(InputField& field) : m_field(field) { SetRaycastTarget(false); }

private:
    void Paint(Painter& painter) override {
        if (!m_field || !m_field->IsFocused()) return;
        const InputField& field = *m_field;
        const TextLayout& layout = field.m_text->Layout();
        // While text is being composed, the anchor equals m_caret, since Handle has deleted the
        // selection; the range is then just the unfinished text.
        const int caret = field.m_caret + static_cast<int>(field.m_composing.size());
        const auto [from, to] = std::minmax(field.m_anchor, caret);
        for (const TextLayout::Line& line : layout.lines) {
            if (std::max(from, line.start) >= std::min(to, line.end)) continue;
            const float left = from > line.start ? layout.caret_x[from] : line.box.x;
            const float right = to < line.end ? layout.caret_x[to] : line.box.Max().x;
            if (field.m_composing.empty()) {
                // A little short of the line, or rounding to pixels would make neighbours overlap.
                const Rect span{left, line.box.y + 1, right - left, line.box.height - 2};
                painter.FillRounded(span, 0, theme::kSelection);
            } else {
                painter.FillRounded({left, line.box.y, right - left, 1}, 0, theme::kGold);
            }
        }
        // Counting from the last move makes the caret visible at once whenever it moves.
        if (std::fmod(Clock::Now() - field.m_caretMoved, kBlinkSeconds) < kCaretSeconds) {
            painter.FillRounded(CaretBox(layout, caret), 0, theme::kGold);
        }
    }

    Ref<InputField> m_field;
};

std::string InputField::GetText() const {
    return ToUtf8(m_value);
}

void InputField::SetTextQuiet(std::string_view text) {
    m_value = ToUtf16(text);
    m_composing.clear();
    MoveCaret(static_cast<int>(m_value.size()), false);
}

void InputField::SetText(std::string_view text) {
    // Equal text returns before anything is touched, so the caret and an unfinished composition
    // stay as they are.
    if (ToUtf16(text) == m_value) return;
    SetTextQuiet(text);
    changed.Fire(GetText());
}

std::string InputField::ShownText() const {
    std::u16string shown = m_value;
    shown.insert(m_caret, m_composing);
    // This and the next step swap unit for unit, so the length stays the same and caret positions
    // in the value still fit the shown text.
    if (m_masked) std::ranges::fill(shown, kMaskDot);
    if (!m_multiLine) std::ranges::replace(shown, u'\n', u' ');
    return ToUtf8(shown);
}

void InputField::SetMultiLine(bool multi_line) {
    // Line feeds already in the value stay there; with one line they are merely shown as spaces.
    m_multiLine = multi_line;
    Show();
}

void InputField::SetMasked(bool masked) {
    m_masked = masked;
    Show();
}

void InputField::SetAlignment(Align align) {
    for (const Ref<Text>& part : {m_text, m_hint}) {
        if (part) part->SetAlignment(align);
    }
    Show();
}

void InputField::SetParts(const Ref<Text>& text, const Ref<Text>& hint) {
    m_text = text;
    m_hint = hint;
    text->Object().AddComponent<CaretGraphic>(*this);
    Show();
}

Ref<InputField> InputField::Focused() {
    return *g_focused;
}

bool InputField::IsFocused() const {
    return g_focused->Get() == this;
}

void InputField::Focus() {
    if (IsFocused() || !Usable()) return;
    if (const Ref<InputField> other = Focused()) other->Unfocus();
    // Whoever heard the other field's edit end may have moved the focus, or removed this field.
    if (Focused() || !Usable()) return;
    *g_focused = this;
    m_valueAtFocus = m_value;
    // With the anchor at the start, extending the caret to the end selects everything.
    m_anchor = 0;
    MoveCaret(static_cast<int>(m_value.size()), true);
    ShowState();
    m_blinking.Stop();
    m_blinking = StartRoutine(Blink());
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    *g_focused = nullptr;
    // The focus is already gone here, so the Show inside MoveCaret scrolls back to the beginning
    // and does not hand the keyboard a text field again. Unfinished text is dropped, not added to
    // the value. The event comes last, when a listener can already focus another field.
    m_blinking.Stop();
    Keyboard::SetTextField(std::nullopt);
    m_composing.clear();
    MoveCaret(m_caret, false);
    ShowState();
    edit_ended.Fire(GetText());
}

Routine InputField::Blink() {
    while (IsFocused()) {
        const float phase = std::fmod(Clock::Now() - m_caretMoved, kBlinkSeconds);
        // Sleeps until the next change: at phase 0.2 it waits 0.46 seconds for the caret to go, at
        // 0.8 it waits 0.3 for it to return.
        co_await Seconds{phase < kCaretSeconds ? kCaretSeconds - phase : kBlinkSeconds - phase};
        const Ref<CaretGraphic> caret = m_text ? m_text->GetComponent<CaretGraphic>() : nullptr;
        if (caret) caret->Invalidate();
    }
}

void InputField::FocusNext(bool backwards) {
    const Ref<Canvas> canvas = Canvas::Of(Object());
    if (!canvas) return;
    auto fields = canvas->Object().GetComponentsInChildren<InputField>();
    std::erase_if(fields, [](const Ref<InputField>& field) { return !field->Usable(); });
    if (backwards) std::ranges::reverse(fields);
    const auto at = std::ranges::find(fields, Ref<InputField>(this));
    // The order wraps round. A field that is alone finds itself, and Focus then returns at once.
    if (at != fields.end()) (at + 1 == fields.end() ? fields.front() : at[1])->Focus();
}

void InputField::MoveCaret(int position, bool extend) {
    m_caret = position;
    if (!extend) m_anchor = position;
    m_caretMoved = Clock::Now();
    Show();
}

void InputField::ReplaceSelection(std::u16string_view text) {
    // The caret may lie on either side of the anchor. In "hello" with anchor 4 and caret 1, three
    // characters go from 1 on; typing "a" gives "hao" with the caret at 2.
    const int from = std::min(m_anchor, m_caret), count = std::abs(m_anchor - m_caret);
    const std::u16string before = m_value;
    m_value.replace(from, count, text);
    MoveCaret(from + static_cast<int>(text.size()), false);
    if (m_value != before) changed.Fire(GetText());
}

std::optional<int> InputField::Destination(Key key) const {
    const TextLayout& layout = m_text->Layout();
    const Rect caret = CaretBox(layout, m_caret);
    // The probe starts at the middle of the caret and moves by one line's pitch. Y grows upwards,
    // so Up adds it.
    const Vec2 at(caret.x, caret.Center().y), line(0, caret.height * m_text->LineSpacing());
    switch (key) {
        case Key::Left: return Neighbour(m_value, m_caret, -1);
        case Key::Right: return Neighbour(m_value, m_caret, 1);
        case Key::Up: return WholePosition(layout.PositionAt(at + line));
        case Key::Down: return WholePosition(layout.PositionAt(at - line));
        // Home and End go by the laid-out line, so in wrapped text they stop at the wrap.
        case Key::Home: return layout.lines[layout.LineOf(m_caret)].start;
        case Key::End: return layout.lines[layout.LineOf(m_caret)].end;
        default: return std::nullopt;
    }
}

void InputField::Handle(const KeyInput& input) {
    if (input.kind == KeyInput::Kind::Text) {
        m_composing.clear();
        return ReplaceSelection(Typeable(input.text, m_multiLine));
    }
    if (input.kind == KeyInput::Kind::Composition) {
        m_composing = Typeable(input.text, false);
        // Empty unfinished text only refreshes, so a selection survives it. Otherwise the
        // selection is deleted at the first update; later updates find none and just redraw.
        return m_composing.empty() ? Show() : ReplaceSelection({});
    }
    // While it composes, the keys are the input method's.
    if (input.kind != KeyInput::Kind::Key || !m_composing.empty()) return;

    const int from = std::min(m_anchor, m_caret), to = std::max(m_anchor, m_caret);
    // A plain arrow collapses a selection to its edge instead of stepping: with 2 to 6 selected,
    // Left goes to 2 and Right to 6.
    if (from != to && !input.shift && (input.key == Key::Left || input.key == Key::Right)) {
        return MoveCaret(input.key == Key::Left ? from : to, false);
    }
    if (const auto destination = Destination(input.key))
        return MoveCaret(*destination, input.shift);
    switch (input.key) {
        case Key::Return: {
            if (m_multiLine) return ReplaceSelection(u"\n");
            // Copied before the edit ends, because a listener of edit_ended may change the text.
            const std::string text = GetText();
            Unfocus();
            return submitted.Fire(text);
        }
        // The old text goes back first, so edit_ended reports it; changed fires as well if the
        // edit had altered anything.
        case Key::Escape: SetText(ToUtf8(m_valueAtFocus)); return Unfocus();
        case Key::Tab: return FocusNext(input.shift);
        case Key::Backspace:
        case Key::Delete:
            // Without a selection, one character is selected and then deleted. At the end of the
            // text that the key points to, the anchor does not move, so nothing is removed and no
            // event fires.
            if (from == to)
                m_anchor = Neighbour(m_value, m_caret, input.key == Key::Delete ? 1 : -1);
            return ReplaceSelection({});
        case Key::SelectAll: m_anchor = 0; return MoveCaret(static_cast<int>(m_value.size()), true);
        case Key::Copy:
        case Key::Cut:
            if (m_masked || from == to) return;
            Keyboard::SetClipboard(ToUtf8(m_value.substr(from, to - from)));
            if (input.key == Key::Cut) ReplaceSelection({});
            return;
        case Key::Paste: return ReplaceSelection(Typeable(Keyboard::Clipboard(), m_multiLine));
        default: return;
    }
}

void InputField::ReadKeys(std::span<const KeyInput> inputs) {
    if (!Usable()) return Unfocus();
    for (const KeyInput& input : inputs) {
        // Looked up anew for each input, as the one before may have moved the focus: what is typed
        // after Tab goes to the next field, and after the focus is lost it is ignored.
        if (const Ref<InputField> field = Focused()) field->Handle(input);
    }
}

void InputField::Show() {
    if (!m_text) return;
    m_text->SetText(ShownText());
    m_text->SetOverflow(m_multiLine ? Overflow::Wrap : Overflow::Spill);
    if (m_hint) m_hint->SetEnabled(m_text->GetText().empty());
    if (const auto caret = m_text->GetComponent<CaretGraphic>()) caret->Invalidate();

    // The text slides behind its area no further than it takes to keep the caret in view; at rest
    // it shows its beginning.
    UiRect& frame = m_text->Frame();
    const TextLayout& layout = m_text->Layout();
    const Rect area = frame.LocalRect();
    const int position = IsFocused() ? m_caret + static_cast<int>(m_composing.size()) : 0;
    const Rect caret = CaretBox(layout, position), last = CaretBox(layout, m_text->Utf16().size());
    // The frame's own position stores the scrolling between calls, so the text stays put until the
    // caret would leave the area.
    Vec2 slide = IsFocused() ? frame.AnchoredPosition() : Vec2();
    // Takes back a slide that would leave a gap at the right after deletions: with the area ending
    // at 100 and the text at 130, a slide of -50 becomes -30.
    slide.x = std::max(slide.x, std::min(0.0f, area.Max().x - last.Max().x));
    slide = glm::max(glm::min(slide, area.Max() - caret.Max()), area.Min() - caret.Min());
    // Text that fits does not slide; the caret's width counts too, as it stands after the last
    // character.
    if (m_multiLine || layout.size.x + kCaretWidth <= area.width) slide.x = 0;
    if (!m_multiLine || layout.size.y <= area.height) slide.y = 0;
    frame.SetAnchoredPosition(slide);

    // This comes after the slide is applied, so that the screen corners include it.
    if (!IsFocused()) return;
    Keyboard::SetTextField(
        Rect::FromCorners(frame.LocalToScreen(caret.Min()), frame.LocalToScreen(caret.Max())));
}

int InputField::WholePosition(int position) const {
    // The layout may hold unfinished text and so be longer than the value. At the very end the
    // string yields a null character, which is no surrogate.
    position = std::min(position, static_cast<int>(m_value.size()));
    return position > 0 && IsLowSurrogate(m_value[position]) ? position - 1 : position;
}

int InputField::PositionAt(Vec2 screen) const {
    return WholePosition(m_text->Layout().PositionAt(m_text->Frame().ScreenToLocal(screen)));
}

void InputField::OnPointerDown(const UiPointerEvent& event) {
    // The first press only focuses, which selects everything; a later one places the caret.
    if (!IsFocused()) return Focus();
    if (m_composing.empty()) MoveCaret(PositionAt(event.position), false);
}

void InputField::OnDrag(const UiPointerEvent& event) {
    if (IsFocused() && m_composing.empty()) MoveCaret(PositionAt(event.position), true);
}

void InputField::OnEnable() {
    Control::OnEnable();
    m_composing.clear();
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    // A field that is being destroyed has nothing to hand in.
    if (Object().Doomed()) edit_ended.Clear();
    Unfocus();
}

void InputField::ShowState() {
    Control::ShowState();
    const Ref<Graphic> face = Face();
    // Set after the base has shown its state, so that the focus wash has the last word.
    if (face && IsFocused()) face->SetWash(theme::kFocusWash);
}

}  // namespace atlas::engine
