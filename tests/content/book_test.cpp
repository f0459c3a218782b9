/*
 * Feeds short manuscripts to the book maker and checks what it refuses, where it breaks columns
 * and how it writes the entries for points. Every test writes book.txt into a temporary folder
 * beside its own copy of the table of points. Make runs the whole production with its checks,
 * while the other tests stop at ReadManuscript or SetInColumns to look at names, lines and
 * columns.
 */
#include "content/book/columns.h"
#include "content/sources.h"
#include "content/steps.h"
#include "engine/core/text.h"

namespace atlas::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Repeated(std::string_view text, int times) {
    return engine::Join(std::vector<std::string>(times, std::string(text)), "");
}

class BookSource : public testing::Test {
protected:
    BookSource() {
        // MakeBook reads the table from the content folder, so it has to lie beside the
        // manuscript. Being a copy, it can also be altered by a test.
        std::filesystem::copy_file(SourceFolder() / "acupoints.tsv", m_folder / "acupoints.tsv");
    }

    void Make(const std::string& source) {
        engine::WriteFileAtomically(m_folder / "book.txt", source);
        MakeBook({.content = m_folder.Get(), .package = m_folder / "package"});
    }

    /// The columns of a page with this one paragraph, after its heading.
    std::vector<std::string> ColumnsOf(const std::string& paragraph) {
        // This page marks no point, which Make would refuse; reading and typesetting alone must
        // accept it.
        engine::WriteFileAtomically(m_folder / "book.txt", "@page 题\n" + paragraph);
        const auto book = ReadManuscript(m_folder / "book.txt", m_points);
        std::vector<std::string> columns;
        for (const Line& column : SetInColumns(book.at(0).passages.at(0))) {
            columns.emplace_back();
            for (const Atom& atom : column) columns.back() += atom.text;
        }
        // Drops the heading, which is expected to fill exactly one column.
        columns.erase(columns.begin());
        return columns;
    }

    engine::TemporaryFolder m_folder;
    std::vector<Acupoint> m_points = ReadAcupoints(SourceFolder() / "acupoints.tsv");
};

TEST_F(BookSource, WhatTheReaderWouldDropOrMisplaceIsRefusedWithItsLine) {
    struct Case {
        std::string source, error;
    };
    // Limits are passed by the smallest amount where they can be. The marked names and 20
    // characters make 24, one more than a subtitle holds, as brackets do not count. On the page, 7
    // * 18 + 1 characters need eight columns of 18, and the heading makes nine; its number is 2
    // because a blank line comes first. A mark in a heading counts, so a second one in the text is
    // a repetition. The last error has no line, since a missing page belongs to none.
    for (const Case& c : {
             Case{"@chapter 一\n[合谷][太冲]" + Repeated("字", 20), ":2: a subtitle holds 23"},
             Case{"\n@page [合谷]\n" + Repeated("字", 7 * 18 + 1), ":2: 合谷 takes 9 columns"},
             Case{"@chapter 一\n只有[合谷]", ":1: 一 must mark two points"},
             Case{"@set 一\n只有[合谷]", ":1: 一 must mark two points"},
             Case{"@page 一\n合谷", ":1: 一 marks no point"},
             Case{"@page [合谷]\n又是[合谷]", ":1: 合谷 marks 合谷 twice"},
             Case{"@page 一\n合谷即[合谷]", ":1: 一 has 合谷 unmarked"},
             Case{"@page 一\n[阿是]", ":2: 阿是 is not the name of a point"},
             Case{"@page 一\n[合谷", ":2: a [ without its ]"},
             Case{"@page a,b\n[合谷]", ":1: a name is needed"},
             Case{"@entries fei\n多余", ":2: text outside"},
             Case{"@entries lung", ":1: lung is not a meridian's code"},
             Case{"@spell 鬼宫", ":1: 鬼宫 is not the first alias"},
             Case{"@verse 一", ":1: @verse means nothing"},
             Case{"@entries fei", ": has no page for 商阳"},
         }) {
        EXPECT_THAT([&] { Make(c.source); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("book.txt" + c.error)));
    }
}

TEST_F(BookSource, ColumnsBreakWhereATypesetterWould) {
    // A column holds 18 characters, so one place is left after these. 末 would fit, but then 。
    // would begin the next column. An opening 《 may not end a column, and a marked name is not
    // split.
    const std::string most = Repeated("字", 17);
    EXPECT_THAT(ColumnsOf(most + "末。"), ElementsAre(most, "末。"));
    EXPECT_THAT(ColumnsOf(most + "《书》"), ElementsAre(most, "《书》"));
    EXPECT_THAT(ColumnsOf(most + "[合谷]"), ElementsAre(most, "合谷"));
    // The whole text is 19 characters long, one too many. The break comes after a 、 instead of
    // inside the last phrase, and the new column is indented by three, the width of the label and
    // its blank.
    EXPECT_THAT(ColumnsOf("主治 头痛、齿痛、目赤肿痛、口眼歪斜。"),
                ElementsAre("主治 头痛、齿痛、目赤肿痛、", "   口眼歪斜。"));
    // Here the 123 characters fill the 15 places after the label and six whole columns of 18, so
    // the last column is full and has no indent. With an indent of three they would need nine
    // columns.
    EXPECT_EQ(ColumnsOf("按语 " + Repeated("字", 7 * 18 - 3)).back(), most + "字");
}

TEST_F(BookSource, AnEntrySaysEachOtherNameOfItsPointOnce) {
    engine::WriteFileAtomically(m_folder / "book.txt",
                                "@spell 客主人\n@entries fei\n@entries pangguang\n@entries dan");
    std::map<std::string, std::string> second_lines;
    for (const Section& section : ReadManuscript(m_folder / "book.txt", m_points)) {
        for (const Passage& entry : section.passages) {
            std::string text;
            for (const Atom& atom : entry.lines.at(1)) text += atom.text;
            // A second page of the same name continues the entry.
            second_lines.emplace(entry.name, text);
        }
    }
    // A point without a class has a line of its own for other names; with a class, they follow it
    // on the same line. The entry spelled by its alias 客主人 gives 上关 as today's name and does not
    // repeat its heading.
    EXPECT_EQ(second_lines["侠白"], "别称 夹白。");
    EXPECT_EQ(second_lines["承山"], "别称 鱼腹、肉柱。");
    EXPECT_EQ(second_lines["飞扬"], "类属 络穴。又名飞阳、厥阳。");
    EXPECT_EQ(second_lines["客主人"], "类属 手足少阳、足阳明交会穴。今称上关。");
}

TEST_F(BookSource, AnEntryThatDoesNotFitGoesOnToASecondPageOfItsName) {
    const std::string table = engine::ReadFile(m_folder / "acupoints.tsv");
    const std::string uses = "鼻衄、咳喘、瘿气、上臂前侧痛";
    // Without this check a changed table would make the replacement do nothing, and the test would
    // no longer have an entry that is too long.
    ASSERT_TRUE(engine::Contains(table, uses));
    engine::WriteFileAtomically(m_folder / "acupoints.tsv",
                                engine::ReplaceAll(table, uses, uses + Repeated("、痛", 30)));
    // The points were read from the unaltered table when the test was set up, so they are read
    // again.
    m_points = ReadAcupoints(m_folder / "acupoints.tsv");
    engine::WriteFileAtomically(m_folder / "book.txt", "@entries fei");

    std::map<std::string, std::vector<std::vector<std::string>>> pages;
    const std::vector<Section> book = ReadManuscript(m_folder / "book.txt", m_points);
    for (const Passage& page : book.at(0).passages) {
        EXPECT_NO_THROW(SetInColumns(page)) << page.name;
        // The reference holds only until another page of the same name is added, which cannot
        // happen before the next round.
        auto& lines = pages[page.name].emplace_back();
        for (const Line& line : page.lines) {
            lines.emplace_back();
            for (const Atom& atom : line) lines.back() += atom.text;
        }
    }
    const auto label = [](const std::vector<std::string>& lines) {
        std::vector<std::string> labels;
        labels.reserve(lines.size());
        // A line without a blank is returned whole, as find then gives npos; this is how headings
        // come through.
        for (const std::string& line : lines) labels.push_back(line.substr(0, line.find(' ')));
        return labels;
    };
    ASSERT_EQ(pages["天府"].size(), 2u);
    EXPECT_THAT(label(pages["天府"][0]), ElementsAre("天府", "定位", "功效"));
    // The second page has a heading of its own, but its passage keeps the plain name, so both
    // pages are found under one key.
    EXPECT_THAT(label(pages["天府"][1]), ElementsAre("天府（续）", "主治", "刺灸"));
    EXPECT_EQ(pages["天府"][1][2], "刺灸 直刺五分至一寸，可灸。");
    ASSERT_EQ(pages["侠白"].size(), 1u);
    EXPECT_EQ(label(pages["侠白"][0]).back(), "刺灸");

    // Of every point, the needling is given once, with its cautions on the same page.
    std::string all;
    for (const Meridian& meridian : kMeridians) all += fmt::format("@entries {}\n", meridian.code);
    engine::WriteFileAtomically(m_folder / "book.txt", all);
    std::map<std::string, int> needled;
    for (const Section& section : ReadManuscript(m_folder / "book.txt", m_points)) {
        for (const Passage& page : section.passages) {
            std::vector<std::string> labels;
            for (const Line& line : page.lines) {
                std::string text;
                for (const Atom& atom : line) text += atom.text;
                labels.push_back(text.substr(0, text.find(' ')));
            }
            // Adding zero still creates the entry, so a point whose needling is missing altogether
            // shows up below with a count of 0.
            needled[page.name] += static_cast<int>(std::ranges::count(labels, "刺灸"));
            const auto cautions = std::ranges::find(labels, "宜忌");
            if (cautions != labels.end()) {
                // The step back is possible because the heading is always the first label.
                EXPECT_EQ(cautions[-1], "刺灸") << page.name;
            }
        }
    }
    EXPECT_EQ(needled.size(), 361u);
    for (const auto& [name, times] : needled) EXPECT_EQ(times, 1) << name;
    // The full book must also pass the checks that reading alone does not make, such as a page for
    // every point.
    Make(all);
}

}  // namespace
}  // namespace atlas::content
