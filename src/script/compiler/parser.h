#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/compiler/syntax_tree.h"
#include "script/compiler/token.h"

namespace atlas::book_reader {

/// Back-tracking recursive descent over a lexer, which must outlive it.
///
///     Exp      := State ";" Exp | end
///     State    := "(" State ")" | LeftState "=" State | FuncCall | Num | String | Name
///     FuncCall := FuncName "(" Param ")"
///     Param    := State "," Param | State
///
/// A rule that fails throws its own BookException. `tab` is the indentation of its trace lines.
class Parser {
public:
    /// Expressions nested deeper are refused: parsing, compiling and freeing a tree all recurse.
    static constexpr int kMaxNesting = 200;

    explicit Parser(Token& token) : m_Tokener(token) {}

    /// Parses the whole script into the root, or none of it.
    bool Paragram();
    const Root& GetRoot() const { return m_Root; }
    /// Why Paragram failed. The trace has the details.
    const std::string& Error() const { return m_Error; }
    void print() const { m_Tokener.print(); }

    std::optional<std::vector<StatePtr>> ParseExp(int tab);
    StatePtr ParseState(int tab);
    std::unique_ptr<LeftState> ParseLeftState(int tab);
    std::unique_ptr<FuncCall> ParseFuncCall(int tab);
    std::vector<StatePtr> ParseParam(int tab);
    std::unique_ptr<Num> ParseNum(int tab);
    std::unique_ptr<String> ParseString(int tab);
    std::unique_ptr<Name> ParseName(int tab);
    FuncName ParseFuncName(int tab);

private:
    /// The alternatives of State; each gives null if it does not match.
    StatePtr TryParenthesised(int tab);
    StatePtr TryAssign(int tab);

    bool NextIs(Token::Kind kind) { return m_Tokener.Get().type == kind; }

    Token& m_Tokener;
    Root m_Root;
    std::string m_Error;
    int m_Nesting = 0;
};

}  // namespace atlas::book_reader
