#pragma once

#include <variant>

namespace atlas::book_reader {

class Runner;

/// Calls the function in a slot of the function table with the stack and the register.
struct Call {
    int func_addr = 0;
    void Exec(Runner& runner) const;
    bool operator==(const Call&) const = default;
};

/// Pushes the register.
struct Push {
    void Exec(Runner& runner) const;
    bool operator==(const Push&) const = default;
};

/// Drops items from the top of the stack.
struct Pop {
    int count = 0;
    void Exec(Runner& runner) const;
    bool operator==(const Pop&) const = default;
};

/// Stores the register in a cell.
struct Write {
    int addr = 0;
    void Exec(Runner& runner) const;
    bool operator==(const Write&) const = default;
};

/// Loads a cell into the register.
struct func_return {
    explicit func_return(int addr);
    int addr;
    void Exec(Runner& runner) const;
    bool operator==(const func_return&) const = default;
};

/// One instruction of a program.
using Op = std::variant<Call, Push, Pop, Write, func_return>;

/// Makes room for a program's cells. It is never stored.
struct AjustLeapSize {
    int size = 0;
    void Exec(Runner& runner) const;
};

}  // namespace atlas::book_reader
