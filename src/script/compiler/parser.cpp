/*
 * Parses by trying alternatives in turn over the lexer's stored symbols: a rule takes symbols as
 * it goes, and when it fails, its caller moves the cursor back and tries the next one. Rules
 * translate the exception of the rule below into their own kind, so a mismatch climbs until
 * ParseState has no alternative left and ParseExp turns it into kNeedEof. Paragram is the entry;
 * it stores the finished tree in the root, or the message in the error text.
 */
#include "script/compiler/parser.h"

#include "engine/core/log.h"
#include "script/compiler/book_exception.h"
#include "script/machine/traced.h"

namespace atlas::book_reader {
namespace {

/// Every statement indents the trace by one more, so without a cap it would grow quadratically.
constexpr int kMaxTraceIndent = 100;

constexpr char kNeedEof[] = "ERROR need eof";

// The indent stops at the cap: a `tab` of 250 gives 100 spaces.
void Trace(int tab, std::string_view text, std::string_view cause = "") {
    engine::LogTrace("{:{}}{}{}", "", std::min(tab, kMaxTraceIndent), text, cause);
}

/// The lexer's position at one moment, for an error message.
struct Place {
    // Copies the numbers, because the lexer moves on before the message is built. Both count from
    // 0.
    explicit Place(const Token& token) : line(token.Line()), col(token.CharPosInLine()) {}

    std::string Need(std::string_view what) const {
        return fmt::format("Need {} {}line ,{} char", what, line, col);
    }

    int line;
    int col;
};

// Counts the ParseState calls now on the stack. The check precedes the increment because a
// constructor that throws gets no destructor call, so the count must still be untouched then. With
// the cap at 200, the 201st nested call throws.
class NestingGuard {
public:
    explicit NestingGuard(int& nesting) : m_Nesting(nesting) {
        // A plain BookException, so that no rule takes it for an alternative that did not match.
        if (nesting >= Parser::kMaxNesting) throw BookException("ERROR nested too deeply");
        ++m_Nesting;
    }
    // A copy would take the count down twice for one step up.
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    ~NestingGuard() { --m_Nesting; }

private:
    int& m_Nesting;
};

/// The text of the next symbol, which must be of `kind`.
template <typename Failure>
std::u16string Terminal(Token& token, int tab, Token::Kind kind, std::string_view rule,
                        std::string_view needed) {
    const Place place(token);
    Symbol symbol = token.Get();
    // The kinds asked for here carry text, so the value is present. The end symbol, which has
    // none, is never asked for. On a mismatch the symbol stays consumed, and it is ParseState that
    // steps back.
    if (symbol.type == kind) return std::move(*symbol.value);

    const Value found = kind == Token::RESERVE_ID ? symbol.value : std::nullopt;
    engine::LogTrace("{:{}}get {}{} failed", "", std::min(tab, kMaxTraceIndent), rule,
                     Traced(found));
    throw Failure(place.Need(needed));
}

}  // namespace

bool Parser::Paragram() {
    engine::LogTrace("Paragram -> Exp()");
    try {
        // Assigned only once ParseExp has returned, so a failed parse leaves the root as it was.
        m_Root.m_states = ParseExp(0);
    } catch (const std::exception& error) {
        // Besides kNeedEof, the nesting cap's message arrives here, since no rule catches a plain
        // BookException.
        m_Error = error.what();
        engine::LogTrace("Paragram -> Exp() failed");
        engine::LogTrace("{}", m_Error);
        return false;
    }
    engine::LogTrace("Paragram success");
    return true;
}

// The two list rules recurse to the right in the grammar. They loop here, so that the length of a
// script never bears on the call stack.
std::optional<std::vector<StatePtr>> Parser::ParseExp(int tab) {
    const int first_tab = tab;
    std::vector<StatePtr> states;
    // `tab` grows by one per statement, as it would with one recursive call for each.
    for (;; ++tab) {
        const int start = m_Tokener.Pos();
        Trace(tab, "Exp->State;Exp");
        try {
            StatePtr state = ParseState(tab + 1);
            // A statement counts only with its semicolon. Without one its node is dropped, the
            // cursor returns to its start and the end check below fails: with all words reserved,
            // `a=f(b);` is one statement, but `a=f(b)` gives kNeedEof.
            if (NextIs(Token::FEN_HAO)) {
                states.push_back(std::move(state));
                continue;
            }
        } catch (const StateException& error) {
            Trace(tab, "State failed:", error.what());
        }
        m_Tokener.SeekBack(start);
        break;
    }

    // The trace gets one line for each level that recursion would have unwound: a failure in the
    // third statement, with `tab` 2 above its start, gives two.
    if (!NextIs(Token::EOF_)) {
        while (tab > first_tab) Trace(--tab, "Exp failed:", kNeedEof);
        throw ExpException(kNeedEof);
    }
    // A script of blanks alone still parses, but into an absent list, not an empty one.
    if (states.empty()) return std::nullopt;
    return states;
}

StatePtr Parser::ParseState(int tab) {
    const NestingGuard guard(m_Nesting);
    const int start = m_Tokener.Pos();

    if (StatePtr state = TryParenthesised(tab)) return state;

    m_Tokener.SeekBack(start);
    // Must come before the plain name, which is a prefix of it: were the name tried first, `a=b;`
    // would match as `a` and then miss its semicolon.
    if (StatePtr state = TryAssign(tab)) return state;

    m_Tokener.SeekBack(start);
    Trace(tab, "try RightState->function_call");
    try {
        return ParseFuncCall(tab + 1);
    } catch (const FuncCallException&) {
        Trace(tab, "try RightState->function_call failed FuncCallException:");
    }

    m_Tokener.SeekBack(start);
    Trace(tab, "try RightState->num");
    try {
        return ParseNum(tab + 1);
    } catch (const NumException&) {
        Trace(tab, "try RightState->num failed NumException:");
    }

    m_Tokener.SeekBack(start);
    Trace(tab, "try RightState->string");
    try {
        return ParseString(tab + 1);
    } catch (const StringException&) {
        Trace(tab, "try RightState->string failed StringException:");
    }

    m_Tokener.SeekBack(start);
    Trace(tab, "try RightState->name");
    try {
        return ParseName(tab + 1);
    } catch (const NameException& error) {
        Trace(tab, "try RightState->name failed NameException:");
        // The last alternative speaks for all: whatever stopped the earlier ones, the message asks
        // for RESERVE_ID.
        throw StateException(error.what());
    }
}

// Parentheses leave no node of their own: `(a)` gives the node of `a`. On null the cursor stays
// wherever the attempt stopped, as in TryAssign, so ParseState has to step back before it goes on.
StatePtr Parser::TryParenthesised(int tab) {
    Trace(tab, "state->(state)");
    if (!NextIs(Token::LEFT_KUOHAO)) return nullptr;
    try {
        StatePtr inner = ParseState(tab + 1);
        if (!NextIs(Token::RIGHT_KUOHAO))
            throw StateException(Place(m_Tokener).Need("RIGHT_KUOHAO"));
        return inner;
    } catch (const StateException&) {
        Trace(tab, "state->(state) failed");
        return nullptr;
    }
}

StatePtr Parser::TryAssign(int tab) {
    Trace(tab, "state->leftstate=state");
    try {
        std::unique_ptr<LeftState> left = ParseLeftState(tab + 1);
        if (!NextIs(Token::EQUAL)) return nullptr;
        // The right side is a whole State, so assignments group to the right: `a=b=c` assigns
        // `b=c` to `a`.
        return std::make_unique<Assign>(std::move(left), ParseState(tab + 1));
    } catch (const LeftStateException&) {
        Trace(tab, "state->leftstate=state failed by LeftStateException: ");
    } catch (const StateException&) {
        Trace(tab, "state->leftstate=state failed by StateException: ");
    }
    return nullptr;
}

std::unique_ptr<LeftState> Parser::ParseLeftState(int tab) {
    Trace(tab, "try left_state->name");
    try {
        return ParseName(tab + 1);
    } catch (const NameException& error) {
        Trace(tab, "try left_state->name failed NameException");
        throw LeftStateException(error.what());
    }
}

std::unique_ptr<FuncCall> Parser::ParseFuncCall(int tab) {
    // The exception thrown here matches neither handler below and reaches ParseState unchanged.
    const auto expect = [this](Token::Kind kind, std::string_view name) {
        const Place place(m_Tokener);
        if (!NextIs(kind)) throw FuncCallException(place.Need(name));
    };

    Trace(tab, "try func_call->func_name(param)");
    try {
        FuncName func = ParseFuncName(tab + 1);
        expect(Token::LEFT_KUOHAO, "LEFT_KUOHAO");
        // At least one argument is needed: `f()` fails here, because no State starts with a
        // closing parenthesis.
        std::vector<StatePtr> param = ParseParam(tab + 1);
        expect(Token::RIGHT_KUOHAO, "RIGHT_KUOHAO");
        return std::make_unique<FuncCall>(std::move(func), std::move(param));
    } catch (const FuncNameException&) {
        Trace(tab, "try func_call->func_name(param) failed FuncNameException:");
        throw FuncCallException("func_call->func_name(param) failed FuncNameException");
    } catch (const ParamException&) {
        Trace(tab, "try func_call->func_name(param) failed ParamException:");
        throw FuncCallException("func_call->func_name(param) failed ParamException");
    }
}

std::vector<StatePtr> Parser::ParseParam(int tab) {
    const int first_tab = tab;
    std::vector<StatePtr> param;
    try {
        for (;; ++tab) {
            Trace(tab, "try param->state,param|state");
            param.push_back(ParseState(tab + 1));
            // Looking for a comma consumes a symbol. If it is another one it is put back, so that
            // ParseFuncCall still finds its closing parenthesis.
            const int after = m_Tokener.Pos();
            if (!NextIs(Token::DOUHAO)) {
                m_Tokener.SeekBack(after);
                return param;
            }
        }
    } catch (const StateException&) {
        // A comma commits the list to one more argument, so `f(a,)` fails as a whole and the
        // arguments already parsed are freed.
        const char* message = "try param->state,param|state failed for StateException";
        Trace(tab, message);
        while (tab > first_tab) {
            message = "try param->state,param|state failed for ParamException";
            Trace(--tab, message);
        }
        throw ParamException(message);
    }
}

std::unique_ptr<Num> Parser::ParseNum(int tab) {
    return std::make_unique<Num>(Terminal<NumException>(m_Tokener, tab, Token::NUM, "Num", "num"));
}

std::unique_ptr<String> Parser::ParseString(int tab) {
    return std::make_unique<String>(
        Terminal<StringException>(m_Tokener, tab, Token::STRING, "String", "string"));
}

std::unique_ptr<Name> Parser::ParseName(int tab) {
    return std::make_unique<Name>(
        Terminal<NameException>(m_Tokener, tab, Token::RESERVE_ID, "Name", "RESERVE_ID"));
}

FuncName Parser::ParseFuncName(int tab) {
    return FuncName(Terminal<FuncNameException>(m_Tokener, tab, Token::RESERVE_FUNC, "FuncName",
                                                "RESERVE_FUNC"));
}

}  // namespace atlas::book_reader
