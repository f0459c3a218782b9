#pragma once

#include "engine/pointer/keyboard.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/text/text.h"

namespace atlas::engine {

/// Text that the user types, composes with an input method or pastes. At most one field has the
/// focus; it keeps it when it is moved to another active parent.
class InputField : public Control, public DragHandler {
public:
    Event<const std::string&> changed;
    /// The field has lost the focus: by Return (in a field of one line), by Escape, which first
    /// puts back the text that the edit began with, by a press elsewhere, by `Unfocus`, or by being
    /// deactivated.
    Event<const std::string&> edit_ended;
    /// Follows `edit_ended` when it was Return that ended the edit.
    Event<const std::string&> submitted;

    /// UTF-8.
    std::string GetText() const;
    void SetText(std::string_view text);
    void SetTextQuiet(std::string_view text);
    /// What is on the screen: with the input method's unfinished text, and dots if it is masked.
    std::string ShownText() const;

    /// With several lines the text wraps, and Return starts a new line.
    void SetMultiLine(bool multi_line);
    /// Shows a dot for each character, and refuses to copy.
    void SetMasked(bool masked);
    /// Of the text and of the hint.
    void SetAlignment(Align align);

    /// The field that is being edited, or empty.
    static Ref<InputField> Focused();
    bool IsFocused() const;
    /// Begins an edit with the whole text selected. Nothing happens unless it is usable.
    void Focus();
    void Unfocus();

    /// `text` lies in a masked area, with the hint that is shown while the field is empty.
    void SetParts(const Ref<Text>& text, const Ref<Text>& hint);
    Ref<Text> TextPart() const { return m_text; }
    Ref<Text> HintPart() const { return m_hint; }

    void OnPointerDown(const UiPointerEvent& event) override;
    void OnDrag(const UiPointerEvent& event) override;

private:
    friend class UiSystem;
    friend class CaretGraphic;

    void OnEnable() override;
    void OnDisable() override;
    void ShowState() override;
    /// Takes keys and typed text of this frame.
    void ReadKeys(std::span<const KeyInput> inputs);
    /// Brings the text, the scrolling and the caret up to date.
    void Show();
    /// Has the caret painted anew each time it comes or goes, while the field has the focus: it is
    /// painted as it is at that moment, and nothing else may change meanwhile.
    Routine Blink();
    void Handle(const KeyInput& input);
    /// Where a key takes the caret; none for a key that does not move it.
    std::optional<int> Destination(Key key) const;
    void MoveCaret(int position, bool extend);
    void ReplaceSelection(std::u16string_view text);
    void FocusNext(bool backwards);
    int PositionAt(Vec2 screen) const;
    /// The nearest position in the text that is not inside a surrogate pair.
    int WholePosition(int position) const;

    std::u16string m_value, m_valueAtFocus, m_composing;
    /// The selection lies between these two.
    int m_caret = 0, m_anchor = 0;
    float m_caretMoved = 0;
    bool m_multiLine = false, m_masked = false;
    Ref<Text> m_text, m_hint;
    RoutineHandle m_blinking;
};

}  // namespace atlas::engine
