/*
 * Feeds short texts to the acupoint dictionaries, the synonym list and the name atlas, and checks
 * which lookups answer. Load puts a name table and a function table into one component; the atlas
 * takes such a dictionary to turn a pinyin key into the Chinese name it searches its grid for.
 */
#include <utility>

#include "body/acupoints/name_atlas.h"
#include "body/acupoints/synonyms.h"
#include "support/world_test.h"

namespace atlas {
namespace {

std::shared_ptr<engine::TextResource> Asset(std::string text) {
    return std::make_shared<engine::TextResource>(engine::TextResource{"asset", std::move(text)});
}

class Dictionary : public WorldTest {
protected:
    xueWeiDictionaryAsset& Load(std::string names, std::string functions = {}) {
        return holder.AddComponent<xueWeiDictionaryAsset>(Asset(std::move(names)),
                                                          Asset(std::move(functions)));
    }

    engine::SceneObject& holder = engine::SceneObject::Create("dictionary");
};

TEST_F(Dictionary, TheFirstLineWinsAndOnlyWholeLinesAreTrimmed) {
    // The first a_x and the first 甲 win, yet the repeated line still leads 乙 to a_x. The blank
    // before 丙 is inside its line and stays.
    const auto& names = Load(" a_x,甲,more\r\nbroken\n\na_x,乙\nb_y,甲\nc_z, 丙\n");
    EXPECT_EQ(names.LookupChinese("a_x"), "甲");
    EXPECT_EQ(names.LookupPinYin("甲"), "a_x");
    EXPECT_EQ(names.LookupPinYin("乙"), "a_x");
    EXPECT_EQ(names.LookupChinese("c_z"), " 丙");
    EXPECT_FALSE(names.LookupChinese("broken"));
    EXPECT_FALSE(names.LookupChinese(""));
}

TEST_F(Dictionary, FunctionTextsComeInTwoForms) {
    // The colon form gives the part between the colons. The bar form gives everything after the
    // second bar, so bars within the text survive.
    const auto& texts = Load("", "甲 ：止痛：其余\r\n1|乙 |安神|明目\n丙|只有一条竖线\n");
    EXPECT_EQ(texts.LookupFuntion("甲"), "止痛");
    EXPECT_EQ(texts.LookupFuntion("乙"), "安神|明目");
    EXPECT_FALSE(texts.LookupFuntion("丙"));
    EXPECT_FALSE(texts.LookupFuntion("只有一条竖线"));
}

TEST_F(Dictionary, OnlyIdeographsAreChinese) {
    EXPECT_TRUE(XueWeiNames::IsChinese("一足三里龥"));
    // The last string is the first two bytes of a three-byte UTF-8 character.
    for (const char* text : {"", "少a海", "少海 ", "36", "，", "\xE5\xB0"}) {
        EXPECT_FALSE(XueWeiNames::IsChinese(text)) << text;
    }
}

TEST_F(Dictionary, SynonymsKeepTheOrderOfTheirList) {
    // Lines with the same name add up, and 太阳 belongs to 上关 because that line comes before 别的.
    auto& synonyms = holder.AddComponent<SynonymEnviorment>(
        Asset("上关 , 客主人\r\n\n上关,太阳,x\n别的,太阳\n孤"));
    EXPECT_EQ(synonyms.ToAlias("上关"), "客主人");
    EXPECT_EQ(synonyms.ToAliases("上关"), (std::vector<std::string>{"客主人", "太阳"}));
    EXPECT_EQ(synonyms.ToName("太阳"), "上关");
    EXPECT_FALSE(synonyms.ToAlias("孤"));
    EXPECT_FALSE(synonyms.ToName("上关"));
}

TEST_F(Dictionary, TheFileDictionaryIsEmptyWithoutItsFile) {
    const auto& without = holder.AddComponent<xueWeiDictionary>();
    // These frames let the first component look for its file before it exists; it stays empty
    // afterwards.
    Frames();
    engine::WriteFileAtomically(engine::Folders::Current().data / "xueweiDictionary.csv",
                                "a_x,甲\r\n");
    const auto& with = holder.AddComponent<xueWeiDictionary>();
    Frames();
    EXPECT_FALSE(without.LookupChinese("a_x"));
    EXPECT_EQ(with.LookupPinYin("甲"), "a_x");
}

TEST_F(Dictionary, AtlasRowsCountFromTheBottomWhereTilesAreWider) {
    // Blank lines count as rows and empty cells as columns. 甲 is first found in the top row of
    // five, column 2, which gives 4 / 29 and 2 / 13; 乙 one row lower in column 1 gives 3 / 29 and
    // 1 / 10. A name that is not in the grid gives (1, 1, 0, 0).
    const NameAtlas atlas("未知\t\t 甲 \r\n甲\t乙\n\n\n丙", Load("a,甲\nb,乙\nc,丙\nd,丁"));
    EXPECT_EQ(atlas.getUVs("a"), engine::Vec4(0.07777f, 0.0356f, 2 / 13.0f, 4 / 29.0f));
    EXPECT_EQ(atlas.getUVs("b"), engine::Vec4(0.101f, 0.0356f, 1 / 10.0f, 3 / 29.0f));
    EXPECT_EQ(atlas.getUVs("c"), engine::Vec4(0.101f, 0.0356f, 0, 0));
    EXPECT_EQ(atlas.getUVs("d"), engine::Vec4(1, 1, 0, 0));
}

}  // namespace
}  // namespace atlas
