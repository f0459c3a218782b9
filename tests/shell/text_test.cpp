/*
 * Checks line wrapping, searches in UTF-8 bytes and the parsing of vectors from text. Most tests
 * are tables of cases in which one wrong index or line feed is enough to fail. Positions in the
 * wrapping tests count UTF-16 units, those in the byte searches count bytes, where one ideograph
 * takes three.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/maths.h"
#include "engine/core/text.h"
#include "shell/text/byte_search.h"
#include "shell/text/text_layout.h"
#include "shell/text/vector_text.h"

namespace atlas::Utility {
namespace {

WordCutList Words(std::initializer_list<engine::IVec2> offsets_and_lengths) {
    auto words = std::make_shared<WordCuts>();
    for (const engine::IVec2 w : offsets_and_lengths) {
        // The text stays empty because only position and length matter here. The offset counts
        // from the end of the previous word.
        words->push_back(std::make_shared<WordCut>(u"", w.x, w.y, WordCut::COMMON));
    }
    return words;
}

TEST(TextLayout, ConstrainStringCountsIdeographsDouble) {
    struct Case {
        const char* text;
        int width;
        const char* wrapped;
    };
    // An ideograph counts two and a letter one, against twice the width. For "abc一d" at width 2
    // the limit is 4, and 3 + 2 exceeds it, so the break falls before 一. U+9FBB still counts two
    // but U+9FBC one, a surrogate pair stays whole, and width 0 means no wrapping.
    for (const Case& c :
         {Case{"一二三四", 3, "一二三\n四"}, Case{"一二\n三四五", 3, "一二\n三四五"},
          Case{"abc一d", 2, "abc\n一d"}, Case{"\u9FBB\u9FBC\u9FBC", 1, "\u9FBB\n\u9FBC\u9FBC"},
          Case{"a𠮷", 1, "a\n𠮷"}, Case{"一二", 0, "一二"}}) {
        EXPECT_EQ(engine::ToUtf8(ConstrainString(engine::ToUtf16(c.text), c.width)), c.wrapped);
    }
}

TEST(TextLayout, LineConstrainKeepsTheLastFeedOnlyAtTheLimit) {
    struct Case {
        const char* text;
        int width, lines;
        const char *plain, *with_words;
    };
    // Zero lines means no limit and zero width no wrapping. The two overloads differ on "abcdef"
    // at 3 by 2, where the one with words drops the last feed. A surrogate pair counts as two
    // units, so it no longer fits after "ab" at width 3, yet it is never split, even at width 1.
    for (const Case& c :
         {Case{"abcdefg", 3, 0, "abc\ndef\ng", "abc\ndef\ng"},
          Case{"abcdefg", 3, 2, "abc\ndef\n", "abc\ndef\n"},
          Case{"abcdef", 3, 2, "abc\ndef\n", "abc\ndef"}, Case{"a\n\nb", 3, 2, "a\n\n", "a\n\n"},
          Case{"a\n", 3, 0, "a\n", "a\n"}, Case{"", 3, 0, "", ""},
          Case{"abcd", 0, 1, "abcd", "abcd"}, Case{"ab𠮷c", 3, 0, "ab\n𠮷c", "ab\n𠮷c"},
          Case{"𠮷𠮷", 1, 0, "𠮷\n𠮷", "𠮷\n𠮷"}}) {
        EXPECT_EQ(engine::ToUtf8(LineConstrain(engine::ToUtf16(c.text), c.width, c.lines)),
                  c.plain);
        // The null list selects the overload that takes words and must be accepted by it.
        EXPECT_EQ(engine::ToUtf8(LineConstrain(engine::ToUtf16(c.text), c.width, c.lines, nullptr)),
                  c.with_words);
    }
}

TEST(TextLayout, WordsStillCoverTheirTextAfterWrapping) {
    const WordCutList words = Words({{2, 3}, {0, 1}, {0, 1}, {6, 2}});
    // The text becomes "..A|BCD|E..|...|FG", with | for a feed. The list is adjusted to match: the
    // first word grows from 3 to 4 units because a feed now lies inside it, and the offset of FG
    // goes from 6 to 7.
    const std::u16string wrapped = LineConstrain(u"..ABCDE..\n...FG", 3, 0, words);
    std::vector<std::string> covered;
    for (int i = 0, start = 0, end = 0; RetrieveWord(words, i, start, end); ++i) {
        covered.push_back(engine::ToUtf8(wrapped.substr(start, end - start)));
    }
    EXPECT_EQ(covered, (std::vector<std::string>{"A\nBC", "D", "E", "FG"}));
}

TEST(TextLayout, StringRemoveTakesTheWidestSpan) {
    // The cut runs from the first opening mark to the last closing one, so the c between the pairs
    // goes too. When the last closing mark comes before the first opening one, the text is left
    // alone; when one kind is missing, the call throws.
    EXPECT_EQ(engine::ToUtf8(StringRemove(u"a(b)c(d)e", u'(', u')')), "ae");
    EXPECT_EQ(engine::ToUtf8(StringRemove(u"a)(b", u'(', u')')), "a)(b");
    EXPECT_THROW(StringRemove(u"ab)", u'(', u')'), std::out_of_range);
    EXPECT_THROW(StringRemove(u"a(b", u'(', u')'), std::out_of_range);
}

TEST(ByteSearch, StreamsAndBuffersFindTheSameHits) {
    struct Case {
        // Bytes can be made from a string or from a stream, so one function pointer serves both.
        int (*search)(const Bytes&, int, std::u16string_view, int);
        std::string data;
        int from;
        const char16_t* sought;
        int nums, index;
    };
    const std::string far = "。" + std::string(700, 'x') + "。";
    // Backward searches give the end of the hit, forward ones its start. In "甲。乙。丙" the marks fill
    // bytes 3 to 5 and 9 to 11, so from 15 the first hit gives 12 and the second 6. From 11 the
    // later mark is not complete and is passed over. Too few hits give 0 backward and the length
    // forward. Pattern hits do not overlap: "aa" twice back from 5 in "aaaaa" gives 3, not 4.
    for (const Case& c : {Case{GetIndexBeforeWords, "甲。乙。丙", 15, u"。", 1, 12},
                          Case{GetIndexBeforeWords, "甲。乙。丙", 15, u"，。", 2, 6},
                          Case{GetIndexBeforeWords, "甲。乙。丙", 15, u"。", 3, 0},
                          Case{GetIndexBeforeWords, "甲。乙。丙", 11, u"。", 1, 6},
                          Case{GetIndexBeforeWords, "a;;b", 4, u";", 2, 2},
                          Case{GetIndexBeforeWords, far, 703, u"。", 1, 3},
                          Case{GetIndexByWordsAfterwards, "甲。。", 0, u"。", 2, 6},
                          Case{GetIndexByWordsAfterwards, "。甲;", 1, u"。;", 1, 6},
                          Case{GetIndexByWordsAfterwards, "甲乙", 0, u"。", 1, 6},
                          Case{GetIndexByWordsAfterwards, far, 3, u"。", 1, 703},
                          Case{GetPatternIndexForwards, "abcabc", 6, u"bc", 2, 3},
                          Case{GetPatternIndexForwards, "aaaaa", 5, u"aa", 2, 3},
                          Case{GetPatternIndexForwards, "bcabc", 4, u"abc", 1, 0},
                          Case{GetPatternIndexAfterwards, "abcabc", 0, u"bc", 2, 4},
                          Case{GetPatternIndexAfterwards, "aaaaa", 0, u"aa", 3, 5},
                          Case{GetPatternIndexAfterwards, "abc", 9, u"b", 1, 9}}) {
        std::istringstream stream(c.data);
        EXPECT_EQ(c.search(c.data, c.from, c.sought, c.nums), c.index) << c.data;
        EXPECT_EQ(c.search(stream, c.from, c.sought, c.nums), c.index) << c.data;
    }
}

TEST(ByteSearch, CutsLeaveTheHitOut) {
    const std::string run(300, 'x');
    // 乙 starts at byte 6, the run at 9, the line break at 309 and 丙 at 311, and the book ends at
    // 314.
    std::istringstream book("甲。乙" + run + "\r\n丙");
    EXPECT_EQ(engine::ToUtf8(GetStringByWordsBefore(book, 9, u"。", 1)), "乙");
    EXPECT_EQ(engine::ToUtf8(GetStringByWordsAfter(book, 0, u"。", 1)), "甲");
    EXPECT_EQ(engine::ToUtf8(GetStringByPatternForwards(book, 314, u"\r\n", 1)), "丙");
    EXPECT_EQ(engine::ToUtf8(GetStringByPatternAfterwards(book, 6, u"\r\n", 1)), "乙" + run);
    // An end beyond the book is cut to its length, whereas an end before the start throws.
    EXPECT_EQ(engine::ToUtf8(ReadString(book, 311, 999)), "丙");
    EXPECT_THROW(ReadString(book, 5, 4), std::out_of_range);
    EXPECT_THROW(GetPatternIndexAfterwards(book, 0, u"", 1), std::out_of_range);
}

TEST(ByteSearch, AFailedReadThrowsAndLeavesNoStaleBytes) {
    std::istringstream stream(std::string(1000, 'a'));
    BinaryReaderProvider provider(stream);
    EXPECT_EQ(provider.Item(0), 'a');
    EXPECT_THROW(provider.Item(1000), std::out_of_range);
    // The stream shrinks beneath the provider, so byte 500 no longer exists although the provider
    // still counts on it.
    stream.str("short");
    EXPECT_THROW(provider.Item(500), std::ios_base::failure);
    // Asked twice, because a failed read that marked its buffer as filled would answer the second
    // time with old bytes.
    EXPECT_THROW(provider.Item(500), std::ios_base::failure);
}

TEST(ByteSearch, ReadsThePreviousLineButNeverTheFirst) {
    std::istringstream lines("一\r\n二\r\n三\r\n");
    std::int64_t start = 0;
    // 10 is where 三 starts, so the line before it is 二, at byte 5. From 5 just the first line is
    // left, which is not returned, and start becomes -1.
    EXPECT_EQ(engine::ToUtf8(ReadLineBackward(lines, 10, start).value()), "二");
    EXPECT_EQ(start, 5);
    EXPECT_FALSE(ReadLineBackward(lines, 5, start));
    EXPECT_EQ(start, -1);
}

TEST(VectorText, BadPiecesAreZeroAndMissingOnesAnError) {
    EXPECT_EQ(ParseVector3("(1.5, x, -2)"), engine::Vec3(1.5f, 0, -2));
    // The text puts w last while the constructor takes it first.
    EXPECT_EQ(ParseQuaternion("(1, 2, 3, 4)"), engine::Quat(4, 1, 2, 3));
    EXPECT_THROW(ParseQuaternion("(1, 2, 3)"), std::out_of_range);
    EXPECT_THROW(ParseVector3(""), std::out_of_range);
}

}  // namespace
}  // namespace atlas::Utility
