/*
 * Runs a script's text through lexer, parser and code generation, handing the same vocabulary
 * object to the lexer and the runner.
 */
#include "script/compiler/compile_script.h"

#include <fmt/format.h>

#include "script/compiler/book_exception.h"
#include "script/compiler/parser.h"
#include "script/functions/knowledge_parse_commander_compiler.h"

namespace atlas::book_reader {

Runner CompileScript(std::u16string text) {
    const auto vocabulary = std::make_shared<KnowledgeParseCommanderCompiler>();
    Token token(std::move(text), *vocabulary);
    Parser parser(token);
    const bool parsed = parser.Paragram();
    // Comes before the check, so that a failed parse leaves its symbols in the trace too.
    parser.print();
    if (!parsed) {
        throw BookException(fmt::format("{} (near line {}, column {})", parser.Error(),
                                        token.Line() + 1, token.CharPosInLine() + 1));
    }

    Runner runner;
    runner.Setup(*vocabulary);
    runner.Compile(parser.GetRoot());
    return runner;
}

}  // namespace atlas::book_reader
