/*
 * Feeds knowledge trees and chapter-script lists as XML strings to BookKnowledgeClass and checks
 * the chapters, need flags, paths and script names it derives. Chapters come from joining the ids
 * of the script list with the tree's seq_id values, while an occurrence finds its node by label
 * and byte range and takes missing values from the nodes above. Malformed script lists must throw,
 * whereas an odd tree node is skipped with a log entry.
 */
#include "book/library/book_knowledge_class.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "book/library/book_format_error.h"
#include "engine/core/log.h"

namespace atlas {
namespace {

using testing::ElementsAre;

constexpr char kNoScripts[] = "<scripts/>";

// Gives one line per chapter as sequence|file|name|start-end, with "none" for a chapter that
// matched no node.
std::vector<std::string> Described(const ChapterScripts& chapters) {
    std::vector<std::string> lines;
    for (const auto& c : chapters) {
        lines.push_back(fmt::format("{}|{}|{}|{}-{}", c->Seq(), c->File(),
                                    c->Name().value_or("none"), c->Start(), c->End()));
    }
    return lines;
}

TEST(BookKnowledge, ChaptersComeInListOrderAndTakeTheirNodesRange) {
    // The capture has to exist before the book, which logs the skipped nodes while it is being
    // built.
    engine::LogCapture log;
    const BookKnowledgeClass book(
        R"(<Root><!-- a note -->
             <a name="outer" seq_id="2" start="0" end="5000000000">
               <b name="inner" seq_id="2" start="1" end="2"/>
             </a>
             <c name="bad" seq_id="1" start="7" end="x" need="true"/>
             <d name="later" seq_id="9" start="3" end="4"/>
           </Root>)",
        R"(<any>
             <ChapterScripts><e file="replaced" id="9"/></ChapterScripts>
             <PreExeScripts><e file="pre" id="9"/></PreExeScripts>
             <ChapterScripts><e file="f" id="2  1"/><e file="g" id="3"/></ChapterScripts>
           </any>)");

    // The second ChapterScripts list replaces the first. Its ids are split at single spaces, so
    // the double space in "2  1" yields an empty id and a chapter without a node. Two nodes have
    // number 2 and the first in the document, the outer one, wins. An end that is no number
    // becomes 0, and 5000000000 shows that ranges go beyond 32 bits.
    EXPECT_THAT(
        Described(book.GetChapterScripts()),
        ElementsAre("2|f|outer|0-5000000000", "|f|none|0-0", "1|f|bad|7-0", "3|g|none|0-0"));
    EXPECT_THAT(Described(book.GetPreExeChapterScripts()), ElementsAre("9|pre|later|3-4"));
    // The node with the unreadable end still serves as a chapter but no longer answers for its
    // label, despite need="true".
    EXPECT_FALSE(book.IsNeeded({.knowledge_label = "bad"}));
    EXPECT_EQ(log.Count("skipped"), 4) << "the comment, the bad node, Root and the document";
}

TEST(BookKnowledge, ABadChapterListStopsTheBookFromOpening) {
    for (const auto& [list, reason] : std::vector<std::pair<std::string, std::string>>{
             {"<s><!-- note --></s>", "undefined xmlnode#comment"},
             {"<s><Chapters/></s>", "undefined xmlnodeChapters"},
             {"<s>words</s>", "undefined xmlnode#text"},
             {"<s><ChapterScripts><e id='1'/></ChapterScripts></s>", "has no file"},
             {"<s><PreExeScripts><e file='f'/></PreExeScripts></s>", "has no id"},
             {"<s><ChapterScripts><e file='f' id='1 2 1'/></ChapterScripts></s>", "\"1\" twice"},
             {"<s/><s/>", "more than one root"},
         }) {
        // A plain reference is captured below because not every compiler lets a lambda capture a
        // structured binding.
        const std::string& xml = list;
        EXPECT_THAT([&] { BookKnowledgeClass("<Root/>", xml); },
                    testing::ThrowsMessage<BookFormatError>(testing::HasSubstr(reason)));
    }
}

TEST(BookKnowledge, AnOccurrenceInheritsNeedLabelAndScriptFromAbove) {
    const BookKnowledgeClass book(
        R"(<top name="above" seq_id="0">
             <Root name="root" seq_id="0">
               <n name="a" seq_id="1" need="true" script="a.s">
                 <n name="b" seq_id="2" script="">
                   <n name="c" seq_id="3" script="c.s"/>
                   <n name="x" seq_id="4" start="100" end="200"/>
                 </n>
               </n>
               <n name="x" seq_id="5" start="100" end="400" need="True"/>
               <nameless need="true" script="n.s"><n name="d" seq_id="6"/></nameless>
               <n name="unnumbered"><n name="e" seq_id="7" need="true"/></n>
             </Root>
             <wrap need="true"><Root><n name="f" seq_id="8"/></Root></wrap>
           </top>)",
        kNoScripts);

    struct Case {
        std::string label;
        int byte_start;
        bool needed;
        std::string path;
        std::optional<std::string> script;
    };
    // An empty script attribute inherits like a missing one, so b gets a.s. An occurrence must lie
    // wholly inside a node's range: 194 to 200 fits the inner x, 195 to 201 falls to the outer
    // one, and 50 fits neither. The outer x is not needed because "True" is not "true". An element
    // without a name adds nothing to the path but passes its script down, and one without a seq_id
    // adds its name but cannot be found itself.
    for (const Case& c : {
             Case{"c", 0, true, "a.b.c", "c.s"},
             Case{"b", 0, true, "a.b", "a.s"},
             Case{"x", 194, true, "a.b.x", "a.s"},
             Case{"x", 195, false, "x", {}},
             Case{"x", 50, false, "", {}},
             Case{"d", 0, false, "d", "n.s"},
             Case{"e", 0, true, "unnumbered.e", {}},
             Case{"unnumbered", 0, false, "", {}},
             Case{"f", 0, true, "f", {}},
         }) {
        SCOPED_TRACE(fmt::format("{} at {}", c.label, c.byte_start));
        // Six bytes is the length of a word of two Chinese characters.
        const KeyPoint point{
            .byte_start = c.byte_start, .byte_end = c.byte_start + 6, .knowledge_label = c.label};
        // The old values must be overwritten even if no node is found.
        std::string path = "stale";
        EXPECT_EQ(book.IsNeeded(point, path), c.needed);
        EXPECT_EQ(path, c.path);

        std::optional<std::string> script = "stale", binary = "stale";
        book.GetScriptFileName(point, script, binary);
        EXPECT_EQ(script, c.script);
        // The binary's name is the script's with ".bin" added, and is absent when there is no
        // script.
        EXPECT_EQ(binary, c.script ? std::optional(*c.script + ".bin") : std::nullopt);
    }
}

TEST(BookKnowledge, ADeepTreeDoesNotOverflowTheStack) {
    // One stack frame per level would run out at this depth. The leaf also has to fetch its need
    // flag from Root through all the levels, and the finished tree has to be destroyed.
    constexpr int kDepth = 100'000;
    std::string tree = "<Root need='true'>";
    for (int i = 0; i < kDepth; ++i) tree += "<n name='n' seq_id='1'>";
    tree += "<n name='leaf' seq_id='2'/>";
    for (int i = 0; i < kDepth; ++i) tree += "</n>";
    EXPECT_TRUE(
        BookKnowledgeClass(tree + "</Root>", kNoScripts).IsNeeded({.knowledge_label = "leaf"}));
}

}  // namespace
}  // namespace atlas
