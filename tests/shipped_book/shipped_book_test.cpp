// Reads the packaged book through the app's own reader and scripts, and compares what comes back
// with the source it was made from.

#include "book/capacity.h"
#include "book/library/book_infomation.h"
#include "book/library/sentence_readers.h"
#include "content/book/columns.h"
#include "content/sources.h"
#include "script/compiler/compile_script.h"
#include "script/stand_ins.h"
#include "support/world_test.h"

namespace atlas::content {
namespace {

using book_reader::RecordingPage;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

/// Lines as a page surface should be handed them.
struct Expected {
    // Builds the text with a line break between lines, and cuts with each indexed atom as its name
    // and the length since the previous one, a line break counting as 1. For the lines "ab" X and
    // "c" Y, with X and Y indexed, cuts is "[X+2 Y+2]". There must be at least one line, because
    // the last break is taken off without a test.
    explicit Expected(const std::vector<Line>& lines) {
        std::vector<std::string> placed;
        int gap = 0;
        for (const Line& line : lines) {
            for (const Atom& atom : line) {
                text += atom.text;
                if (atom.indexed) {
                    names.push_back(atom.text);
                    // The exchange starts the count anew after each indexed atom, whose own length
                    // is never counted.
                    placed.push_back(fmt::format("{}+{}", atom.text, std::exchange(gap, 0)));
                } else {
                    gap += atom.Length();
                }
            }
            text += "\n";
            ++gap;
        }
        text.pop_back();
        cuts = "[" + engine::Join(placed, " ") + "]";
    }

    std::string text, cuts;
    std::vector<std::string> names;
};

class ShippedBook : public WorldTest {
protected:
    void SetUp() override {
        // Opening goes on while frames run, so the loop has to drive them. A failed assertion here
        // keeps the test body from running.
        const engine::Future<bool> opened = m_book->Init(engine::SceneObject::Create("book"));
        while (!opened.Done()) Frames();
        ASSERT_TRUE(opened.Get());
    }

    /// Runs a script of the book, presses its buttons, and gives what they all drew.
    std::vector<std::string> Run(const std::string& script,
                                 std::shared_ptr<IKnowledgeSentence> reader,
                                 std::optional<KeyPoint> point,
                                 const IChapterScript* chapter = nullptr) {
        // Each script is compiled once per test. Its runner is used again for later points, so
        // Setup must bind it to the new instruction set every time.
        if (!m_programs.contains(script)) {
            m_programs[script] = book_reader::CompileScript(
                engine::ToUtf16(engine::ReadFile(m_book->Path() / script)));
        }
        const auto page = std::make_shared<RecordingPage>();
        // The factory is shared and keeps what it was given, so the reader and the new page must
        // be set before the instruction set is created. Otherwise the script would draw on an
        // earlier run's page.
        auto& factory = book_reader::InstructionSetFactory::Instance();
        factory.set(std::move(reader));
        factory.set(page);
        const auto set = factory.CreateInstructionSet(std::move(point));
        book_reader::Runner& runner = m_programs[script];
        runner.Setup(*set);
        if (chapter) {
            // The chapter's range reaches the script as two values under the names that the
            // instruction set gives. They have to be in place after Setup and before Exec.
            runner.SetLeapValue(set->StartToken(),
                                engine::ToUtf16(std::to_string(chapter->Start())));
            runner.SetLeapValue(set->EndToken(), engine::ToUtf16(std::to_string(chapter->End())));
        }
        runner.Exec();
        // Buttons are recorded while the script runs, so their presses come last and what they
        // draw follows the script's own output. The loop walks the page's list directly, so a
        // press must not add to it.
        for (const auto& press : page->buttons) press();
        return page->drawn;
    }

    struct Page {
        std::string label;
        std::vector<std::string> drawn;
        bool operator==(const Page&) const = default;
        // Lets a failed comparison print the label and the drawn lines in readable form.
        friend void PrintTo(const Page& page, std::ostream* out) {
            *out << page.label << ": " << engine::Join(page.drawn, "\n");
        }
    };

    // Gives one page for each occurrence that the book counts as needed, in the order of the
    // query. A word the book does not know gives an empty list, which the caller uses to try an
    // alias.
    std::vector<Page> PagesRead(const std::string& word) {
        const auto* occurrences = m_book->Extracter()->QueryAndRemember(engine::ToUtf16(word));
        if (!occurrences) return {};
        const auto reader = std::make_shared<SentenceVeticalTextReader>(
            engine::ToUtf16(m_forms[0]), engine::ToUtf16(m_forms[1]), kColumnLength, kPageColumns,
            m_book->Extracter());
        std::vector<Page> pages;
        for (const KeyPoint& point : *occurrences) {
            std::string label;
            // IsNeeded also fills in the label that the page is compared by.
            if (!m_book->KnowledgeClass().IsNeeded(point, label)) continue;
            std::optional<std::string> script, program;
            m_book->KnowledgeClass().GetScriptFileName(point, script, program);
            pages.push_back({label, Run(script.value(), reader, point)});
        }
        return pages;
    }

    /// The pages that the source gives each word.
    std::map<std::string, std::vector<Page>> PagesWritten() const {
        const std::u16string flat = engine::ToUtf16(m_forms[0]),
                             upright = engine::ToUtf16(m_forms[1]);
        std::map<std::string, std::vector<Page>> pages;
        for (const Section& section : m_source) {
            for (const Passage& passage : section.passages) {
                if (passage.kind == Passage::Kind::Chapter) continue;
                const Expected expected(SetInColumns(passage));
                std::u16string text = engine::ToUtf16(expected.text);
                for (char16_t& c : text) {
                    // Spaces, line breaks and Chinese characters stay as they are. Any other sign
                    // is looked up in the flat row and replaced by the one at the same place in
                    // the upright row, as "，" becomes "︐". UTF-16 keeps the places in both rows in
                    // step.
                    if (c == u' ' || c == u'\n' || (c >= 0x4E00 && c <= 0x9FA5)) continue;
                    // Throws for a sign that has no vertical form.
                    c = upright.at(flat.find(c));
                }
                Page page{section.name + "." + passage.name,
                          {fmt::format("show {} {}", engine::ToUtf8(text), expected.cuts)}};
                if (passage.kind == Passage::Kind::Set) {
                    // Both buttons are recorded before either is pressed, so their names come
                    // first and the results, "walk" and "scatter absent", after them.
                    page.drawn.insert(page.drawn.end(),
                                      {"button 循穴", "button 标穴", "walk " + expected.cuts,
                                       "scatter absent " + expected.cuts});
                }
                // A page is entered once for each mark, so a name marked twice on a page lists
                // that page twice.
                for (const std::string& name : expected.names) pages[name].push_back(page);
            }
        }
        return pages;
    }

    std::vector<std::string> ChapterRead(const IChapterScript& chapter) {
        // A chapter has no key point. Its place in the book comes from the range that Run hands to
        // the script.
        return Run(
            chapter.File(),
            std::make_shared<SentenceReader>(kSubtitleLength, kPageColumns, m_book->Extracter()),
            {}, &chapter);
    }

    // Members are initialized in the order they are declared: m_package must stay ahead of m_book
    // and m_forms, and m_points ahead of m_source.
    const engine::Path m_package = engine::Folders::Current().package;
    const std::shared_ptr<BookInfomation> m_book =
        std::make_shared<BookInfomation>("books/zjdc/", m_package / "books/zjdc", "zjdc");
    const std::vector<std::string> m_forms =
        engine::Split(engine::ReadFile(m_package / "book/heng_shu.txt"), "\n");
    const std::vector<Acupoint> m_points = ReadAcupoints(SourceFolder() / "acupoints.tsv");
    const std::vector<Section> m_source = ReadManuscript(SourceFolder() / "book.txt", m_points);
    std::map<std::string, book_reader::Runner> m_programs;
};

TEST_F(ShippedBook, EveryPointReadsBackItsOwnEntryAndThenEveryPageThatMarksIt) {
    auto written = PagesWritten();
    std::vector<std::string> found_by_alias;
    for (const Acupoint& point : m_points) {
        std::string word = point.name;
        std::vector<Page> pages = PagesRead(word);
        if (pages.empty()) {
            found_by_alias.push_back(word);
            // at throws if the point has no alias either.
            word = point.aliases.at(0);
            pages = PagesRead(word);
        }
        ASSERT_THAT(pages, ElementsAreArray(written[word])) << word;
        // Needed besides the comparison above: written[word] creates an empty list for an unknown
        // word, and two empty lists would match.
        ASSERT_FALSE(pages.empty()) << word;
        EXPECT_THAT(pages[0].drawn[0],
                    testing::StartsWith(fmt::format("show {} {}第", word, point.meridian->name)));
        // The entry, on its one page or two, says how the point is needled.
        std::string entry;
        for (const Page& page : pages) {
            // An entry that runs on to a second page keeps its label, so the label gathers both
            // parts.
            if (page.label == pages[0].label) entry += page.drawn[0];
        }
        // Columns break the text at any place, so blanks and line breaks have to go before
        // searching. The needling method is compared only up to its first comma, because the page
        // shows commas in their upright form.
        std::erase_if(entry, [](char c) { return c == ' ' || c == '\n'; });
        EXPECT_THAT(entry, HasSubstr("刺灸" + engine::Split(point.needling.method, "，").at(0)))
            << word;
        EXPECT_THAT(entry, HasSubstr(point.needling.moxa)) << word;
    }
    EXPECT_THAT(found_by_alias, ElementsAre("上关"));
}

TEST_F(ShippedBook, AnEntryIsSetInColumnsWithVerticalStops) {
    const Page page = PagesRead("足三里").at(0);
    EXPECT_EQ(page.label, "胃经.足三里");
    EXPECT_THAT(page.drawn.at(0), testing::StartsWith("show 足三里 足阳明胃经第三十六穴\n"));
    // The second column is indented by three, which lines it up with the text after the heading
    // "定位 ".
    EXPECT_THAT(page.drawn.at(0),
                HasSubstr("\n定位 小腿前外侧︐犊鼻下三寸︐\n   胫骨前嵴外一横指︒\n"));
}

TEST_F(ShippedBook, EveryChapterReadsBackWholeAndEachMeridianWalksItsPointsInOrder) {
    const ChapterScripts chapters = m_book->GetChapters();
    std::map<std::string, std::vector<std::string>> stops;
    for (const Section& section : m_source) {
        for (const Passage& passage : section.passages) {
            if (passage.kind != Passage::Kind::Chapter) continue;
            // The size of stops serves as the index of the next chapter. This works only while
            // chapter names differ, since a repeated name would not make the map grow.
            const IChapterScript& chapter = *chapters.at(stops.size());
            // Chapters are compared with their source lines directly, neither set in columns nor
            // given upright signs.
            const Expected expected(passage.lines);
            EXPECT_EQ(chapter.Name(), passage.name);
            EXPECT_THAT(
                ChapterRead(chapter),
                ElementsAre(fmt::format("chapter {} cut at \n {}", expected.text, expected.cuts)));
            stops[passage.name] = expected.names;
        }
    }
    EXPECT_EQ(stops.size(), chapters.size());
    EXPECT_THAT(ChapterRead(*chapters.at(0)).at(0), HasSubstr("不是医疗建议"));

    for (const Meridian& meridian : kMeridians) {
        // A meridian without a chapter of its own name gets an empty list here and so fails on the
        // count.
        EXPECT_EQ(std::ssize(stops[std::string(meridian.name)]), meridian.points) << meridian.name;
    }
    for (const Acupoint& point : m_points) {
        // Ordinals start at 1, hence the subtraction. The chapter may call the point by its name
        // or by one of its aliases.
        const std::string& stop = stops[std::string(point.meridian->name)].at(point.ordinal - 1);
        EXPECT_TRUE(stop == point.name || std::ranges::count(point.aliases, stop) > 0)
            << stop << " stands for " << point.number;
    }
}

TEST_F(ShippedBook, TheFiveTransportSetsGiveEachMeridiansFivePointsInOrderWithTheirPhases) {
    std::map<std::string, const Acupoint*> by_name;
    std::set<std::string> transport;
    for (const Acupoint& point : m_points) {
        // The pointers refer to elements of m_points, which stays unchanged for the whole test.
        by_name[point.name] = &point;
        // A category can hold several parts: "井穴，属木" splits into "井穴", which counts here, and
        // "属木", which does not.
        for (const std::string& kind : engine::Split(point.category, "，")) {
            if (std::set<std::string>{"井穴", "荥穴", "输穴", "经穴", "合穴"}.contains(kind)) {
                transport.insert(point.name);
            }
        }
    }
    ASSERT_EQ(transport.size(), 60u);

    std::set<std::string> marked;
    for (const Section& section : m_source) {
        for (const Passage& passage : section.passages) {
            if (passage.kind != Passage::Kind::Set || !passage.name.ends_with("五输")) continue;
            // The heading gives the phases in order: 井木荥火输土经金合水.
            std::string heading;
            for (const Atom& atom : passage.lines.at(0)) heading += atom.text;
            // UTF-32 makes one character one element, so the ten that follow the first space are
            // five pairs of a kind and its phase.
            const std::u32string phases = engine::ToUtf32(heading.substr(heading.find(' ') + 1));
            ASSERT_EQ(phases.size(), 10u) << heading;
            for (const Line& line : passage.lines) {
                std::vector<std::string> names;
                for (const Atom& atom : line) {
                    if (atom.indexed) names.push_back(atom.text);
                }
                // Lines that mark no point, such as a bare heading, have nothing to check.
                if (names.empty()) continue;
                ASSERT_EQ(names.size(), 5u) << heading;
                for (std::size_t i = 0; i < names.size(); ++i) {
                    const Acupoint& point = *by_name.at(names[i]);
                    EXPECT_EQ(point.meridian, by_name.at(names[0])->meridian) << names[i];
                    // The i-th point takes the i-th pair: for i = 2 the pair is 输 and 土, so its
                    // category must contain "输穴，属土".
                    EXPECT_THAT(point.category,
                                HasSubstr(engine::ToUtf8(phases.substr(2 * i, 1)) + "穴，属" +
                                          engine::ToUtf8(phases.substr(2 * i + 1, 1))))
                        << names[i];
                    EXPECT_TRUE(marked.insert(names[i]).second) << names[i] << " twice";
                }
            }
        }
    }
    // Together with the check for repeats, this shows that the book's sets name each of the 60
    // points exactly once and no others.
    EXPECT_EQ(marked, transport);
}

}  // namespace
}  // namespace atlas::content
