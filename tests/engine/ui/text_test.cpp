/*
 * Lays text out, measures it and renders single glyphs, then checks an effect that moves the
 * finished mesh. The layout tests call the layout functions directly and read the result back
 * through Lines or from the glyph positions. The font tests compare rendered pictures, and one of
 * them reads the memory map of its own process, which needs Linux's /proc. Just the mesh test uses
 * the UI fixture, because it needs a canvas and running frames.
 */
#include "engine/core/text.h"
#include "engine/core/system/files.h"
#include "engine/ui/text/font_faces.h"
#include "ui_test.h"

namespace atlas::engine {
namespace {

using TextTest = UiTest;

constexpr TextFormat kTen{.size = 10, .align = Align::TopLeft};

// Puts a bar wherever a glyph's cell stands at another height than the one before. Characters
// without a glyph do not show up, so the space at the break of "lung meridian" is gone from
// "lung|meridian".
std::string Lines(std::u16string_view text, const TextFormat& format, Vec2 box) {
    const TextLayout layout = LayOutText(text, format, Rect::FromCorners({}, box));
    std::u32string shown;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        if (i > 0 && layout.glyphs[i].cell.y != layout.glyphs[i - 1].cell.y) shown += U'|';
        shown += layout.glyphs[i].code;
    }
    return ToUtf8(shown);
}

TEST(TextLayout, BreaksLinesAsChineseAndEnglishAreSet) {
    struct Case {
        std::u16string_view text;
        Overflow overflow;
        Vec2 box;
        std::string_view lines;
    };
    // A box of no width still gets one character a line. Spill breaks at the line feed alone. An
    // ellipsis takes up a cell, so of five characters two remain beside it in a width of 30. The
    // first line stays even in a box lower than a line, and text cut after a line feed counts as
    // cut.
    for (const Case& c : {
             // Three characters fit, but a comma may not open a line, so 阴 moves down with it.
             // Likewise 《 may not end a line and 》 may not open one.
             Case{u"手太阴肺经", Overflow::Wrap, {30, 13}, "手太阴|肺经"},
             Case{u"手太阴，肺经", Overflow::Wrap, {30, 13}, "手太|阴，肺|经"},
             Case{u"见于《灵枢》", Overflow::Wrap, {30, 13}, "见于|《灵|枢》"},
             Case{u"lung meridian", Overflow::Wrap, {50, 13}, "lung|meridian"},
             Case{u"肺经", Overflow::Wrap, {0, 0}, "肺|经"},
             Case{u"手太阴肺\n经", Overflow::Spill, {30, 13}, "手太阴肺|经"},
             Case{u"手太阴肺经", Overflow::Ellipsis, {30, 13}, "手太…"},
             Case{u"手太阴肺经起于中焦", Overflow::Ellipsis, {30, 26}, "手太阴|肺经…"},
             Case{u"手太阴", Overflow::Ellipsis, {30, 5}, "手太阴"},
             Case{u"肺\n", Overflow::Ellipsis, {30, 13}, "肺…"},
         }) {
        TextFormat format = kTen;
        format.overflow = c.overflow;
        EXPECT_EQ(Lines(c.text, format, c.box), c.lines);
    }
}

TEST(TextLayout, MeasuresTheWidestLineAndAllLines) {
    EXPECT_EQ(MeasureText("选择\n脏腑气化", kTen), Vec2(40, 26));
    EXPECT_EQ(MeasureText("脏腑气化", kTen, 25), Vec2(20, 26));
    // Spacing stretches the step between lines but not the last line: 26 + 26 + 13 = 65.
    EXPECT_EQ(MeasureText("一\n二\n三", {.size = 10, .line_spacing = 2}), Vec2(10, 65));
    EXPECT_EQ(MeasureText("", kTen), Vec2(0, 13));
}

TEST(TextLayout, OnlySpacesAndLineFeedsMakeNoGlyph) {
    // Positions count UTF-16 units: the character beyond the 16-bit range fills 5 and 6, so the
    // wide space is at 7. That space and the carriage return do get glyphs.
    const TextLayout layout = LayOutText(u"一 二\r\n\U00020BB7　", kTen, {0, 0, 100, 100});
    std::vector<int> positions;
    for (const auto& glyph : layout.glyphs) positions.push_back(glyph.position);
    EXPECT_THAT(positions, ElementsAre(0, 2, 3, 5, 7));
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[1].start, 5);
}

TEST(TextLayout, ColourTagsCountOnlyInRichTextAndOnlyWhenWellFormed) {
    TextFormat rich = kTen;
    rich.rich = true;
    const TextLayout layout = LayOutText(u"<color=#FF000080>太</color>渊", rich, {0, 0, 500, 20});
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[0].color, Rgb(0xFF0000, 128 / 255.0f));
    EXPECT_FALSE(layout.glyphs[1].color);
    EXPECT_EQ(Lines(u"<color=#F>太</color>", rich, {500, 20}), "<color=#F>太</color>");
    EXPECT_EQ(Lines(u"<color=red>太", kTen, {500, 20}), "<color=red>太");
}

TEST(FontFaces, RareCharactersHaveInkOfTheirOwnInBothFaces) {
    for (const Font font : {Font::Sans, Font::Kai}) {
        // A private use code stands for a character the face lacks; any picture equal to this one
        // is the substitute.
        const Picture missing = RenderGlyph(font, 0x10FFFD, 24).picture;
        for (const char32_t code : std::u32string_view(U"譩譆髎瘈攒︐︒•")) {
            const Picture picture = RenderGlyph(font, code, 24).picture;
            EXPECT_FALSE(picture.Empty() || picture == missing) << std::hex << int(code);
        }
    }
}

// A mapped font file would fault in more of its pages with each new character, and the resident
// memory would creep for as long as new text came.
TEST(FontFaces, ReadTheFilesWithoutMappingThem) {
    // Both faces must have been used before the map is read, or the check below would prove
    // nothing.
    for (const Font font : {Font::Sans, Font::Kai}) {
        for (const char32_t code : std::u32string_view(U"天枢调肠理气止泻通便")) {
            EXPECT_FALSE(RenderGlyph(font, code, 32).picture.Empty());
        }
    }
    for (const std::string& line : Split(ReadFile("/proc/self/maps"), "\n")) {
        EXPECT_FALSE(Contains(line, ".ttc") || Contains(line, ".ttf")) << line;
    }
}

/// Stands the glyphs in a column, and counts its calls.
class Upright : public TextEffect {
public:
    void ModifyMesh(TextMesh& mesh) override {
        ++calls;
        for (std::size_t i = 0; i < mesh.vertices.size(); i += 4) {
            // Four vertices form a cell, and i and i + 2 are opposite corners. At a font size of
            // 30 the second cell is centred on (0, -30), with corners (-15, -15) and (15, -45).
            const Vec3 centre = (mesh.vertices[i].position + mesh.vertices[i + 2].position) / 2.0f;
            const Vec3 target(0, -float(i / 4) * mesh.text.FontSize(), 0);
            for (std::size_t k = i; k < i + 4; ++k) mesh.vertices[k].position += target - centre;
        }
    }

    int calls = 0;
};

TEST_F(TextTest, AnEffectMovesWholeCellsAndRunsOnlyAfterAChange) {
    const ui::Builder page = canvas.Text("Page", "一，", theme::kPageText).Size(300);
    Upright& effect = page.Add<Upright>();
    Text& text = page.Get<Text>();
    ASSERT_EQ(text.Mesh().size(), 8u);
    EXPECT_TRUE(Near(text.Mesh()[4].position, {-15, -15, 0}));
    EXPECT_TRUE(Near(text.Mesh()[6].position, {15, -45, 0}));

    // Setting the same text again leaves the mesh as it is, so the effect is not run a second
    // time.
    text.SetText("一，");
    Frames(3);
    text.Mesh();
    EXPECT_EQ(effect.calls, 1);
    text.SetAlpha(0.5f);
    EXPECT_EQ(text.Mesh()[0].color.a, 0.5f);
    EXPECT_EQ(effect.calls, 2);
    effect.SetEnabled(false);
    // Without the effect the cell is back in its row: two cells of 30 are centred, so the second
    // begins at x = 0.
    EXPECT_TRUE(Near(text.Mesh()[4].position, {0, 15, 0}));
}

}  // namespace
}  // namespace atlas::engine
