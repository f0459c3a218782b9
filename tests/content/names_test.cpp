/*
 * Checks the reader of the acupoint table, the packaged dictionaries and the packaged label
 * picture. The reader is given the real table with one phrase spoiled at a time, and must name the
 * line of the fault. The dictionaries are searched for their size and for certain entries, and the
 * label picture is cut into tiles whose ink is measured. The label test reads the source table
 * too, which ties the drawn names to the points.
 */
#include "content/acupoint_table.h"
#include "content/sources.h"
#include "engine/core/text.h"
#include "engine/media/picture.h"

namespace atlas::content {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::ThrowsMessage;

engine::Path Packaged(const char* file) {
    return engine::Folders::Current().package / "acupoints" / file;
}

// Trimming first keeps a newline at the end of the file from adding to the line counts that the
// tests compare.
std::vector<std::string> LinesOf(const char* file) {
    return engine::Split(engine::Trim(engine::ReadFile(Packaged(file))), "\n");
}

TEST(AcupointTable, ABadRowIsRefusedWithItsLine) {
    // `from` must occur in the good table, `to` takes its place, and `error` is the part of the
    // message that follows the file name and line number.
    struct Case {
        const char *from, *to, *error;
    };
    const std::string table = engine::ReadFile(SourceFolder() / "acupoints.tsv");
    const engine::TemporaryFolder folder;
    for (const Case& c :
         {Case{"fei_yunmen", "fei_zhongfu", "fei_zhongfu already belongs to LU1"},
          Case{"fei_yunmen", "fei_yun_men", "the code must be fei_"},
          Case{"fei_yunmen", "pi_yunmen", "the code must be fei_"},
          Case{"\t天府\t", "\t膺俞\t", "膺俞 already belongs to LU1"},
          Case{"\t天府\t", "\t天fu\t", "a name must be Chinese"},
          Case{"\t天府\t", "\t天府\t\t", "too many cells"},
          Case{"LU5\tfei", "LU6\tfei", "LU6 stands where LU5 should"},
          Case{"清肺泻热，降逆", "清肺：降逆", "the function text holds a colon"},
          Case{"肩背痛\t", "肩背痛。不可深刺\t", "the uses speak of needling"},
          Case{"肺募穴，", "肺之募，", "肺之募 is no kind of category"},
          Case{"\t直刺五分至一寸；可灸", "\t直刺五分至一寸", "needling must be its method"},
          Case{"\t直刺五分至一寸；可灸", "\t", "needling must be its method"},
          Case{"直刺五分至一寸；可灸", "直刺五分至一寸；多灸", "moxibustion is 可灸"},
          Case{"直刺五分至一寸；可灸", "直刺一寸至五分；可灸",
               "直刺一寸至五分 must end in a depth"},
          Case{"直刺五分至一寸；可灸", "直刺五分至一尺；可灸", "直刺五分至一尺 must end"},
          Case{"直刺五分至一寸；可灸", "刺五分至一寸；可灸", "the needling method must be 禁针"},
          Case{"直刺五分至一寸；可灸", "直刺五分至一寸；可灸；深刺。",
               "needling holds a full stop"}}) {
        const auto line = engine::Split(table.substr(0, table.find(c.from)), "\n").size();
        // Every occurrence is replaced, but the line expected is that of the first.
        engine::WriteFileAtomically(folder / "t.tsv", engine::ReplaceAll(table, c.from, c.to));
        EXPECT_THAT([&] { ReadAcupoints(folder / "t.tsv"); },
                    ThrowsMessage<std::runtime_error>(
                        HasSubstr(fmt::format("t.tsv:{}: {}", line, c.error))));
    }

    // The rows that remain are untouched, so only the early end can be refused, and no line number
    // is expected.
    engine::WriteFileAtomically(folder / "t.tsv", table.substr(0, table.find("CV24\trenmai")));
    EXPECT_THAT([&] { ReadAcupoints(folder / "t.tsv"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("ends before CV24")));
}

TEST(Dictionaries, HoldEveryPointAndMeridianAndWhatTheAppAsksForByName) {
    const std::vector<std::string> lines = LinesOf("names.txt");
    // 361 points and 14 meridians, 375 entries in all; functions.txt below has the points alone.
    EXPECT_EQ(lines.size(), 361u + 14u);
    EXPECT_THAT(
        lines,
        IsSupersetOf({"fei,手太阴肺经", "renmai,任脉", "wei_zusanli,足三里", "xin_shaohai,少海",
                      "sanjiao_sanyangluo,三阳络", "xinbao_zhongchong,中冲", "xinbao_ximen,郄门",
                      "xinbao_tianquan,天泉", "xinbao_tianchi,天池", "xinbao_quze,曲泽",
                      "xinbao_neiguan,内关", "xinbao_laogong,劳宫", "xinbao_jianshi,间使"}));
    for (const char* anchor :
         {"百会", "素髎", "膻中", "中脘", "会阴", "伏兔", "犊鼻", "太冲", "涌泉", "太渊"}) {
        // The comma makes the match cover the whole name, so a longer name with the same ending
        // does not pass.
        EXPECT_THAT(lines, testing::Contains(testing::EndsWith(fmt::format(",{}", anchor))));
    }

    const std::vector<std::string> functions = LinesOf("functions.txt");
    EXPECT_EQ(functions.size(), 361u);
    // Exactly one full-width colon may stand in a line. This is why the table reader refuses a
    // colon inside the function text: it would make a third piece.
    for (const std::string& line : functions)
        EXPECT_EQ(engine::Split(line, "：").size(), 2u) << line;
    EXPECT_THAT(LinesOf("synonyms.txt"), IsSupersetOf({"足三里,三里", "水沟,人中"}));
}

TEST(LabelAtlas, EveryNameIsDrawnInItsOwnTileAndClearOfItsNeighbours) {
    const engine::Picture atlas = engine::ReadPicture(Packaged("labels.png"));
    const std::vector<std::string> rows =
        engine::Split(engine::ReadFile(Packaged("labels.txt")), "\n");
    ASSERT_EQ(rows.size(), 29u);

    std::set<std::string> names;
    for (int y = 0; y < 29; ++y) {
        // The text runs against the picture's y: y = 0 takes the last line and y = 28 the first.
        const std::vector<std::string> cells = engine::Split(rows[28 - y], "\t");
        // Four rows of 10 and 25 rows of 13 leave room for 365 names.
        const int columns = y < 4 ? 10 : 13;
        ASSERT_LE(std::ssize(cells), columns);
        // Each size is a little over the pitch of the grid, 0.101 against 1/10 and 0.07777 against
        // 1/13, so ink from a neighbour that touches the border is seen here as well. Both axes
        // are scaled by the width, which takes the picture to be square.
        const engine::Vec2 size =
            engine::Vec2(y < 4 ? 0.101f : 0.07777f, 0.0356f) * float(atlas.width);
        for (int x = 0; x < std::ssize(cells); ++x) {
            names.insert(cells[x]);
            const engine::Vec2 corner =
                engine::Vec2(x, y) / engine::Vec2(columns, 29) * float(atlas.width);
            const engine::Picture tile =
                engine::Cropped(atlas, corner.x, corner.y, size.x + 1, size.y + 1);
            // Starting inside out makes a blank tile fail: its extent stays at 0 - 1 = -1, far
            // from any expected width.
            engine::Vec2 low(1), high(0);
            for (int i = 0; i < std::ssize(tile.pixels); ++i) {
                if (tile.pixels[i].a == 0) continue;
                const engine::Vec2 at = engine::Vec2(i % tile.width, i / tile.width) / size;
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
            EXPECT_GT(std::min(low.x, low.y), 0.02f) << cells[x];
            EXPECT_LT(std::max(high.x, high.y), 0.98f) << cells[x];
            // Each character takes about 0.29 of the tile, so three should span 0.87, give or take
            // 0.09. ToUtf32 counts characters, where the UTF-8 string would count bytes.
            EXPECT_NEAR(high.x - low.x, 0.29f * engine::ToUtf32(cells[x]).size(), 0.09f)
                << cells[x];
        }
    }
    for (const Acupoint& point : ReadAcupoints(SourceFolder() / "acupoints.tsv")) {
        EXPECT_TRUE(names.contains(point.name)) << point.name;
    }
}

}  // namespace
}  // namespace atlas::content
