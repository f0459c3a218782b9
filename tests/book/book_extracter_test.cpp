/*
 * Opens small generated books and checks what the extracter and the sentence readers return for a
 * word, a byte range or a page, and how opening and closing behave. Expected strings carry
 * brackets around words, and Marked puts the same brackets into a result from its word cuts, so
 * one comparison covers both text and positions. Word lookups change the extracter's remembered
 * occurrences, which the label and page calls then use. The last tests open books with missing,
 * malformed or randomly changed files and expect exceptions.
 */
#include <gmock/gmock.h>

#include "book/book_fixture.h"
#include "book/library/book_format_error.h"
#include "book/library/sentence_readers.h"
#include "book/library/sentence_with_word_cut.h"
#include "support/mutate.h"

namespace atlas {
namespace {

using testing::ElementsAre;

// The second character takes two UTF-16 units and four UTF-8 bytes, so a mix-up of characters,
// units and bytes shifts each word after it. The second paragraph starts with a wide and a plain
// space, which reads are expected to trim.
const std::string kText =
    "序𠀀，[太渊]主{咳}。\n\n　 治{头痛}：[合谷]、a[列缺]；又[足三里]。再[合谷]。\n\n末取[委中]也";

using Extracter = BookTest;

TEST_F(Extracter, MapsAWordToItsOccurrencesAndTheirLines) {
    BookFiles files(kText);
    // The second line has a class that is no number and one field too many; the extra field is
    // ignored and the class matters only when a read builds word cuts.
    files.keys = "ab:0,2,0,2,1,label\r\n合谷:3,5,3,9,x,手,extra\r\nab:6,8,10,12,0,\r\n";
    BookExtracter& text = Open(files);

    // The fifth value is the byte offset of the line in the key file: the first line takes 18
    // bytes plus CR LF, so this one starts at 20, and its own 28 bytes put the next at 48.
    EXPECT_THAT(*text.QueryAndRemember(u"合谷"), ElementsAre(KeyPoint{3, 5, 3, 9, 20, "手"}));
    EXPECT_THAT(*text.QueryAndRemember(u"ab"),
                ElementsAre(KeyPoint{0, 2, 0, 2, 0, "label"}, KeyPoint{6, 8, 10, 12, 48, ""}));
    // Labels come from the last remembered word, here the two occurrences of "ab"; index 2 is past
    // them.
    EXPECT_THAT(*text.GetAffiliatedKeywords(), ElementsAre("label", ""));
    EXPECT_EQ(text.GetAffiliatedKeyword(0), "label");
    EXPECT_EQ(text.GetAffiliatedKeyword(2), std::nullopt);

    // A failed lookup also forgets the previous word, so the calls below find nothing.
    EXPECT_EQ(text.QueryAndRemember(u"太渊"), nullptr);
    EXPECT_EQ(text.CurrentKeyPoints(), nullptr);
    EXPECT_EQ(text.GetAffiliatedKeywords(), std::nullopt);
    EXPECT_EQ(text.QueryAndRemember(std::nullopt), nullptr);

    WordCutList words;
    EXPECT_THROW(text.ReadByIndex(Occurrence(u"合谷"), u"。", 1, words), std::invalid_argument)
        << "a bad class fails only the reads that need it";
}

TEST_F(Extracter, ReadsAroundAnOccurrenceWithEveryWordInItsPlace) {
    const BookExtracter& text = Open(BookFiles(kText));
    struct Case {
        std::u16string word, bound;
        int num;
        bool pattern;
        std::string read;
    };
    // ReadByIndex takes any character of the bound as a stop and counts num stops on each side.
    // With 2 stops around 列缺, the left side passes 、 and ends at ：, the right side passes ； and
    // ends at 。, and the outer stops are left out. The text's ends also stop a read, and num 0
    // gives the whole text. ReadByIndexPattern takes the bound as one string, so "。；", which never
    // occurs in that order, gives the whole text too.
    for (const Case& c : {
             Case{u"合谷", u"。", 1, false, "治{头痛}：[合谷]、a[列缺]；又[足三里]"},
             Case{u"足三里", u"。", 1, false, "治{头痛}：[合谷]、a[列缺]；又[足三里]"},
             Case{u"头痛", u"。；", 1, false, "治{头痛}：[合谷]、a[列缺]"},
             Case{u"列缺", u"：、；。", 2, false, "[合谷]、a[列缺]；又[足三里]"},
             Case{u"咳", u"。", 1, false, "序𠀀，[太渊]主{咳}"},
             Case{u"太渊", u"。", 1, false, "序𠀀，[太渊]主{咳}"},
             Case{u"委中", u"。", 1, false, "末取[委中]也"},
             Case{u"列缺", u"。", 0, false, kText},
             Case{u"列缺", u"\n\n", 1, true, "治{头痛}：[合谷]、a[列缺]；又[足三里]。再[合谷]。"},
             Case{u"列缺", u"。；", 1, true, kText},
         }) {
        const KeyPoint point = Occurrence(c.word);
        WordCutList words;
        const auto read = c.pattern ? text.ReadByIndexPattern(point, c.bound, c.num, words)
                                    : text.ReadByIndex(point, c.bound, c.num, words);
        EXPECT_EQ(Marked(read, words), c.read);
        // The overload without word cuts must give the same text.
        EXPECT_EQ(read, c.pattern ? text.ReadByIndexPattern(point, c.bound, c.num)
                                  : text.ReadByIndex(point, c.bound, c.num));
    }
}

TEST_F(Extracter, ReadsARangeAndFindsItsWordsFromAnyOneOfThem) {
    const BookFiles files(kText);
    const BookExtracter& text = Open(files);
    struct Case {
        std::string range, read;
    };
    // A word counts only if the range holds it whole: the first range ends inside 列缺, so 列 stays
    // unmarked.
    for (const Case& c : {
             Case{"\n\n　 治头痛：合谷、a列", "治{头痛}：[合谷]、a列"},
             Case{"。再合谷。", "。再[合谷]。"},
             Case{"又足三里。", "又[足三里]。"},
             Case{"足三里。再合谷", "[足三里]。再[合谷]"},
             Case{"末取委中", "末取委中 (no words)"},
             Case{"主咳。\n", "主咳。 (no words)"},
         }) {
        // Addresses are byte offsets, which is what find and size give on the UTF-8 text.
        const int start = static_cast<int>(files.text.find(c.range));
        // Starting from an empty list and not from null shows that a read without words sets the
        // list to null itself.
        WordCutList words = std::make_shared<WordCuts>();
        const auto read = text.ReadSentenceByAddr(start, start + c.range.size(), words);
        EXPECT_EQ(Marked(read, words), c.read);
    }

    WordCutList words;
    // An end past the text is cut to its length, a start past it gives an empty string, and an end
    // before the start throws.
    const auto whole = text.ReadSentenceByAddr(0, INT_MAX, words);
    EXPECT_EQ(Marked(whole, words), kText);
    EXPECT_EQ(text.ReadSentenceByAddr(9000, 9001, words), u"");
    EXPECT_THROW(text.ReadSentenceByAddr(9, 3, words), BookFormatError);
}

TEST_F(Extracter, APageIsASentenceAndTheNextOne) {
    BookExtracter& text = Open(BookFiles(kText));
    EXPECT_EQ(text.ReadOnePage(u"合谷"), u"治头痛：合谷、a列缺；又足三里。再合谷。");
    // The index picks from the occurrences remembered by the call above: 1 is the second 合谷, whose
    // next sentence lies across the paragraph break, and 2 is out of range.
    EXPECT_EQ(std::as_const(text).ReadOnePage(1), u"再合谷。\n\n末取委中也");
    EXPECT_EQ(std::as_const(text).ReadOnePage(2), std::nullopt);
    EXPECT_EQ(text.ReadOnePage(u"无"), std::nullopt);
}

using Readers = BookTest;

TEST_F(Readers, TheChapterReaderWrapsEverythingButAReadByAddress) {
    std::string long_line = "[合谷]";
    // With the two characters of the word this makes 300, which would need 14 lines of 23.
    for (int i = 0; i < 298; ++i) long_line += "字";
    const BookFiles files(long_line +
                          "。短短短短短短短短短短短短短短短短短短短短短短[列缺]在[太渊]上");
    SentenceReader reader(23, 8, Open(files));

    const auto cut_short = reader.ReadSentence(Occurrence(u"合谷"), u"。", 1);
    // Eight lines remain, each of 23 characters and a line break; the rest is dropped.
    EXPECT_EQ(cut_short.size(), 8u * 24);
    EXPECT_EQ(cut_short.back(), u'\n');
    EXPECT_EQ(reader.ReadSentenceByPattern(Occurrence(u"合谷"), u"。", 1), cut_short);

    WordCutList words;
    const auto wrapped = reader.ReadSentence(Occurrence(u"太渊"), u"。", 1, words);
    // The break falls after 22 characters and 列, inside the word, so the word's cut must grow by
    // one to take in the line break.
    EXPECT_EQ(Marked(wrapped, words),
              "短短短短短短短短短短短短短短短短短短短短短短[列\n缺]在[太渊]上");

    // 300 characters of three bytes each are exactly 900 bytes, and they come back without line
    // breaks.
    const auto whole = reader.ReadSentenceByAddr(0, 900, words);
    EXPECT_EQ(Marked(whole, words), long_line);
}

TEST_F(Readers, TheVerticalReaderTurnsPunctuationAndWrapsEveryRead) {
    const BookFiles files("取[合谷]，[列缺]（左）。\n灸之");
    SentenceVeticalTextReader reader(u"，。（）", u"︐︒︵︶", 4, 8, Open(files));
    // Four characters fill a line, and a line break already in the text starts the count again, so
    // "︶︒" stays a short line.
    const std::string expected = "取[合谷]︐\n[列缺]︵左\n︶︒\n灸之";

    WordCutList words;
    // Neither this pattern nor the "！" below occurs in the text, so both reads cover all of it,
    // like the read by address.
    auto read = reader.ReadSentenceByPattern(Occurrence(u"列缺"), u"\n\n", 1, words);
    EXPECT_EQ(Marked(read, words), expected);
    EXPECT_EQ(reader.ReadSentence(Occurrence(u"列缺"), u"！", 1), read);
    read = reader.ReadSentenceByAddr(0, files.text.size(), words);
    EXPECT_EQ(Marked(read, words), expected);

    // The two punctuation strings pair up by position and must have equal length.
    EXPECT_THROW(SentenceVeticalTextReader(u"，。", u"︐", 4, 8, nullptr), std::invalid_argument);
}

TEST_F(Readers, ASentenceRebasesACopyOfItsFirstWord) {
    const auto bound = [&](int off, engine::SceneObject& object) {
        auto word = std::make_shared<SceneObjectWord>(WordCut(u"穴", off, 1, WordCut::XUE_WEI));
        word->SetObj(object);
        return word;
    };
    engine::SceneObject& other = engine::SceneObject::Create("other");
    const WordCuts words = {bound(5, host), std::make_shared<WordCut>(u"痛", 1, 1, WordCut::Sick),
                            bound(0, other)};

    // The sentence starts 2 characters into the text the offsets refer to, so the first word moves
    // from 5 to 3. Later offsets count from the end of the word before and stay as they are.
    SentenceWithWordCut sentence(u"一二三穴而痛穴", 2);
    for (const auto& word : words) word->GiveTo(sentence);
    EXPECT_EQ(Marked(sentence.Sentence(), std::make_shared<WordCuts>(sentence.WordCuts())),
              "一二三[穴]而{痛}[穴]");
    // The word itself keeps its 5, because the sentence changes a copy.
    EXPECT_EQ(words[0]->OFF_TO_PREV(), 5);
    EXPECT_THAT(sentence.Objects(), ElementsAre(engine::Ref<engine::SceneObject>(host),
                                                engine::Ref<engine::SceneObject>(other)));
}

using Opening = BookTest;

TEST_F(Opening, TakesFramesAndClosingFreesTheWordMap) {
    const auto opening = BeginOpening(BookFiles(kText));
    EXPECT_FALSE(book->Inited());
    EXPECT_TRUE(Await(opening));
    EXPECT_TRUE(book->Inited());
    EXPECT_EQ(book->GetChapters().at(0)->Name(), "节1");
    EXPECT_TRUE(book->GetPreExeChapters().empty());

    SentenceReader reader(23, 8, book->Extracter());
    // The occurrence has to be fetched while the book is open, since the lookup goes through its
    // extracter.
    const KeyPoint point = Occurrence(u"合谷");
    book->Destroy();
    // A second Destroy must do no harm.
    book->Destroy();
    Frames();
    EXPECT_FALSE(host.GetComponent<BookExtracter>());
    // The reader still refers to the closed book's extracter and must throw when used.
    EXPECT_ANY_THROW(reader.ReadSentence(point, u"。", 1));
}

TEST_F(Opening, FailsQuietlyIfTheBookIsClosedMeanwhile) {
    // The host goes in the last round because the first still needs it to open a book.
    for (const bool host_goes : {false, true}) {
        const auto opening = BeginOpening(BookFiles(kText));
        host_goes ? engine::DestroyNow(host) : book->Destroy();
        // Dropping the test's own reference leaves the pending opening to end by itself; it must
        // report an error and not hang.
        book = nullptr;
        EXPECT_THROW(Await(opening), std::runtime_error);
    }
}

TEST_F(Opening, FailsWithTheReasonIfAFileIsMissingOrDoesNotParse) {
    struct Case {
        std::string BookFiles::*file;
        std::string contents, reason;
    };
    // A blank line counts as a line with too few fields, and 4000000000 is a number too large for
    // an int.
    for (const Case& c : {
             Case{&BookFiles::keys, "合谷:1,2,3,4,1\r\n", "too few fields"},
             Case{&BookFiles::keys, "合谷,1,2,3,4,1,x\r\n", "too few fields"},
             Case{&BookFiles::keys, "a:1,2,3,4,1,x\r\n\r\n", "too few fields"},
             Case{&BookFiles::keys, "合谷:1,2,3,4000000000,1,x\r\n", "no number"},
             Case{&BookFiles::tree, "<Root><a></Root>", "the knowledge tree"},
             Case{&BookFiles::scripts, "", "the chapter-script list"},
         }) {
        BookFiles files(kText);
        files.*c.file = c.contents;
        EXPECT_THAT([&] { Open(files); },
                    testing::ThrowsMessage<BookFormatError>(testing::AllOf(
                        testing::StartsWith(folder.string()), testing::HasSubstr(c.reason))));
    }

    for (const char* missing : {"test_key.txt", "test.xml", "test.scripts.xml"}) {
        // Writing the full set first restores the file removed in the round before, so just one is
        // missing each time.
        BookFiles(kText).WriteTo(folder, "test");
        std::filesystem::remove(folder / missing);
        EXPECT_THROW(Await(book->Init(host)), engine::FileError) << missing;
    }
    book->Destroy();
    Frames();
    EXPECT_FALSE(host.GetComponent<BookExtracter>());
}

TEST_F(Opening, ADamagedBookGivesErrorsAndNeverACrash) {
    // The fixed seed makes a failing round repeat exactly.
    std::mt19937 random(361);
    int read = 0, failed = 0;
    for (int round = 0; round < 300; ++round) {
        BookFiles files(kText);
        std::string& file =
            *std::array{&files.text, &files.keys, &files.keys, &files.tree}[round % 4];
        file = Mutated(file, random);
        // Round 0 also tries key lines that end in a bare line feed.
        if (round == 0) files.keys = engine::ReplaceAll(files.keys, "\r\n", "\n");
        try {
            SentenceVeticalTextReader reader(u"。", u"︒", 5, 8, Open(files));
            WordCutList words;
            reader.ReadSentenceByAddr(0, 200, words);
            for (const char16_t* word : {u"太渊", u"合谷", u"委中"}) {
                const auto* points = book->Extracter()->QueryAndRemember(word);
                if (!points) continue;
                std::string label;
                book->KnowledgeClass().IsNeeded(points->back(), label);
                reader.ReadSentence(points->back(), u"。", 1, words);
            }
            ++read;
        } catch (const std::exception&) {
            ++failed;
        }
    }
    // Both outcomes must occur, or the changes would be too weak or too strong to test anything.
    EXPECT_GT(read, 0);
    EXPECT_GT(failed, 0);
}

}  // namespace
}  // namespace atlas
