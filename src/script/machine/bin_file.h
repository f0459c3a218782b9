#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "script/machine/op.h"
#include "script/machine/value.h"

namespace atlas::book_reader {

/// A program file that could be read but holds no program. Compiling again cures it.
class DamagedProgramFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A compiled program as it is stored beside its script.
struct BinFile {
    int instruction_version = 0;
    std::vector<Op> ops;
    std::vector<Value> leap;
    std::map<std::u16string, int> symbols;

    std::string Encode() const;
    /// Checks every length and opcode, or throws DamagedProgramFile. Operands are checked when
    /// they are run.
    static BinFile Decode(std::string_view bytes);

    /// Replaces the runner's program and cells, unless its instruction set is too old.
    void LoadTo(Runner& runner) const;

    bool operator==(const BinFile&) const = default;
};

/// A program's instructions without its cells, for handing to another runner in memory.
struct RuntimeCode {
    std::vector<Op> ops;
    AjustLeapSize runtime_init;

    void LoadTo(Runner& runner) const;
};

}  // namespace atlas::book_reader
