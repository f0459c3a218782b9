/*
 * Follows a script from text to program: Token cuts it into symbols, Parser pulls them from that
 * Token and builds a tree, and the tree is then compiled or described in words. Failures surface
 * differently by entry point: a single rule throws BookException, Paragram() returns false and
 * logs the trace, and CompileScript throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "script/compiler/book_exception.h"
#include "script/compiler/compile_script.h"
#include "script/compiler/parser.h"
#include "script/functions/knowledge_parse_commander_compiler.h"

namespace atlas::book_reader {
namespace {

using testing::ElementsAre;

// The instruction set supplies the reserved names, which decide that "mu" is a function while a
// word such as "key2" is unknown.
Token Lexer(std::u16string text) {
    return Token(std::move(text), KnowledgeParseCommanderCompiler());
}

std::u16string Repeated(std::u16string_view piece, int times) {
    std::u16string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(Lexer, CutsAScriptIntoSymbols) {
    using Lexed = std::vector<std::pair<int, std::u16string>>;
    struct Case {
        std::u16string text;
        Lexed symbols;
    };
    // A string keeps its quotes and may hold separators and line breaks. Names are case-sensitive,
    // and "12ab" splits into a number and a word. A word, number or unclosed string that runs into
    // the end of the text is dropped, whereas a closed string is kept.
    for (const Case& c : {
             Case{u" \t\r\n", {}},
             Case{u"key = mu(\"。,(\n\", 2);",
                  {{7, u"key"},
                   {8, u"="},
                   {2, u"mu"},
                   {5, u"("},
                   {9, u"\"。,(\n\""},
                   {11, u","},
                   {10, u"2"},
                   {6, u")"},
                   {3, u";"}}},
             Case{u"key2 Key 12ab ", {{-1, u"key2"}, {-1, u"Key"}, {10, u"12"}, {-1, u"ab"}}},
             Case{u"; key", {{3, u";"}}},
             Case{u"; 12", {{3, u";"}}},
             Case{u"; \"open;", {{3, u";"}}},
             Case{u"\"shut\"", {{9, u"\"shut\""}}},
         }) {
        Token token = Lexer(c.text);
        Lexed symbols;
        // Unknown words carry -1 and do not end the loop. Only EOF_ does, and it has no value to
        // dereference.
        for (Symbol s = token.Get(); s.type != Token::EOF_; s = token.Get()) {
            symbols.emplace_back(s.type, *s.value);
        }
        EXPECT_EQ(symbols, c.symbols) << engine::ToUtf8(c.text);
    }
}

TEST(Lexer, KnowsWhereItIsAndStepsOnlyBack) {
    Token token = Lexer(u"\"合\n谷\";\nend;");
    const Symbol first = token.Get();
    token.Get();
    EXPECT_EQ(token.Get().ToString(), "Symbol type:7,value:\"end\",line:1,char_pos:3");

    // Three symbols have been read, so 9 lies ahead and the call changes nothing; only an earlier
    // position is accepted.
    token.SeekBack(9);
    EXPECT_EQ(token.Pos(), 3);
    token.SeekBack(0);
    EXPECT_EQ(token.Get(), first);
    EXPECT_EQ(token.CharPosInLine(), 3) << "the furthest point scanned";

    token.ScanAll();
    EXPECT_EQ(token.Get(), (Symbol{Token::EOF_, std::nullopt, 1, 4}));
    // The four symbols and the EOF_ just read make 5.
    EXPECT_EQ(token.Pos(), 5);
}

// Scanning ends at the plus sign, at character 4, with one symbol accepted. Reading the error does
// not advance the position, so a caller that loops until EOF_ would not get past it.
TEST(Lexer, StandsStillAtAnUnknownCharacter) {
    Token token = Lexer(u"key + 1;");
    token.ScanAll();
    EXPECT_EQ(token.Get().type, Token::ERROR);
    EXPECT_EQ(token.Pos(), 1);
    EXPECT_EQ(token.CharPosInLine(), 4);
}

// Error() gives the same general message for each script, and the actual cause is found only in
// the log. The tree must stay empty even when, as in the first case, a good statement comes before
// the bad one.
TEST(Parser, RefusesABadScriptWholeAndTracesTheCause) {
    struct Case {
        std::u16string text;
        std::string traced;
    };
    // Among the causes are a missing last semicolon, an empty statement, a call without arguments,
    // a trailing comma, a name in the wrong case, a literal on the left of an assignment and a
    // negative number, for which the grammar has no form.
    for (const Case& c : {
             Case{u"key; end = 1 ", "Exp failed:ERROR need eof"},
             Case{u"key;;", " State failed:Need RESERVE_ID 0line ,5 char"},
             Case{u"mu();", "try param->state,param|state failed for StateException"},
             Case{u"mu(1, );", "try param->state,param|state failed for ParamException"},
             Case{u"nothing(1);", "get Namenothing failed"},
             Case{u"\nKey = 1;", "State failed:Need RESERVE_ID 1line ,3 char"},
             Case{u"(key;", "state->(state) failed"},
             Case{u"key = ;", "state->leftstate=state failed by StateException: "},
             Case{u"1 = key;", "state->leftstate=state failed by LeftStateException: "},
             Case{u"key = -1;", "get Num failed"},
             Case{u"key;合谷;", "get String failed"},
             Case{u"mu(1;", "try RightState->function_call failed FuncCallException:"},
         }) {
        SCOPED_TRACE(engine::ToUtf8(c.text));
        engine::LogCapture log;
        Token token = Lexer(c.text);
        Parser parser(token);
        EXPECT_FALSE(parser.Paragram());
        EXPECT_FALSE(parser.GetRoot().m_states);
        EXPECT_EQ(parser.Error(), "ERROR need eof");
        EXPECT_TRUE(log.Contains("Paragram -> Exp() failed"));
        EXPECT_TRUE(log.Contains(c.traced));
    }
}

TEST(Parser, EachRuleSaysWhatItNeeded) {
    // Takes any rule by member pointer, whatever its return type. A rule that does not throw
    // yields "parsed", so an unexpected success shows up as a mismatch of text.
    const auto failure = [](std::u16string text, auto rule) -> std::string {
        Token token = Lexer(std::move(text));
        Parser parser(token);
        try {
            (parser.*rule)(0);
        } catch (const BookException& error) {
            return error.what();
        }
        return "parsed";
    };
    EXPECT_EQ(failure(u"key;", &Parser::ParseNum), "Need num 0line ,0 char");
    EXPECT_EQ(failure(u"key;", &Parser::ParseString), "Need string 0line ,0 char");
    EXPECT_EQ(failure(u"key;", &Parser::ParseFuncName), "Need RESERVE_FUNC 0line ,0 char");
    EXPECT_EQ(failure(u"1;", &Parser::ParseLeftState), "Need RESERVE_ID 0line ,0 char");
    EXPECT_EQ(failure(u"shu 1;", &Parser::ParseFuncCall), "Need LEFT_KUOHAO 0line ,3 char");
    EXPECT_EQ(failure(u"shu(1;", &Parser::ParseFuncCall), "Need RIGHT_KUOHAO 0line ,6 char");
    // When the name or the arguments fail, the call rule replaces the inner message with its own
    // and names only the kind of exception, so the position is lost.
    EXPECT_EQ(failure(u"key(1);", &Parser::ParseFuncCall),
              "func_call->func_name(param) failed FuncNameException");
    EXPECT_EQ(failure(u"shu();", &Parser::ParseFuncCall),
              "func_call->func_name(param) failed ParamException");
}

// Blank text is valid to the parser, which leaves the tree without statements; it is CompileScript
// that insists on at least one.
TEST(Compiler, AnEmptyScriptParsesButIsNoProgram) {
    Token token = Lexer(u" \n");
    Parser parser(token);
    EXPECT_TRUE(parser.Paragram());
    EXPECT_FALSE(parser.GetRoot().m_states);
    EXPECT_THROW(CompileScript(u" \n"), ScriptError);
}

// Arguments are pushed from the last to the first, so the first lies on top when the function is
// called. Here key, "。", 2 and "r" take cells 1 to 4 in that order, and cell 0 belongs to no
// symbol. Each func_return(n) loads a cell for the Push after it; Call leaves its result in the
// same place, Pop{4} drops the arguments and Write{1} stores the result in key.
TEST(Compiler, PushesArgumentsLastFirst) {
    const BinFile program = CompileScript(u"key = sentence(\"r\", 2, \"。\", key);").Program();
    EXPECT_EQ(program.instruction_version, 1);
    EXPECT_THAT(program.leap, ElementsAre(u"", u"", u"\"。\"", u"2", u"\"r\""));
    EXPECT_EQ(program.symbols, (std::map<std::u16string, int>{
                                   {u"key", 1}, {u"\"。\"", 2}, {u"2", 3}, {u"\"r\"", 4}}));
    EXPECT_EQ(program.ops,
              (std::vector<Op>{func_return(1), Push{}, func_return(2), Push{}, func_return(3),
                               Push{}, func_return(4), Push{}, Call{9}, Pop{4}, Write{1}}));
}

// The right side gets its cell before the left: "7" in quotes takes cell 1, label 2, sick 3, the
// bare 7 cell 4 and start 5. The second quoted "7" reuses cell 1, so end takes 6. Quotes are part
// of a value, which keeps the two kinds of 7 apart.
TEST(Compiler, AssignmentsAreExpressionsAndEqualLiteralsShareACell) {
    Runner runner = CompileScript(u"sick = (label = ((\"7\"))); start = 7; end = \"7\"; key");
    EXPECT_THAT(runner.Program().leap, ElementsAre(u"", u"\"7\"", u"", u"", u"7", u"", u""));
    runner.Exec();
    EXPECT_EQ(runner.ValueOf(u"sick"), u"\"7\"");
    EXPECT_EQ(runner.ValueOf(u"label"), u"\"7\"");
    EXPECT_EQ(runner.ValueOf(u"start"), u"7");
    EXPECT_EQ(runner.ValueOf(u"key"), std::nullopt) << "a word at the very end is dropped";
}

TEST(Compiler, LongScriptsWorkAndDeepOnesAreRefused) {
    constexpr int kMany = 30'000;
    // Each statement costs five operations: load, push, call, pop and write.
    EXPECT_EQ(CompileScript(Repeated(u"(key=mu(1));", kMany)).Program().ops.size(), 5u * kMany);
    // The repeated "1," gives 30,000 arguments and the closing "1" one more, all dropped by a
    // single Pop.
    EXPECT_EQ(CompileScript(u"mu(" + Repeated(u"1,", kMany) + u"1);").Program().ops.back(),
              Op(Pop{kMany + 1}));

    for (const std::u16string opening : {u"(", u"mu(", u"key=("}) {
        const auto nested = [&](int depth) {
            return Repeated(opening, depth) + u"1" + Repeated(u")", depth) + u";";
        };
        // Length is not limited here but nesting is: 90 levels pass, while 30,000 must end in an
        // exception and not exhaust the call stack.
        EXPECT_NO_THROW(CompileScript(nested(90)));
        EXPECT_THROW(CompileScript(nested(kMany)), BookException);
    }
}

TEST(Compiler, DescribesAScriptInWords) {
    Token token = Lexer(u"key = mu(2, \"a\");");
    Parser parser(token);
    ASSERT_TRUE(parser.Paragram());
    engine::LogCapture log;
    Runner().Run(parser.GetRoot());
    // The line break after "pop 2" keeps a larger count such as 20 from matching.
    for (const char* line :
         {"func_return=read addr of name (key)", "func_return=read addr of num 2",
          "func_return=read addr of string \"a\"", "func_return = call mu", "pop 2\n",
          "Write addr:func_return  func_return"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

}  // namespace
}  // namespace atlas::book_reader
