/*
 * Types a text in by giving the text component longer and longer beginnings of it, and lays the
 * characters out in columns. DoVerticalText breaks the text into lines and starts the typing
 * routine; ImmediatelyShow cuts that short with the content and end action that were kept for it.
 * ModifyMesh then places the glyphs line by line, passing over the tags.
 */
#include "book/text/dynamic_vertical_text.h"

#include "engine/core/text.h"

namespace atlas {

void DynamicVerticalText::DoVerticalText(const std::u16string& text, float fontDelaytime,
                                         int lineTextNum, const engine::Action& endAction) {
    // ImmediatelyShow needs these two after this call has returned; the routine works on copies of
    // its own.
    endAciton = endAction;
    content = HandleStringFormat(text, lineTextNum);
    StartRoutine(ShowVerticalText(content, GetComponent<engine::Text>(), fontDelaytime, endAction));
}

void DynamicVerticalText::ImmediatelyShow() {
    // The routine has to stop first, or its next character would replace the full text with a
    // beginning of it. It then never reaches its own end action, which is why that is called here.
    StopRoutines();
    GetComponent<engine::Text>()->SetText(content);
    if (endAciton) endAciton();
}

bool DynamicVerticalText::IsChineseOrNumber(std::u16string_view value) {
    if (value.size() != 1) return false;
    return (value[0] >= u'一' && value[0] <= u'龥') || (value[0] >= u'0' && value[0] <= u'9');
}

// Characters of other kinds are copied without being counted. With a `lineTextNum` of 2, "一二三"
// becomes "一二", a line feed and "三"; a line that is exactly full also gets its line feed at the
// end of the text.
std::u16string DynamicVerticalText::HandleStringFormat(const std::u16string& text,
                                                       int lineTextNum) {
    std::u16string broken;
    int count = 0;
    for (const char16_t& c : text) {
        broken += c;
        if (IsChineseOrNumber({&c, 1}) || c == u'，' || c == u'。') ++count;
        if (count != lineTextNum) continue;
        broken += u'\n';
        count = 0;
    }
    return broken;
}

std::array<std::u16string, 3> DynamicVerticalText::RichInfoExtractContent(
    const std::u16string& richInfo) {
    // Turning the slash into another "<" lets one split find both tags: "<b>一</b>" leaves "b>一"
    // and "b>" once the empty pieces are gone. The first is then split at ">" into the tag's name
    // and the inner text.
    std::vector<std::string> pieces =
        engine::Split(engine::ReplaceAll(engine::ToUtf8(richInfo), "/", "<"), "<");
    std::erase(pieces, "");
    const auto head = engine::Split(pieces.empty() ? "" : pieces[0], ">");
    if (pieces.size() < 2 || head.size() < 2) {
        throw std::invalid_argument(engine::ToUtf8(richInfo) + " is not a text between two tags");
    }
    return {engine::ToUtf16("<" + head[0] + ">"), engine::ToUtf16(head[1]),
            engine::ToUtf16("</" + pieces[1])};
}

engine::Routine DynamicVerticalText::ShowVerticalText(std::u16string storyDis,
                                                      engine::Ref<engine::Text> text,
                                                      float fontDelaytime,
                                                      engine::Action endAction) {
    constexpr std::size_t kNone = std::u16string::npos;
    std::size_t section = kNone;
    int closings = 0;
    bool open = false;
    std::array<std::u16string, 3> parts;
    for (std::size_t at = 0; at < storyDis.size(); ++at) {
        const char16_t c = storyDis[at];
        if (c == u'<' || open) {
            if (!open) section = at;
            // A section runs from its "<" to the second ">" after it, so an even count of ">"
            // closes it. Nothing is shown meanwhile, which keeps half a tag off the screen.
            open = c != u'>' || ++closings % 2 != 0;
            if (!open) parts = RichInfoExtractContent(storyDis.substr(section, at + 1 - section));
        } else if (parts[1].empty()) {
            // Half of a surrogate pair is no character, so the pair is shown when its second half
            // arrives.
            if (engine::IsHighSurrogate(c)) continue;
            text->SetText(storyDis.substr(0, at + 1));
            co_await engine::Seconds{fontDelaytime};
        } else {
            // The closing tag is added at every step, so the markup is complete throughout:
            // "<b>一二</b>" is typed as "<b>一</b>" and then "<b>一二</b>". This happens on the
            // character after the section, which itself appears with the next update.
            const std::u16string prefix = storyDis.substr(0, section) + parts[0];
            for (std::size_t typed = 1; typed <= parts[1].size(); ++typed) {
                text->SetText(prefix + std::u16string(engine::Left(parts[1], typed)) + parts[2]);
                co_await engine::Seconds{fontDelaytime};
            }
            parts = {};
        }
    }
    // A section at the very end, or the character after it, has not been shown yet.
    text->SetText(storyDis);
    if (!endAction) co_return;
    endAction();
    StopRoutines();
}

void DynamicVerticalText::ModifyMesh(engine::TextMesh& mesh) {
    Measure(mesh.text, engine::Align::Center);
    const std::u16string& text = mesh.text.Utf16();
    const std::vector<engine::TextLayout::Glyph>& glyphs = mesh.layout.glyphs;
    // This index runs on across the lines and only moves forward, which relies on the glyphs being
    // in order of position.
    int glyph = 0;
    for (int column = 0; column < std::ssize(mesh.layout.lines); ++column) {
        const engine::TextLayout::Line& line = mesh.layout.lines[column];
        bool in_tag = false;
        for (int n = line.start, row = 0; n < line.end; ++n) {
            if (text[n] == u'<' || text[n] == u'>' || in_tag) {
                in_tag = text[n] != u'>';
            } else if (!engine::IsLowSurrogate(text[n])) {
                while (glyph < std::ssize(glyphs) && glyphs[glyph].position < n) ++glyph;
                // A character without a glyph still takes its row, so those below it keep their
                // places. In "<b>一二", "一" is at position 3 but in row 0, and "二" is in row 1.
                const bool drawn = glyph < std::ssize(glyphs) && glyphs[glyph].position == n;
                if (drawn) modifyText(mesh, glyph, row, column);
                ++row;
            }
        }
    }
}

}  // namespace atlas
