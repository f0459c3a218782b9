#pragma once

#include <string>
#include <vector>

namespace atlas::book_reader {

class Runner;

/// The vocabulary of the script language, as the lexer, the compiler and the runner see it.
class IInstructionSetAdapter {
public:
    virtual ~IInstructionSetAdapter() = default;

    virtual int Version() const = 0;
    /// Fills the runner's function table.
    virtual void SetupTo(Runner& runner) = 0;
    /// The names a script may use as variables.
    virtual std::vector<std::u16string> ResevedIDS() const = 0;
    /// The function names, in the order of their ids.
    virtual std::vector<std::u16string> ResevedFunIDS() const = 0;

    /// The cells through which a host hands over a page's key word and a chapter's byte range.
    virtual std::u16string KeyToken() const = 0;
    virtual std::u16string StartToken() const = 0;
    virtual std::u16string EndToken() const = 0;
};

}  // namespace atlas::book_reader
