/*
 * Cuts a script into symbols on demand. Get goes through Next, which replays stored symbols while
 * the cursor is behind the end of the list and otherwise lets Scan read one more. SeekBack moves
 * only that cursor, never the position in the text, so no text is scanned twice after a symbol is
 * stored.
 */
#include "script/compiler/token.h"

#include <cassert>

#include "engine/core/log.h"
#include "script/machine/instruction_set_adapter.h"
#include "script/machine/traced.h"

template <>
struct fmt::formatter<atlas::book_reader::Symbol> : formatter<string_view> {
    auto format(const atlas::book_reader::Symbol& symbol, format_context& context) const {
        return formatter<string_view>::format(symbol.ToString(), context);
    }
};

namespace atlas::book_reader {
namespace {

std::set<std::u16string> AsSet(const std::vector<std::u16string>& words) {
    return {words.begin(), words.end()};
}

std::optional<Token::Kind> SingleCharToken(char16_t c) {
    switch (c) {
        case u',': return Token::DOUHAO;
        case u'(': return Token::LEFT_KUOHAO;
        case u')': return Token::RIGHT_KUOHAO;
        case u';': return Token::FEN_HAO;
        case u'=': return Token::EQUAL;
        default: return std::nullopt;
    }
}

bool IsWordChar(char16_t c) {
    return Token::IsChar(c) || Token::IsNum(c) || c == u'_';
}

// There is no escape character: the next quote ends the string, even after a backslash.
bool IsNoQuote(char16_t c) {
    return c != u'"';
}

}  // namespace

std::string Symbol::ToString() const {
    return fmt::format("Symbol type:{},value:\"{}\",line:{},char_pos:{}", type, Traced(value), line,
                       char_pos);
}

// The reserved words are copied into the sets, and the adapter itself is not kept.
Token::Token(std::u16string data, const IInstructionSetAdapter& adapter)
    : m_Data(std::move(data)),
      m_ReserveFunc(AsSet(adapter.ResevedFunIDS())),
      m_ReserveId(AsSet(adapter.ResevedIDS())) {}

Symbol Token::Get() {
    Symbol symbol = Next();
    engine::LogTrace("Get :{}", symbol);
    return symbol;
}

Symbol Token::Next() {
    if (m_SymbolPos == std::ssize(m_Symbols)) {
        // The end symbol is stored once. Later calls return a copy and leave the cursor alone.
        if (!m_Symbols.empty() && m_Symbols.back().type == EOF_) return m_Symbols.back();
        std::optional<Symbol> symbol = Scan();
        // This symbol is not stored, so Pos stands still, unlike for an unreserved word, whose
        // ERROR symbol is stored and passed.
        if (!symbol) return MakeSymbol(ERROR, std::u16string());
        m_Symbols.push_back(std::move(*symbol));
    }
    return m_Symbols[m_SymbolPos++];
}

void Token::SeekBack(int pos) {
    assert(pos >= 0);
    m_SymbolPos = std::min(m_SymbolPos, pos);
}

std::optional<Symbol> Token::Scan() {
    SkipBlanks();
    const std::size_t start = m_CharPos;
    // Reads m_CharPos when called, so it must be called after the token has been skipped.
    const auto text = [&] { return m_Data.substr(start, m_CharPos - start); };

    if (start < m_Data.size()) {
        const char16_t first = m_Data[start];
        if (IsChar(first)) {
            if (SkipWhile(IsWordChar)) return MakeSymbol(IDType(text()), text());
        } else if (IsNum(first)) {
            if (SkipWhile(IsNum)) return MakeSymbol(NUM, text());
        } else if (first == u'"') {
            ++m_CharPos;
            if (SkipWhile(IsNoQuote)) {
                // Steps over the closing quote: for `"ab"` at 0 the position goes 0, 1, 3, 4, and
                // the text is all four characters.
                ++m_CharPos;
                return MakeSymbol(STRING, text());
            }
        } else if (const auto kind = SingleCharToken(first)) {
            ++m_CharPos;
            return MakeSymbol(*kind, text());
        } else {
            return std::nullopt;
        }
    }
    return MakeSymbol(EOF_, std::nullopt);
}

void Token::SkipBlanks() {
    for (; m_CharPos < m_Data.size(); ++m_CharPos) {
        const char16_t c = m_Data[m_CharPos];
        if (c == u'\n') {
            ++m_Line;
            // The next line starts just after the break. `\r` is an ordinary blank, so `\r\n`
            // counts as one line.
            m_LineFirstPos = m_CharPos + 1;
        } else if (c != u' ' && c != u'\t' && c != u'\r') {
            return;
        }
    }
}

bool Token::SkipWhile(bool (*belongs)(char16_t)) {
    while (m_CharPos < m_Data.size() && belongs(m_Data[m_CharPos])) ++m_CharPos;
    return m_CharPos < m_Data.size();
}

Symbol Token::MakeSymbol(Kind kind, Value value) const {
    return {kind, std::move(value), m_Line, CharPosInLine()};
}

Token::Kind Token::IDType(const std::u16string& word) const {
    // A word in both sets is an id. One in neither is an ERROR, so a script cannot introduce
    // variable names of its own.
    if (m_ReserveId.contains(word)) return RESERVE_ID;
    return m_ReserveFunc.contains(word) ? RESERVE_FUNC : ERROR;
}

void Token::print() const {
    for (const Symbol& symbol : m_Symbols) engine::LogTrace("{}", symbol);
}

void Token::ScanAll() {
    for (bool more = true; more;) {
        const int before = Pos();
        const Symbol symbol = Get();
        engine::LogTrace("{}", symbol);
        // An unmoved cursor means a character that starts no token; without this check the loop
        // would never end there.
        more = symbol.type != EOF_ && Pos() > before;
    }
}

}  // namespace atlas::book_reader
