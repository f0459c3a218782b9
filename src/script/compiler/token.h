#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "script/machine/value.h"

namespace atlas::book_reader {

class IInstructionSetAdapter;

/// One token of a script. Lines and offsets count from 0, in 16-bit units.
struct Symbol {
    int type = 0;  ///< A Token::Kind.
    Value value;   ///< As written, quotes included; absent for the end symbol.
    int line = 0;
    int char_pos = 0;  ///< The offset in its line just after the token.

    std::string ToString() const;
    bool operator==(const Symbol&) const = default;
};

/// The lexer. It scans on demand and keeps every symbol, so that the parser can step back.
///
/// A word, number or string that runs into the end of the text is dropped. At a character that
/// starts no token the scan stands still, and every Get hands out an ERROR symbol.
class Token {
public:
    enum Kind : int {
        ERROR = -1,  ///< Also a word that is not reserved.
        RESERVE_FUNC = 2,
        FEN_HAO = 3,  ///< ;
        EOF_ = 4,
        LEFT_KUOHAO = 5,   ///< (
        RIGHT_KUOHAO = 6,  ///< )
        RESERVE_ID = 7,
        EQUAL = 8,
        STRING = 9,
        NUM = 10,
        DOUHAO = 11,  ///< ,
    };

    Token(std::u16string data, const IInstructionSetAdapter& adapter);

    /// The next symbol; the end symbol comes any number of times.
    Symbol Get();
    /// The index of the next symbol to hand out.
    int Pos() const { return m_SymbolPos; }
    /// Moves the cursor back to `pos`, and never forward.
    void SeekBack(int pos);

    /// The furthest point scanned, wherever the cursor stands.
    int Line() const { return m_Line; }
    int CharPosInLine() const { return static_cast<int>(m_CharPos - m_LineFirstPos); }

    Kind IDType(const std::u16string& word) const;

    /// Traces the symbols scanned so far.
    void print() const;
    /// Traces the symbols up to the end, or up to a character that starts no token.
    void ScanAll();

    static bool IsChar(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
    static bool IsNum(char16_t c) { return c >= u'0' && c <= u'9'; }

private:
    Symbol Next();
    std::optional<Symbol> Scan();
    void SkipBlanks();
    /// False if it ran into the end of the text.
    bool SkipWhile(bool (*belongs)(char16_t));
    Symbol MakeSymbol(Kind kind, Value value) const;

    std::u16string m_Data;
    std::set<std::u16string> m_ReserveFunc;
    std::set<std::u16string> m_ReserveId;
    std::vector<Symbol> m_Symbols;
    int m_SymbolPos = 0;
    std::size_t m_CharPos = 0;
    int m_Line = 0;
    std::size_t m_LineFirstPos = 0;
};

}  // namespace atlas::book_reader
