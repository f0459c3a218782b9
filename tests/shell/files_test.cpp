/*
 * Checks the file, JSON, texture and SQLite helpers against real files below the data folder of
 * the fixture. The file tests write their input, call one helper and compare what is left on disk
 * or read back. The database tests share a people table of four rows, and Names joins the
 * remaining names into one string, so a lost or changed row shows at once. Failures are provoked
 * on purpose, to see that old content survives them.
 */
#include "engine/scene/scene_object.h"
#include "shell/database/sqlite_demo.h"
#include "shell/database/sqlite_helper.h"
#include "shell/files/file_helpers.h"
#include "shell/files/json_array.h"
#include "shell/files/resource_copy.h"
#include "shell/files/texture_helpers.h"
#include "support/world_test.h"

namespace atlas {
namespace {

using Files = WorldTest;
using Texts = std::vector<std::string>;

/// Each pixel holds its own coordinates.
std::shared_ptr<engine::Texture> Ramp(int width, int height) {
    engine::Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        // Red is x and green is y, cut to eight bits, so a side above 256 would repeat values. The
        // sizes used here stay at 200 or below.
        for (int x = 0; x < width; ++x)
            picture.At(x, y) = {std::uint8_t(x), std::uint8_t(y), 0, 255};
    }
    return std::make_shared<engine::Texture>(picture);
}

TEST_F(Files, ByteOrderMarksAreHonoured) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, at which a plain literal would end, and splitting the
    // literals stops the hex escape from swallowing the letter a. 一 is U+4E00, so it is stored as
    // 00 4E after FF FE and as 4E 00 after FE FF.
    for (const std::string_view bytes : {"a一"sv,
                                         "\xEF\xBB\xBF"
                                         "a一"sv,
                                         "\xFF\xFE"
                                         "a\0\0\x4E"sv,
                                         "\xFE\xFF\0a\x4E\0"sv}) {
        engine::WriteFileAtomically(data / "text", bytes);
        EXPECT_EQ(Utility::ReadFileStream(data / "text"), "a一");
    }
    EXPECT_THROW(Utility::ReadFileStream(data / "missing"), engine::FileError);
}

TEST_F(Files, ListedFoldersAreCopiedAndABadOneIsPassedOver) {
    engine::Folders folders = engine::Folders::Current();
    folders.package = data / "package";
    engine::Folders::SetCurrent(folders);
    const engine::Path shipped = folders.package / "notes";
    // odd is found only if the spaces round it are trimmed, and the empty line must not end the
    // reading.
    engine::WriteFileAtomically(shipped / "list.txt", "bad\r\n\n odd \ngood\n");
    // The broken picture sits in the folder listed first, so whatever arrives from odd and good
    // shows that the copying went on after a failure.
    engine::WriteFileAtomically(shipped / "bad/a.png", "no picture");
    for (const char* file : {"odd/a.txt", "odd/b.glb", "odd/c.txt", "good/cover.json",
                             "good/Notes_XML.txt", "good/data_json_xml.txt"}) {
        engine::WriteFileAtomically(shipped / file, "text");
    }
    engine::WritePng(shipped / "good/cover.png", Ramp(2, 2)->Pixels());

    Utility::CopyDirList("notes/", "notes/list", data / "out/", Utility::DefaultNameFunc);
    std::set<std::string> copied;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "out")) {
        // Folders are not counted, so an empty one left behind by bad would not matter.
        if (entry.is_regular_file()) copied.insert(entry.path().lexically_relative(data / "out"));
    }
    // The new extension follows the name: Notes_XML gives .xml, data_json_xml gives .json because
    // json wins over xml, and cover.json falls back to .txt. In odd, a.txt stays although b.glb
    // cannot be copied, and c.txt is given up with it.
    EXPECT_EQ(copied, (std::set<std::string>{"odd/a.txt", "good/cover.txt", "good/cover.png",
                                             "good/Notes_XML.xml", "good/data_json_xml.json"}));
    EXPECT_FALSE(Utility::CopyResourceDir("notes/good", data / "skipped/", Utility::TYPE_PNG,
                                          Utility::DefaultNameFunc));
}

TEST_F(Files, TexturesAreResizedAndClippedAboutTheirCentre) {
    const engine::Picture nearest =
        Content::Utility::ResizeTexture(*Ramp(160, 160), 80, 40)->Pixels();
    // The last pixel comes from x = 79 * 2 = 158 and y = 39 * 4 = 156, the first source pixel of
    // its block and not the middle one.
    EXPECT_EQ(nearest.At(79, 39), (engine::Pixel{158, 156, 0, 255}));

    // The middle 100 by 100 of the picture is cut out, x from 50 to 149 and y from 0 to 99, and
    // then halved to 50 by 50. The tolerance of 1 leaves room for filtering.
    const engine::Picture middle =
        Content::Utility::ClipTextureCenter(*Ramp(200, 100), 100, 100, 50, 50)->Pixels();
    ASSERT_EQ(engine::IVec2(middle.width, middle.height), engine::IVec2(50));
    EXPECT_NEAR(middle.At(0, 0).r, 50, 1);
    EXPECT_NEAR(middle.At(49, 49).r, 149, 1);
    EXPECT_NEAR(middle.At(49, 49).g, 99, 1);
}

TEST_F(Files, AFailedWriteKeepsTheOldPictureAndDamageGivesNone) {
    const engine::LogCapture log;
    const engine::Path file = data / "picture.png";
    const auto first = Ramp(4, 3);
    ASSERT_TRUE(Content::Utility::WriteTexture(file, first));
    EXPECT_FALSE(Content::Utility::WriteTexture(file, nullptr));
    // The probe makes a write throw, which WriteTexture must turn into false and a log line.
    engine::SetWriteProbe(
        [](const engine::Path& path) { throw engine::FileError(path, "the disk is full"); });
    EXPECT_FALSE(Content::Utility::WriteTexture(file, Ramp(9, 9)));
    // The probe is global: left in place, it would also break the write further down and later
    // tests.
    engine::SetWriteProbe(nullptr);
    EXPECT_TRUE(log.Contains("the disk is full"));
    EXPECT_EQ(Content::Utility::LoadTextureFromFile(file)->Pixels(), first->Pixels());

    // Forty bytes hold the PNG signature and header chunk, 8 + 25 = 33, and end inside the next
    // chunk. The size can thus still be read, but the pixels cannot.
    engine::WriteFileAtomically(file, engine::ReadFile(file).substr(0, 40));
    EXPECT_FALSE(Content::Utility::LoadTextureFromFile(file));
    EXPECT_FALSE(Content::Utility::LoadTextureFromFile(data / "missing.png"));
}

TEST_F(Files, ABareArrayTravelsAsItems) {
    EXPECT_EQ(JsonArray::ToJson(Texts()), R"({"Items":[]})");
    // The quote mark has to be escaped on the way out and restored on the way in.
    EXPECT_EQ(JsonArray::FromJson<std::string>(JsonArray::ToJson(Texts{"甲", "\""}, true)),
              (Texts{"甲", "\""}));
}

class Database : public WorldTest {
protected:
    Database() {
        // Age is INTEGER though its values arrive as text. SQLite then compares them as numbers;
        // as text, "100" would sort before "25".
        sql.CreateTable("people", {"Name", "Age"}, {"TEXT", "INTEGER"});
        for (const Texts& row : {Texts{"a", "9"}, {"b", "30"}, {"c", "45"}, {"d", "100"}})
            sql.InsertValues("people", row);
    }
    // A null reader stands for the whole table.
    std::string Names(SQLiteHelper::Reader rows = nullptr) {
        std::string names;
        if (!rows) rows = sql.ReadFullTable("people");
        while (rows->Read()) names += rows->GetString("Name");
        return names;
    }

    SQLiteHelper sql{"data source=" + (data / "test.db").string()};
};

TEST_F(Database, EachConditionHasItsOwnOperatorAndValue) {
    EXPECT_EQ(Names(sql.ReadTable("people", {"Name"}, {"Age", "Name"}, {">=", "<>"}, {"25", "c"})),
              "bd");
    // Below 20 or above 60 removes a (9) and d (100). A delete yields no rows, so the first Read
    // is already false.
    EXPECT_FALSE(sql.DeleteValuesOR("people", {"Age", "Age"}, {"<", ">"}, {"20", "60"})->Read());
    EXPECT_EQ(Names(), "bc");
    // Pasted into the statement, the quote would end the literal and the rest would run as SQL. It
    // has to come back as an ordinary name.
    const std::string sly = "x'; DROP TABLE people; --";
    sql.UpdateValues("people", {"Name"}, {sly}, "Age", "=", "30");
    EXPECT_EQ(Names(), sly + "c");
}

TEST_F(Database, ABadRequestChangesNothing) {
    // SQLite may take an unknown name in double quotes for a string. "Nmae" != 'a' would then hold
    // for every row and empty the table, so the name has to be refused.
    EXPECT_THROW(sql.DeleteValuesAND("people", {"Nmae"}, {"!="}, {"a"}), DatabaseError);
    // Without conditions the delete would have no WHERE and would clear the table.
    EXPECT_THROW(sql.DeleteValuesAND("people", {}, {}, {}), DatabaseError);
    EXPECT_THROW(sql.DeleteValuesOR("people", {"Name"}, {"LIKE"}, {"%"}), DatabaseError);
    // This name closes its own quotes. Accepted as it is, it would add Age > 0, which fits all
    // four rows.
    EXPECT_THROW(sql.DeleteValuesOR("people", {"Age\" > 0 OR \"Age"}, {"="}, {"1"}), DatabaseError);
    EXPECT_THROW(sql.DeleteValuesOR("people", {"Name"}, {"="}, {}), DatabaseError);
    EXPECT_THROW(sql.InsertValues("people", {"e"}), DatabaseError);
    // Unequal numbers of names and types give out_of_range here, not DatabaseError.
    EXPECT_THROW(sql.CreateTable("more", {"A", "B"}, {"TEXT"}), std::out_of_range);
    EXPECT_EQ(Names(), "abcd");

    // The reader is taken before the connection closes, and afterwards it has to report no rows.
    // Closing twice is allowed, while a new query throws.
    const SQLiteHelper::Reader last = sql.ReadFullTable("people");
    sql.CloseConnection();
    sql.CloseConnection();
    EXPECT_FALSE(last->Read());
    EXPECT_THROW(sql.ReadFullTable("people"), DatabaseError);
}

TEST_F(Database, TheDemoLogsItsRows) {
    const engine::LogCapture log;
    engine::SceneObject::Create("Demo").AddComponent<SQLiteDemo>();
    Frames();
    // The total is exact, 16 + 6 = 22, so one extra log line from anywhere fails the test as well.
    EXPECT_EQ(log.Lines().size(), 4u * 4 + 3 * 2);
    EXPECT_EQ(log.Count("Lin Qing"), 1);
}

}  // namespace
}  // namespace atlas
