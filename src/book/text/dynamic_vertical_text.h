#pragma once

#include <array>
#include <string>

#include "book/text/vertical_text.h"

namespace atlas {

/// Vertical text in which tags take no cell, and that can type itself in.
class DynamicVerticalText : public ColumnGrid {
public:
    DynamicVerticalText() { spacing = 1.05f; }

    /// Types the text in columns of `lineTextNum`, a character every `fontDelaytime` seconds.
    void DoVerticalText(const std::u16string& text, float fontDelaytime, int lineTextNum,
                        const engine::Action& endAction);
    /// Ends the typing with all of it on show.
    void ImmediatelyShow();

    /// Breaks the line after every `lineTextNum` ideographs, digits, commas and full stops.
    static std::u16string HandleStringFormat(const std::u16string& text, int lineTextNum);
    static bool IsChineseOrNumber(std::u16string_view value);
    /// The opening tag, inner text and closing tag of one section. Throws std::invalid_argument
    /// for anything else.
    static std::array<std::u16string, 3> RichInfoExtractContent(const std::u16string& richInfo);

    void ModifyMesh(engine::TextMesh& mesh) override;

private:
    engine::Routine ShowVerticalText(std::u16string storyDis, engine::Ref<engine::Text> text,
                                     float fontDelaytime, engine::Action endAction);

    std::u16string content;
    engine::Action endAciton;
};

}  // namespace atlas
